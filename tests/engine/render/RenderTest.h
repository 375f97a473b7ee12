#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "tests/support/EngineTest.h"

namespace vosk::test {

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        StartEngine();
        Screen::SetSize(320, 180);
    }

    /// Loads these elements below a new object.
    static SceneObject& Load(std::string_view elements, SceneObject* parent = nullptr) {
        return Layouts::LoadText(fmt::format("<Object>{}</Object>", elements), parent);
    }

    /// Also keeps the picture, in the folder that VOSK_PICTURES names, for a person to look at.
    /// It is drawn once either way: a second drawing would move effects that carry over from one picture to the
    /// next, such as motion blur.
    Image Picture() {
        Image picture = Graphics::TakePicture();
        if (const char* folder = std::getenv("VOSK_PICTURES")) {
            const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
            const std::vector<uint8_t> png = picture.EncodePng();
            const std::string file = fmt::format("{}/{}-{}.png", folder, test, ++_pictures);
            if (!Files::WriteAtomic(file, {reinterpret_cast<const char*>(png.data()), png.size()})) {
                ADD_FAILURE() << "Cannot write " << file;
            }
        }
        return picture;
    }

    /// Where the main camera shows a point of the world.
    static Color ColorAt(const Image& picture, Vec3 point) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return picture.GetPixel(SaturatingCast(pixel.x), picture.height - 1 - SaturatingCast(pixel.y));
    }

private:
    int _pictures = 0;
};

/// Whether a colour is close to 0xRRGGBB.
inline testing::AssertionResult Shows(Color color, uint32_t rgb, float tolerance = 0.03f) {
    const Vec3 difference = glm::abs(ToVec4(color) - ToVec4(Color::FromRgba(rgb << 8)));
    if (std::max({difference.r, difference.g, difference.b}) <= tolerance) return testing::AssertionSuccess();
    const Rgba8 bytes = ToRgba8(color);
    return testing::AssertionFailure() << fmt::format("{:02x}{:02x}{:02x} is not {:06x}", bytes.r, bytes.g, bytes.b,
                                                      rgb);
}

}  // namespace vosk::test
