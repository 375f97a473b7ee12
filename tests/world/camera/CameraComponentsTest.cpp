/*
 * Checks how a structure fades when its alpha is set, and how a camera switches post-processing by
 * scene name. Each test loads a small layout, drives the component directly and reads the outcome
 * from the materials, the camera or the volume. The fade test is one continuous story: game time
 * adds up over its steps, and each step starts from the state the last one left. The profile test
 * also runs its rows on a single camera, so their order matters.
 */
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layouts.h"
#include "tests/support/game/InterfaceTest.h"
#include "world/camera/MainCameraPostProcess.h"
#include "world/camera/RayCheckObject.h"

namespace vosk::test {
namespace {

/// With the game's tables: a structure fades out in 0.25 s and comes back in 0.4 s.
class CameraComponents : public InterfaceTest {
protected:
    // Collects materials renderer by renderer, so the fade test can take index 0 for the red cube
    // and index 1 for the blue one. The pointers do not own the materials.
    static std::vector<Material*> MaterialsOf(SceneObject& object) {
        std::vector<Material*> materials;
        for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
            for (const MaterialPtr& material : renderer->Materials()) materials.push_back(material.get());
        }
        return materials;
    }
};

TEST_F(CameraComponents, AStructureFadesOnceAndComesBackToItsOwnLook) {
    SceneObject& wall = Layouts::LoadText(R"(<Object class="RayCheckObject">
        <MeshRenderer shape="cube" color="ff0000"/>
        <MeshRenderer shape="cube" shader="Custom/ZorvGames_2SideCutOff" color="0000ff" queue="2460"/>
    </Object>)");
    RayCheckObject& structure = *wall.Get<RayCheckObject>();
    const std::vector<Material*> materials = MaterialsOf(wall);
    ASSERT_EQ(materials.size(), 2u);
    Material& solid = *materials[0];
    Material& cutout = *materials[1];
    // Kept by address, because the restored look must use the very same shader object and not just
    // one with an equal name.
    const Shader* solidShader = solid.GetShader();
    const Shader* cutoutShader = cutout.GetShader();

    structure.SetAlpha(1);
    game.RunFrames();
    EXPECT_FALSE(structure.IsFaded()) << "an opaque structure is not restored";
    EXPECT_EQ(solid.GetShader(), solidShader);
    EXPECT_EQ(solid.RenderQueue(), Material::kOpaqueQueue);

    structure.SetAlpha(0.2f);
    EXPECT_EQ(solid.GetShader()->name, "Transparent");
    EXPECT_EQ(solid.RenderQueue(), 3001);
    EXPECT_EQ(cutout.GetShader()->name, "TransparentCutout");
    EXPECT_EQ(cutout.RenderQueue(), 3002);
    game.RunSeconds(0.12);
    // The bounds are wide enough not to fix the curve; an even fade would stand near 1 - 0.8 *
    // 0.12 / 0.25 = 0.62.
    const float halfway = solid.GetColor().a;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.95f);
    // A second call does not start the fade again: it ends on time.
    structure.SetAlpha(0.2f);
    // 0.12 + 0.16 = 0.28 s, just past the 0.25 s of the fade. Had the second call started it
    // again, only 0.16 s would have run and the alpha would still be above 0.2.
    game.RunSeconds(0.16);
    EXPECT_FLOAT_EQ(solid.GetColor().a, 0.2f);
    EXPECT_EQ(solid.GetColor().r, 1) << "only the transparency changes";
    EXPECT_FLOAT_EQ(cutout.GetColor().a, 0.2f);

    // Back in the middle of a fade-out: from the colour reached, to the saved look.
    structure.SetAlpha(1);
    structure.SetAlpha(0.2f);
    game.RunSeconds(0.1);
    const float reached = solid.GetColor().a;
    structure.SetAlpha(1);
    game.RunFrames();
    EXPECT_LT(solid.GetColor().a, 1);
    EXPECT_GE(solid.GetColor().a, reached);
    EXPECT_EQ(solid.GetShader()->name, "Transparent") << "until the fade ends";
    game.RunSeconds(0.45);
    EXPECT_EQ(solid.GetColor(), Color::FromRgba(0xff0000ff));
    EXPECT_EQ(solid.GetShader(), solidShader);
    EXPECT_EQ(solid.RenderQueue(), Material::kOpaqueQueue);
    EXPECT_EQ(cutout.GetShader(), cutoutShader);
    EXPECT_EQ(cutout.RenderQueue(), 2460);
    EXPECT_FALSE(structure.IsFaded());
}

TEST_F(CameraComponents, AScenesProfileTurnsPostProcessingOnAndAnUnlistedSceneOff) {
    SceneObject& camera = Layouts::LoadText(R"(<Camera class="MainCameraPostProcess PostProcessVolume">
        <Profile key="Map_Town" threshold="0.9" intensity="0.5"/>
        <Profile key="Map_Town" threshold="0.1"/>
        <Profile key="Map_Field" threshold="0.7"/>
    </Camera>)");
    MainCameraPostProcess& post = *camera.Get<MainCameraPostProcess>();
    PostProcessVolume& volume = *camera.Get<PostProcessVolume>();
    // A scene without a profile switches both parts off but leaves the last threshold in place, so
    // Map_Dungeon still reads the 0.9 that Map_Town set. Moving a row changes what the rows after
    // it must expect.
    for (const auto& [scene, isOn, threshold] : {std::tuple{"Map_Town", true, 0.9f},
                                                 {"Map_Dungeon", false, 0.9f},
                                                 {"Map_Field", true, 0.7f},
                                                 {"", false, 0.7f}}) {
        post.SetPostProcessProfile(scene);
        EXPECT_EQ(camera.Get<Camera>()->postProcessing, isOn) << scene;
        EXPECT_EQ(volume.IsEnabled(), isOn) << scene;
        EXPECT_FLOAT_EQ(volume.profile.bloom.threshold, threshold) << scene << ": the first entry of a scene holds";
    }
}

}  // namespace
}  // namespace vosk::test
