/*
 * Draws a skinned, animated strip on a small stage and compares single pixels, looked up by world
 * position, with expected colours. Setup builds the same stage for each test: camera, light, fog,
 * ground, two cubes and the strip. The tests play the clip on the original strip, run the engine
 * for one second and check where its tip shows.
 */
#include "engine/animation/Animation.h"
#include "engine/render/Model.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/engine/render/SampleModels.h"

namespace vosk::test {
namespace {

/// The sample is a strip, 2 high, that faces +z. Its clip bends the upper half by a quarter turn after one second.
class AnimatedModel : public RenderTest {
protected:
    // The light falls at 45 degrees, down and towards -z, so it meets the strip's face and the
    // ground at the same angle and both reach e0 in their own channel.
    static constexpr uint32_t kSunlitStrip = 0xe00000;
    static constexpr uint32_t kSunlitGround = 0x00e000;
    static constexpr Vec3 kUprightTip{0, 1.9f, 0};
    static constexpr Vec3 kBentTip{0.85f, 1.1f, 0};

    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(640, 360);
        SceneObject& stage = Load(R"(
            <Camera tag="MainCamera" position="0 3 5" rotation="20 180 0"/>
            <Light rotation="45 180 0" intensity="0.733"/>
            <Environment ambientSky="404040" ambientGround="404040" skyHorizon="c0c0ff"
                         fog="true" fogColor="c0c0ff" fogStart="10" fogEnd="30"/>
            <MeshRenderer shape="plane" scale="200" color="00ff00"/>
            <MeshRenderer shape="cube" position="-0.4 0.3 0.6" scale="0.6" shader="Unlit" color="ffff00"/>
            <MeshRenderer shape="cube" position="-0.4 0.3 -1" scale="0.6" shader="Unlit" color="ff00ff" queue="2001"/>
            <Model name="Strip" class="Animation"/>)");
        _strip = stage.Find("Strip");
        const auto data = LoadSample("simple_skin/simple_skin.gltf");
        data->nodes[0].materials[0]->SetColor({1, 0, 0});
        _strip->Get<Model>()->SetData(data);
    }

    Ref<SceneObject> _strip;
};

TEST_F(AnimatedModel, IsLitSkinnedDepthTestedAndFogged) {
    const Image upright = Picture();
    EXPECT_TRUE(Shows(ColorAt(upright, kUprightTip), kSunlitStrip));
    EXPECT_FALSE(Shows(ColorAt(upright, kBentTip), kSunlitStrip));

    EXPECT_TRUE(Shows(ColorAt(upright, {-0.35f, 0.1f, 0}), 0xffff00)) << "the near cube hides the strip";
    // The sight line through this point goes on into the magenta cube, which would paint over the
    // strip without a depth test.
    EXPECT_TRUE(Shows(ColorAt(upright, {-0.3f, 0.8f, 0}), kSunlitStrip)) << "the strip hides a cube drawn after it";

    EXPECT_TRUE(Shows(ColorAt(upright, {2, 0, 0}), kSunlitGround));
    // Fog goes by depth along the view: this point is 20 deep, midway between 10 and 30, though
    // about 21.3 away in a straight line. Half 00e000 and half c0c0ff give 60d080.
    EXPECT_TRUE(Shows(ColorAt(upright, {6, 0, -15.2f}), 0x60d080)) << "half way into the fog";
    EXPECT_TRUE(Shows(ColorAt(upright, {20, 0, -50}), 0xc0c0ff));

    _strip->Get<Animation>()->Play();
    RunSeconds(1);
    const Image bent = Picture();
    EXPECT_FALSE(Shows(ColorAt(bent, kUprightTip), kSunlitStrip));
    EXPECT_TRUE(Shows(ColorAt(bent, kBentTip), kSunlitStrip));
}

TEST_F(AnimatedModel, ACopyFollowsItsOwnBones) {
    // Only the original plays. A copy that shared its bones would bend too, and its upright tip at
    // x = 3 would be gone.
    _strip->Copy().SetPosition({3, 0, 0});
    _strip->Get<Animation>()->Play();
    RunSeconds(1);
    const Image picture = Picture();
    EXPECT_TRUE(Shows(ColorAt(picture, kBentTip), kSunlitStrip));
    EXPECT_TRUE(Shows(ColorAt(picture, kUprightTip + Vec3(3, 0, 0)), kSunlitStrip));
}

}  // namespace
}  // namespace vosk::test
