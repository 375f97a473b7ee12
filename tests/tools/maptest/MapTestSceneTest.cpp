/*
 * Opens the map test scene and plays through its keys, clicks, drags and wheel, reading the
 * results from the scene's main component, the walker's agent and the motion blur. The spawn
 * marker's test starts the game a second time, because it compares a live build with a development
 * one.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/scene/SceneObject.h"
#include "platform/Settings.h"
#include "tests/tools/ToolScene.h"
#include "tools/maptest/MapTestSceneMain.h"

namespace vosk::test {
namespace {

class MapTestScene : public ToolScene {
protected:
    MapTestScene() : ToolScene("MapTest") {}

    static MapTestSceneMain& Main() { return *MapTestSceneMain::Instance; }
};

TEST_F(MapTestScene, StoresItsFlagAndF7AndF8SetTheBlur) {
    Open();
    EXPECT_EQ(Settings::GetInt("TestOptionDisable"), 1);
    ui.Key(KeyCode::F7);
    EXPECT_EQ(CameraMotionBlur::Instance->blurAmount, 0);
    ui.Key(KeyCode::F8);
    EXPECT_EQ(CameraMotionBlur::Instance->blurAmount, 0.8f);
    ui.Key(KeyCode::F7);
    EXPECT_EQ(CameraMotionBlur::Instance->blurAmount, 0);
}

TEST_F(MapTestScene, TheSpawnMarkerShowsItsRangeOnlyInADevelopmentRun) {
    Open();
    EXPECT_FALSE(Ui::Find("NpcSpawn/GenRange"));
    // The option is changed before the new start, and the marker missing from the first run then
    // appears.
    game.options.build.live = false;
    game.Start();
    game.RunFrames(2);
    const SceneObject* line = Ui::Find("NpcSpawn/GenRange");
    ASSERT_TRUE(line);
    const std::vector<Vec3>& points = line->Get<LineRenderer>()->Points();
    ASSERT_EQ(points.size(), 2u);
    // The line runs 8 units along x, from 26 to 34, at one height and depth.
    EXPECT_EQ(points[0], Vec3(26, 1, 26));
    EXPECT_EQ(points[1], Vec3(34, 1, 26));
}

TEST_F(MapTestScene, AClickOnTheGroundSendsTheWalkerAndOneOnTheSkyDoesNot) {
    Open();
    NavMeshAgent& agent = *Main()._navMeshAgent;
    ui.TapAt({640, 200});
    const Vec3 destination = agent.Destination();
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LT(destination.z, 10);
    // The walker moves on in this half second, so the check below compares its destination and not
    // its position.
    game.RunSeconds(0.5);
    ui.TapAt({5, 715});
    EXPECT_EQ(agent.Destination(), destination);
}

TEST_F(MapTestScene, OrbitingAndZoomingStopAtTheirLimits) {
    Open();
    Point({640, 360});
    Press(KeyCode::Mouse1, true);
    EXPECT_TRUE(Main().onRightButtonDown);
    // Twenty steps of 10 pixels make 200 across, and 200 * 0.1 * 5 = 100 for _x, which has no
    // limit here. The 400 pixels down stop _y at 5.
    for (int step = 1; step <= 20; ++step) Point({640 + step * 10, 360 + step * 20});
    EXPECT_EQ(Main()._y, 5);
    EXPECT_NEAR(Main()._x, 200 * 0.1f * 5, 0.01f);
    // Going 800 pixels up with x held still takes _y to its other limit, 50.
    for (int step = 1; step <= 20; ++step) Point({840, 760 - step * 40});
    EXPECT_EQ(Main()._y, 50);
    Press(KeyCode::Mouse1, false);
    EXPECT_FALSE(Main().onRightButtonDown);
    // With the button up, moving the pointer no longer turns the camera.
    Point({100, 100});
    EXPECT_EQ(Main()._y, 50);

    Wheel(-1, 25);
    EXPECT_EQ(Main()._zoom, -30);
    Wheel(1, 30);
    EXPECT_EQ(Main()._zoom, -2);
}

TEST_F(MapTestScene, AMapTestThatWakesLaterAnswers) {
    Open();
    // A second component takes over Instance although the scene's own one is still there.
    MapTestSceneMain& later = SceneObject::Create("LaterMapTest").Add<MapTestSceneMain>();
    EXPECT_EQ(MapTestSceneMain::Instance.Get(), &later);
}

}  // namespace
}  // namespace vosk::test
