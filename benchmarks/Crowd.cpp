#include "sandbox/rules/Crowd.h"

#include <chrono>

#include "benchmarks/Ratio.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "network/PacketManager.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/Arena.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/Journey.h"
#include "ui/hud/MainUI.h"
#include "ui/loading/LoadingUI.h"
#include "widgets/VisibleWidgets.h"
#include "wire/AttackInfo.h"
#include "wire/WorldMessages.h"
#include "world/manager/WorldManager.h"

namespace vosk::bench {
namespace {

namespace arena = test::arena;

constexpr int32_t kGoblin = 1005;
/// Each duel steps and strikes once in this many frames.
constexpr int kRound = 30;

struct Duel {
    Character* player;
    Character* monster;
};

void Act(const Duel& duel, int frame) {
    for (const auto& [actor, foe] : {std::pair{duel.player, duel.monster}, {duel.monster, duel.player}}) {
        if (frame % kRound == 0) actor->Move(actor->_curPos + Vec3(0, 0, frame / kRound % 2 ? -1 : 1));
        if (frame % kRound == kRound / 2) actor->Attack(foe, {.attackerUID = actor->GetUID(), .attackSpeed = 400});
    }
}

/// The time that the frames spend collecting the visible widgets, from here on.
class CollectionClock {
public:
    double Seconds() const { return CollectionSeconds() - _start; }

private:
    double _start = CollectionSeconds();
};

/// Duels side by side on a square of cells, one cell between each pair and the next, so that no two actors share one.
std::vector<Duel> LineUp(int actors) {
    const int pairs = actors / 2;
    const int columns = static_cast<int>(std::ceil(std::sqrt(pairs * 2.0)));
    std::vector<Duel> duels;
    for (int i = 0; i < pairs; ++i) {
        // A duel takes two cells of a row; each steps one cell up and back, so rows lie two cells apart.
        const int x = 3 * (i % columns) - 3 * columns / 2, z = 2 * (i / columns) - pairs / columns;
        Character& player = arena::AddPlayer(arena::MoveRecord(i + 1, "Knight" + std::to_string(i), x, z), i == 0);
        Character& monster = arena::AddFromRow(kGoblin, 10'000 + i, x + 1, z);
        monster.CreateNicknameUI();
        duels.push_back({&player, &monster});
    }
    return duels;
}

bool IsInView(const Character& actor) {
    const Vec3 point = Camera::Main()->WorldToViewportPoint(actor.Object().Position());
    return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

/// Moves the camera back along its line of sight until every actor is in view.
void ShowAll(const std::vector<Duel>& duels) {
    SceneObject& camera = *SceneObject::FindWithTag("CameraGroup");
    const Vec3 offset(0, 12, -11.5f);
    for (float distance = 1;; distance *= 1.05f) {
        camera.SetPosition(arena::kCentre + offset * distance);
        const bool allSeen = std::ranges::all_of(
            duels, [](const Duel& duel) { return IsInView(*duel.player) && IsInView(*duel.monster); });
        if (allSeen) return;
        if (distance > 20) throw std::runtime_error("the actors do not fit in the view");
    }
}

/// A frame of the real client with every actor under a name plate, up to the finished draw lists.
void Brawl(benchmark::State& state, int actors) {
    test::GameHarness game;
    test::StartInterface(game);
    arena::Open();
    const std::vector<Duel> duels = LineUp(actors);
    ShowAll(duels);

    int frame = 0;
    const auto runFrame = [&] {
        for (size_t i = 0; i < duels.size(); ++i) Act(duels[i], frame + static_cast<int>(i));
        ++frame;
        game.RunFrames();
        benchmark::DoNotOptimize(Graphics::PlanFrame());
    };
    while (frame < 2 * kRound) runFrame();
    const CollectionClock collection;
    for (auto _ : state) runFrame();
    state.counters["widgets"] = collection.Seconds();
}

/// The real client, signed in and standing in the field among the sandbox's crowd.
class FieldCrowd {
public:
    explicit FieldCrowd(int crowd) {
        _game.StartSandbox({.crowd = crowd});
        test::EnterWorld(_game);
        sandbox::Director(_game.GetSandbox()).MoveTo(sandbox::kCrowdPlace.mapID, sandbox::kCrowdPlace.cell);
        _game.RunFrames(3);
        const auto isInWorld = [] { return !(LoadingUI::Instance && LoadingUI::Instance->IsActiveInHierarchy()); };
        if (!_game.RunUntil(isInWorld, 60)) throw std::runtime_error("the field did not load");
        _game.RunSeconds(10);
    }

    /// Frames timed by the engine itself, which leaves out the sandbox's own turn.
    void Frames(benchmark::State& state) {
        const CollectionClock collection;
        double actors = 0;
        for (auto _ : state) {
            Engine::TakeFrameTimes();
            _game.RunFrames();
            state.SetIterationTime(Engine::TakeFrameTimes().meanSeconds);
            actors += ActorsInView();
        }
        state.counters["widgets"] = collection.Seconds();
        state.counters["actors"] = actors / static_cast<double>(state.iterations());
    }

private:
    static int ActorsInView() {
        int count = 0;
        for (const Character* actor : WorldManager::Instance->_characterList) count += actor && IsInView(*actor);
        return count;
    }

    test::GameHarness _game;
};

/// Entering the world once serves every round.
std::optional<FieldCrowd> field;

void Field(benchmark::State& state) {
    if (!field) field.emplace(1000);
    field->Frames(state);
}

double Ratio(const std::vector<Growth::Figures>& rows, size_t row, size_t over) {
    return rows[row].seconds / rows[over].seconds;
}

const Growth kGrowth("Fighting actors with plates, and the field with the sandbox's crowd (main thread)",
                     {{"arena, 100 actors", With(Brawl, 100), 100},
                      {"arena, 400 actors", With(Brawl, 400), 400},
                      {"arena, 1,000 actors", With(Brawl, 1000), 1000},
                      {"arena, 2,000 actors", With(Brawl, 2000), 2000},
                      {"field, crowd of 1,000 (actors in view)", Field, 0, true, [] { field.reset(); }}},
                     {{"ms, a frame of 1,000 fighting actors with plates",
                       [](auto& rows) { return rows[2].seconds * 1e3; }, AtMost(4)},
                      {"400 / 100", [](auto& rows) { return Ratio(rows, 1, 0); }, AtMost(4.5)},
                      {"1,000 / 100", [](auto& rows) { return Ratio(rows, 2, 0); }, AtMost(13)},
                      {"2,000 / 100", [](auto& rows) { return Ratio(rows, 3, 0); }, AtMost(26)},
                      {"share of the widget collection in a frame of the field's crowd",
                       [](auto& rows) { return rows[4].widgetSeconds / rows[4].seconds; }, AtMost(0.05)}});

/// Attack packets between the last duels that are in view, as the server sends them, one frame every round. The
/// monsters strike back every other round: one that does nothing for a while is taken to have gone, and the blows at
/// it would then be blows at nobody, however long the run.
void Attacks(benchmark::State& state, int actors) {
    test::GameHarness game;
    test::StartInterface(game);
    arena::Open();
    const std::vector<Duel> duels = LineUp(actors);
    game.RunFrames(2);
    // Among any crowd the blows fall on actors that the frames pose and draw, as those that a player watches are.
    std::vector<Duel> inView;
    std::ranges::copy_if(duels, std::back_inserter(inView),
                         [](const Duel& duel) { return IsInView(*duel.player) && IsInView(*duel.monster); });
    if (inView.size() < kRound) throw std::runtime_error("too few duels are in view");
    std::vector<AttackInfo> blows;
    for (const bool strikeBack : {false, true}) {
        for (const Duel& duel : std::span(inView).last(kRound)) {
            const auto [attacker, target] =
                strikeBack ? std::pair(duel.monster, duel.player) : std::pair(duel.player, duel.monster);
            blows.push_back(
                {.attackerUID = attacker->GetUID(), .attackSpeed = 400, .targetUID = target->GetUID(), .isMiss = true});
        }
    }
    const auto allKnown = [&] {
        return std::ranges::all_of(blows, [](const AttackInfo& blow) {
            const WorldManager& world = *WorldManager::Instance;
            return world.FindCharacterFromUID(blow.attackerUID) && world.FindCharacterFromUID(blow.targetUID);
        });
    };
    int64_t count = 0;
    for (auto _ : state) {
        PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_Attack_Send, blows[count % blows.size()]));
        if (++count % kRound == 0) {
            state.PauseTiming();
            game.RunFrames();
            const bool known = allKnown();
            state.ResumeTiming();
            if (!known) return state.SkipWithError("an actor of the duels has left the world");
        }
    }
}

const vosk::bench::Ratio kAttack("An attack packet's handling among 2,000 actors / among 100", With(Attacks, 2000),
                                 With(Attacks, 100), AtMost(1.25));

}  // namespace
}  // namespace vosk::bench
