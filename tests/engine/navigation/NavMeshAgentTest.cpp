#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBundle.h"

namespace vosk::test {
namespace {

struct Agents : EngineTest {
    Agents() {
        StartEngine();
        agent = SceneObject::Create("walker").Add<NavMeshAgent>();
        agent->SetSpeed(2);
    }

    static void LoadGround(const WalkGrid& grid) {
        const std::vector<uint8_t> file = BuildNavMesh(grid);
        const auto bundle = OpenBundle({{"Map.navmesh", {file.begin(), file.end()}}});
        Layouts::LoadText("<NavMesh source='Map.navmesh'/>");
    }

    Vec3 Position() const { return agent->Object().Position(); }

    Ref<NavMeshAgent> agent;
};

Routine EndWhen(std::function<bool()> condition, WakeSignal* signal, int64_t* frame) {
    Wait wait = signal ? UntilFixedStep(std::move(condition), {signal}) : UntilFixedStep(std::move(condition));
    co_await wait;
    *frame = Time::FrameCount();
}

// A wait for the end of the path that sleeps until the agent tells of a change ends in the frame of one that tests at
// every step, whichever way the path ends.
TEST_F(Agents, TellOfEachChangeOfTheirPathAsItEndsInAnyWay) {
    LoadGround({8, 8, [](int, int) { return true; }});
    const std::function<void()> endings[] = {
        [] {},
        [&] { agent->ResetPath(); },
        [&] { agent->Warp(Vec3(6, 0, 6)); },
        [&] { agent->SetDestination(Position()); },
        [&] { agent->Object().Destroy(); },
    };
    for (size_t i = 0; i < std::size(endings); ++i) {
        agent->Warp({1, 0, 1});
        agent->SetDestination({7, 0, 1});
        const auto arrived = [walker = agent] { return !walker || !walker->HasPath(); };
        int64_t slept = -1, polled = -1;
        Component& watcher = SceneObject::Create("watcher").Add<NavMeshAgent>();
        watcher.StartRoutine(EndWhen(arrived, &agent->PathChanges(), &slept));
        watcher.StartRoutine(EndWhen(arrived, nullptr, &polled));
        RunSeconds(0.5);
        ASSERT_TRUE(agent->HasPath());
        endings[i]();
        RunSeconds(4);
        EXPECT_GT(slept, 0) << i;
        EXPECT_EQ(slept, polled) << i;
        watcher.Object().Destroy();
    }
}

TEST_F(Agents, WalkRoundAWallAtConstantSpeedAndDropThePathOnArrival) {
    LoadGround({6, 6, [](int x, int z) { return x != 2 || z >= 4; }});
    agent->Warp({2, 0, 1});
    agent->SetDestination({3, 0, 1});
    EXPECT_NEAR(agent->RemainingDistance(), 7, 0.01f);
    EXPECT_NEAR(glm::distance(agent->SteeringTarget(), Vec3(2, 0, 4)), 0, 0.01f);

    RunSeconds(3.48);
    EXPECT_NEAR(agent->RemainingDistance(), 0.04f, 0.005f);
    EXPECT_NEAR(agent->Object().Forward().z, -1, 0.01f);
    RunFrames();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(Position(), agent->Destination());
    EXPECT_EQ(agent->SteeringTarget(), Position());
}

TEST_F(Agents, FollowTheGroundBetweenCorners) {
    LoadGround({12, 6, [](int, int) { return true; }, [](float x, float) { return 2 - std::abs(x - 6) / 3; }});
    agent->Warp(*NavMesh::SamplePosition({1, 0, 3}, 100));
    agent->SetDestination({11, 0, 3});
    RunSeconds(2.5);
    EXPECT_NEAR(Position().x, 6, 0.01f);
    EXPECT_NEAR(Position().y, 2, 0.2f);
}

TEST_F(Agents, WithoutAMeshWalkStraightAndNeverGetStuck) {
    agent->SetDestination({0, 0, 4});
    RunSeconds(1);
    EXPECT_NEAR(Position().z, 2, 0.001f);
    agent->Warp({9, 0, 9});
    agent->SetDestination({NAN, 0, 0});
    EXPECT_FALSE(agent->HasPath());

    for (const float speed : {INFINITY, -1.0f, NAN}) {
        agent->SetSpeed(speed);
        agent->SetDestination(Position() + Vec3(5, 0, 0));
        RunFrames();
        EXPECT_EQ(Position(), agent->Destination()) << speed;
    }
    agent->SetSpeed(0);
    agent->SetDestination(Position());
    EXPECT_TRUE(agent->HasPath());
    RunFrames();
    EXPECT_FALSE(agent->HasPath());
}

}  // namespace
}  // namespace vosk::test
