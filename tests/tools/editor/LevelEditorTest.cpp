/*
 * Drives the level editor scene with simulated keys, wheel and pointer and checks what changes in
 * the world: the grid of cubes, the camera's zoom, the target's place and the texels of the paint
 * board. Each test opens the scene first, since the helpers find their objects by name among the
 * active ones.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WritableTexture.h"
#include "engine/scene/SceneObject.h"
#include "tests/tools/ToolScene.h"
#include "tools/editor/LevelEditor.h"

namespace vosk::test {
namespace {

class LevelEditorScene : public ToolScene {
protected:
    LevelEditorScene() : ToolScene("LevelEditor") {}

    static LevelEditor& Editor() { return *SceneObject::FindActive("LevelEditor")->Get<LevelEditor>(); }
    static WritableTexture& Board() {
        Renderer& renderer = *SceneObject::FindActive("PaintBoard")->Get<Renderer>();
        return *WritableTexture::From(renderer.GetMaterial().GetTexture().get());
    }
    // Counts a texel as black when its red channel is 0; green and blue are not looked at.
    static int BlackTexels(const WritableTexture& texture) {
        int count = 0;
        for (int y = 0; y < texture.Height(); ++y)
            for (int x = 0; x < texture.Width(); ++x) count += texture.GetPixel(x, y).r == 0;
        return count;
    }
    void RightClick(Vec2 at) {
        Point(at);
        Press(KeyCode::Mouse1, true);
        Press(KeyCode::Mouse1, false);
    }
};

TEST_F(LevelEditorScene, F1ReplacesTheWholeGridOfCubes) {
    Open();
    const size_t before = Collider::Running().size();
    ui.Key(KeyCode::F1);
    game.RunFrames();
    // 65,536 is 256 by 256. The cubes stand 0.5 apart from 0.25 on, so the last lies at 255 * 0.5
    // + 0.25 = 127.75; z runs faster than x, as the second cube shows.
    EXPECT_EQ(Collider::Running().size(), before + 65'536);
    const Ref<SceneObject> first = Editor().ColiderObj.front();
    EXPECT_EQ(Editor().ColiderObj.back()->Position(), Vec3(127.75f, 0, 127.75f));
    EXPECT_EQ(Editor().ColiderObj[1]->Position(), Vec3(0.25f, 0, 0.75f));

    // Two presses without a frame between them must still leave one grid. The reference to the old
    // first cube then tests false, because its object is gone.
    ui.Key(KeyCode::F1);
    ui.Key(KeyCode::F1);
    game.RunFrames();
    EXPECT_EQ(Collider::Running().size(), before + 65'536);
    EXPECT_FALSE(first);
    EXPECT_EQ(Editor().ColiderObj.size(), 65'536u);
}

TEST_F(LevelEditorScene, TheWheelZoomsWithinItsLimits) {
    Open();
    Wheel(-1, 990);
    EXPECT_EQ(Editor()._cameraZoom, -1000);
    Wheel(1, 1000);
    EXPECT_EQ(Editor()._cameraZoom, -2);
}

TEST_F(LevelEditorScene, ARightClickMovesTheTargetOnlyOntoSomething) {
    Open();
    SceneObject& target = *SceneObject::FindActive("CameraTarget");
    RightClick({640, 200});
    const Vec3 moved = target.Position();
    EXPECT_NE(moved, Vec3(4, 0, 4));
    EXPECT_NEAR(moved.y, 0, 0.01f);
    // The ray through this corner meets nothing, so the target keeps its place exactly.
    RightClick({3, 3});
    EXPECT_EQ(target.Position(), moved);
}

TEST_F(LevelEditorScene, TheLeftButtonBlackensTheTexelUnderThePointerOnlyOnAWritableMesh) {
    Open();
    EXPECT_EQ(BlackTexels(Board()), 0);
    const Vec2 pointer(600, 520);
    const std::optional<RaycastHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pointer));
    ASSERT_TRUE(hit);
    // The board has 32 texels a side: a coordinate of 0.5 gives 16, and the cast below drops the
    // fraction.
    const Vec2 texel = hit->textureCoord * 32.0f;
    ui.TapAt(pointer);
    EXPECT_EQ(BlackTexels(Board()), 1);
    EXPECT_EQ(Board().GetPixel(static_cast<int>(texel.x), static_cast<int>(texel.y)).r, 0);

    // A box collider is never painted, whatever its texture.
    SceneObject& crate = *SceneObject::FindActive("Crate");
    // With a canvas the crate has a writable texture too, so what differs from the board is its
    // collider.
    crate.Add<TextureCanvas>();
    auto& crateTexture = *WritableTexture::From(crate.Get<Renderer>()->GetMaterial().GetTexture().get());
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(crate.Position());
    ui.TapAt({onScreen.x, onScreen.y});
    EXPECT_EQ(BlackTexels(crateTexture), 0);
    EXPECT_EQ(BlackTexels(Board()), 1);
}

}  // namespace
}  // namespace vosk::test
