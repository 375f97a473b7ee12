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

    static void LoadGround(const WalkGrid& grid, const std::string& name = "Map") {
        const std::vector<uint8_t> file = BuildNavMesh(grid);
        const auto bundle = OpenBundle({{name + ".navmesh", {file.begin(), file.end()}}});
        Layouts::LoadText("<NavMesh source='" + name + ".navmesh'/>");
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

// An agent that trusts the heading it set last, and skips the turn on a straight leg it already faces, turns as one
// that reads its rotation afresh at every step: the other's rotation is given back with its bits negated each frame,
// the same rotation, which it cannot know for its own.
TEST_F(Agents, TurnAsTheyWouldReadingTheirRotationAtEveryStep) {
    for (const float degrees : {0.0f, 12.5f, -90.0f, 179.9f, 180.0f, -180.0f, 271.0f, 725.0f}) {
        EXPECT_EQ(YawRotation(degrees), FromEuler({0, degrees, 0})) << degrees;
    }
    LoadGround({6, 6, [](int x, int z) { return x != 2 || z >= 4; }});
    Ref<NavMeshAgent> reader = SceneObject::Create("reader").Add<NavMeshAgent>();
    reader->SetSpeed(2);
    for (NavMeshAgent* walker : {agent.Get(), reader.Get()}) {
        walker->Warp({2, 0, 1});
        walker->Object().SetEuler({0, 100, 0});
        walker->SetDestination({3, 0, 1});
    }
    for (int frame = 0; agent->HasPath(); ++frame) {
        ASSERT_LT(frame, 600);
        reader->Object().SetRotation(-reader->Object().Rotation());
        RunFrames();
        ASSERT_EQ(Position(), reader->Object().Position());
        ASSERT_LT(glm::distance(agent->Object().Forward(), reader->Object().Forward()), 1e-4f) << "frame " << frame;
    }
    EXPECT_NEAR(agent->Object().Forward().z, -1, 1e-3f) << "down the far side of the wall";
}

// Along a straight leg it faces, a step needs no turn; whatever else turns it, moves it or sends it elsewhere in the
// middle of that leg, it turns to the way it walks next.
TEST_F(Agents, FaceTheWayTheyWalkAfterTheyAreTurnedMovedOrSentElsewhereMidLeg) {
    LoadGround({8, 8, [](int, int) { return true; }});
    const auto facesItsWay = [&] {
        const Vec3 ahead = glm::normalize((agent->SteeringTarget() - Position()) * Vec3(1, 0, 1));
        return glm::distance(agent->Object().Forward(), ahead) < 1e-3f;
    };
    for (const std::string_view name : {"turned", "moved", "sent back"}) {
        agent->Warp({1, 0, 1});
        agent->Object().SetEuler({0, 0, 0});
        agent->SetDestination({7, 0, 1});
        RunSeconds(0.5);
        ASSERT_TRUE(agent->HasPath() && facesItsWay()) << name;
        if (name == "turned") agent->Object().SetEuler({0, -90, 0});
        if (name == "moved") agent->Object().SetPosition({3, 0, 5});
        if (name == "sent back") agent->SetDestination({0.5f, 0, 1});
        RunSeconds(0.4);
        ASSERT_TRUE(agent->HasPath()) << name;
        EXPECT_TRUE(facesItsWay()) << name << ": faces " << agent->Object().Forward().x << ", "
                                   << agent->Object().Forward().z;
    }
}

// Sent again to where it walks, from wherever on its path its own steps brought it, it goes on as a plan from there
// goes, round a wall and past its corners; carried off by something else, or on a map that came since, it plans
// afresh from where it stands.
TEST_F(Agents, SentAgainWhereTheyWalkGoOnAsAPlanFromThereGoes) {
    LoadGround({8, 8, [](int x, int z) { return x != 3 || z >= 5; }});
    const Vec3 goal(6, 0, 1);
    const auto goesAsAPlanFromHere = [&](const std::string& what) {
        const std::vector<Vec3> plan = agent->CalculatePath(goal);
        ASSERT_GE(plan.size(), 2u) << what;
        agent->SetDestination(goal);
        Vec3 from = Position();
        float distance = 0;
        for (size_t i = 1; i < plan.size(); from = plan[i++])
            distance += glm::length(Vec2(plan[i].x - from.x, plan[i].z - from.z));
        EXPECT_EQ(agent->RemainingDistance(), distance) << what;
        EXPECT_EQ(agent->SteeringTarget(), plan[1]) << what;
        EXPECT_EQ(agent->Destination(), plan.back()) << what;
    };
    agent->Warp({2, 0, 1});
    agent->SetDestination(goal);
    int corners = 0;
    for (int frame = 0; agent->HasPath(); ++frame) {
        ASSERT_LT(frame, 600);
        const Vec3 target = agent->SteeringTarget();
        goesAsAPlanFromHere("frame " + std::to_string(frame));
        RunFrames(frame % 7 + 1);
        corners += agent->SteeringTarget() != target;
    }
    EXPECT_GE(corners, 2) << "round the wall";
    EXPECT_EQ(Position(), agent->Destination());

    agent->Warp({2, 0, 1});
    agent->SetDestination(goal);
    RunSeconds(0.5);
    const Vec3 corner = agent->SteeringTarget();
    agent->Object().SetPosition({5, 0, 2});
    goesAsAPlanFromHere("carried past the wall");
    EXPECT_NE(agent->SteeringTarget(), corner);

    agent->Warp({2, 0, 1});
    agent->SetDestination(goal);
    RunSeconds(0.5);
    LoadGround({8, 8, [](int, int) { return true; }}, "Open");
    goesAsAPlanFromHere("on a map with no wall");
    EXPECT_EQ(agent->SteeringTarget(), agent->Destination()) << "straight there";
}

// Among pillars the first plan may wind more than it needs: the search goes by the middles of edges, and from further
// on a straighter way comes in reach. Sent again at every step, it takes the way a plan from where it stands finds.
TEST_F(Agents, SentAgainAmongPillarsTakeTheWayAPlanFromWhereTheyStandFinds) {
    LoadGround({12, 12, [](int x, int z) { return x % 4 != 2 || z % 4 != 2; }});
    const Vec3 goal(11.5f, 0, 11.5f);
    agent->Warp({0.5f, 0, 0.5f});
    agent->SetDestination(goal);
    for (int frame = 0; agent->HasPath(); ++frame) {
        ASSERT_LT(frame, 600);
        const std::vector<Vec3> plan = agent->CalculatePath(goal);
        ASSERT_GE(plan.size(), 2u) << frame;
        agent->SetDestination(goal);
        float distance = 0;
        for (size_t i = 1; i < plan.size(); ++i)
            distance += glm::length(Vec2(plan[i].x - plan[i - 1].x, plan[i].z - plan[i - 1].z));
        ASSERT_EQ(agent->SteeringTarget(), plan[1])
            << "frame " << frame << " at " << Position().x << ", " << Position().z;
        EXPECT_FLOAT_EQ(agent->RemainingDistance(), distance) << frame;
        EXPECT_EQ(agent->Destination(), plan.back()) << frame;
        RunFrames(frame % 7 + 1);
    }
    EXPECT_EQ(Position(), agent->Destination());
}

// A frame's step passes over the agents that stand without reading them; each that has a path when the frame starts
// takes its step in it, however it came to have one and whatever left or joined the agents before it.
TEST_F(Agents, StepInEachFrameThatTheyStartWithAPathAndStandOtherwise) {
    std::vector<Ref<NavMeshAgent>> crowd{agent};
    for (int i = 1; i < 8; ++i) crowd.emplace_back(SceneObject::Create("walker").Add<NavMeshAgent>());
    for (size_t i = 0; i < crowd.size(); ++i) {
        crowd[i]->SetSpeed(1);
        crowd[i]->Warp({static_cast<float>(i), 0, 0});
    }
    const auto send = [&](size_t i, float distance = 1) {
        crowd[i]->SetDestination(crowd[i]->Object().Position() + Vec3(0, 0, distance));
    };
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"all sent",
         [&] {
             for (size_t i = 0; i < crowd.size(); ++i) send(i, 3);
         }},
        {"some stopped",
         [&] {
             crowd[1]->ResetPath(), crowd[4]->Warp({4, 0, 0});
         }},
        {"the first and another gone mid-walk",
         [&] { crowd[0]->Object().DestroyNow(), crowd[2]->Object().DestroyNow(); }},
        {"a stopped one sent again", [&] { send(4); }},
        {"one disabled mid-walk and sent", [&] { crowd[5]->SetEnabled(false), send(5); }},
        {"it enabled", [&] { crowd[5]->SetEnabled(true); }},
        {"one sent and hidden", [&] { send(6), crowd[6]->SetActive(false); }},
        {"it shown and sent", [&] { crowd[6]->SetActive(true), send(6); }},
        {"one made after them and sent",
         [&] {
             crowd.emplace_back(SceneObject::Create("late").Add<NavMeshAgent>());
             crowd.back()->SetSpeed(1);
             send(crowd.size() - 1);
         }},
        {"one gone before it", [&] { crowd[3]->Object().DestroyNow(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        for (int frame = 0; frame < 30; ++frame) {
            std::vector<std::pair<Vec3, bool>> before;
            for (const Ref<NavMeshAgent>& walker : crowd) {
                if (walker) before.emplace_back(walker->Object().Position(), walker->HasPath() && walker->IsRunning());
            }
            RunFrames();
            size_t k = 0;
            for (size_t i = 0; i < crowd.size(); ++i) {
                if (!crowd[i]) continue;
                const auto [from, walks] = before[k++];
                EXPECT_EQ(crowd[i]->Object().Position() != from, walks)
                    << what << ", frame " << frame << ", walker " << i;
            }
        }
    }
    for (const size_t i : {5, 6, 8}) {
        EXPECT_FALSE(crowd[i]->HasPath()) << i;
        EXPECT_EQ(crowd[i]->Object().Position(), crowd[i]->Destination()) << i;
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

// Halfway along a leg over open level ground, the ground of a map that comes in its place is the ground it walks on.
TEST_F(Agents, WalkOnTheGroundOfTheMapThatCameMidLeg) {
    LoadGround({8, 8, [](int, int) { return true; }});
    agent->Warp({1, 0, 1});
    agent->SetDestination({7, 0, 1});
    RunSeconds(0.5);
    ASSERT_TRUE(agent->HasPath());
    EXPECT_EQ(Position().y, 0);
    LoadGround({8, 8, [](int, int) { return true; }, [](float, float) { return 1.5f; }}, "Raised");
    RunFrames();
    EXPECT_NEAR(Position().y, 1.5f, 0.1f);
    EXPECT_EQ(Position().y, NavMesh::SamplePosition(Position(), 4)->y);
}

TEST_F(Agents, FollowTheGroundBetweenCorners) {
    LoadGround({12, 6, [](int, int) { return true; }, [](float x, float) { return 2 - std::abs(x - 6) / 3; }});
    agent->Warp(*NavMesh::SamplePosition({1, 0, 3}, 100));
    agent->SetDestination({11, 0, 3});
    RunSeconds(2.5);
    EXPECT_NEAR(Position().x, 6, 0.01f);
    EXPECT_NEAR(Position().y, 2, 0.2f);
}

// Round a wall on raised ground, each leg sets out from a corner of the path, near the edges of its polygons, and goes
// on deep inside them: at every step between corners the agent stands where the library's own search finds the
// ground under the point it stepped to.
TEST_F(Agents, StepOntoTheGroundThatTheSearchFindsAlongEveryLeg) {
    LoadGround({10, 10, [](int x, int z) { return (x != 4 || z >= 7) && (z != 3 || x < 7); },
                [](float, float) { return 1.5f; }});
    agent->Warp({1, 1.5f, 1});
    int steps = 0;
    for (const Vec3 goal : {Vec3(8, 0, 1), Vec3(8, 0, 8), Vec3(1, 0, 1)}) {
        agent->SetDestination(goal);
        for (int frame = 0; agent->HasPath(); ++frame) {
            ASSERT_LT(frame, 600);
            const Vec3 start = Position(), corner = agent->SteeringTarget();
            RunFrames();
            const float stride = agent->Speed() * Time::Delta();
            const float distance = glm::length(Vec2(corner.x - start.x, corner.z - start.z));
            if (distance <= stride + 1e-3f) continue;
            const Vec3 point = glm::mix(start, corner, stride / distance);
            const std::optional<Vec3> searched = NavMesh::Current()->SearchPosition(point, 4);
            ASSERT_TRUE(searched);
            ASSERT_EQ(Position(), *searched) << frame << " at " << point.x << ", " << point.z;
            ++steps;
        }
    }
    EXPECT_GT(steps, 100);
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
