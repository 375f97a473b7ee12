/*
 * Tests drawing that depends on earlier steps: texels painted by code, and blur that mixes in the
 * previous picture. Each test loads a camera and a quad, then compares the colour at a world point
 * between pictures. The order of the Picture calls matters, since each one draws and so becomes
 * the previous picture of the next.
 */
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/WritableTexture.h"
#include "tests/engine/render/RenderTest.h"

namespace vosk::test {
namespace {

using Pictures = RenderTest;

constexpr const char* kFrontCamera = R"(<Camera tag="MainCamera" position="0 0 -5" clear="color"/>)";

TEST_F(Pictures, APaintedTexelShowsWhereTheRayMetTheTextureOnceApplied) {
    Load(kFrontCamera);
    SceneObject& board = Load(R"(<MeshRenderer shape="quad" scale="4" shader="Unlit" class="TextureCanvas" width="4"
        height="4" fill="#ffffff"><Component class="MeshCollider" shape="quad"/></MeshRenderer>)");
    Renderer& renderer = *board.GetInChildren<Renderer>();
    WritableTexture* texture = WritableTexture::From(renderer.GetMaterial().GetTexture().get());
    ASSERT_TRUE(texture);
    EXPECT_FALSE(WritableTexture::From(nullptr));

    const Vec3 point(-1.5f, 0.5f, 0);
    EXPECT_TRUE(Shows(ColorAt(Picture(), point), 0xffffff));
    const std::optional<RaycastHit> hit = Physics::Raycast({point - Vec3(0, 0, 5), {0, 0, 1}});
    ASSERT_TRUE(hit);
    // Texture coordinates run from 0 to 1 across 4 texels, so 0.625 becomes 2.5 and is cut to
    // texel 2.
    const Vec2 texel = hit->textureCoord * 4.0f;
    texture->SetPixel(static_cast<int>(texel.x), static_cast<int>(texel.y), Color(0, 0, 0, 1));
    EXPECT_TRUE(Shows(ColorAt(Picture(), point), 0xffffff));
    texture->Apply();
    const Image painted = Picture();
    EXPECT_TRUE(Shows(ColorAt(painted, point), 0x000000));
    EXPECT_TRUE(Shows(ColorAt(painted, -point), 0xffffff));
    // Column 4 is one past the last and row 99 far beyond; the call only has to return.
    texture->SetPixel(4, 99, Color(0, 0, 0, 1));
}

TEST_F(Pictures, MotionBlurKeepsTheSharedShareOfThePreviousPicture) {
    Load(R"(<Camera tag="MainCamera" position="0 0 -5" clear="color" class="CameraMotionBlur" blurAmount="0.5"/>)");
    Renderer& quad =
        *Load(R"(<MeshRenderer shape="quad" scale="8" shader="Unlit" color="ff0000"/>)").GetInChildren<Renderer>();
    EXPECT_TRUE(Shows(ColorAt(Picture(), Vec3(0)), 0xff0000));
    quad.GetMaterial().SetColor(Color(0, 0, 1));
    // Half of the red picture and half of the new blue give 0x80 in both channels.
    EXPECT_TRUE(Shows(ColorAt(Picture(), Vec3(0)), 0x800080, 0.04f));
    CameraMotionBlur::Instance->blurAmount = 0;
    EXPECT_TRUE(Shows(ColorAt(Picture(), Vec3(0)), 0x0000ff));
}

}  // namespace
}  // namespace vosk::test
