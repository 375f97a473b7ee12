#include "benchmarks/Ratio.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Graphics.h"
#include "tests/support/game/Arena.h"
#include "tests/support/game/InterfaceTest.h"
#include "wire/AttackInfo.h"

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

/// A frame of the real client with every actor in view under a name plate, up to the finished draw lists.
void Brawl(benchmark::State& state, int actors) {
    test::GameHarness game;
    test::StartInterface(game);
    arena::Open();
    std::vector<Duel> duels;
    for (int i = 0; i < actors / 2; ++i) {
        const int x = i % 14 - 7, z = i / 14 % 7 - 3;
        Character& player = arena::AddPlayer(arena::MoveRecord(i + 1, "Knight" + std::to_string(i), x, z), i == 0);
        Character& monster = arena::AddFromRow(kGoblin, 10'000 + i, x + 1, z);
        monster.CreateNicknameUI();
        duels.push_back({&player, &monster});
    }

    int frame = 0;
    const auto runFrame = [&] {
        for (size_t i = 0; i < duels.size(); ++i) Act(duels[i], frame + static_cast<int>(i));
        ++frame;
        game.RunFrames();
        benchmark::DoNotOptimize(Graphics::PlanFrame());
    };
    while (frame < 2 * kRound) runFrame();
    for (auto _ : state) runFrame();
}

const Ratio kBrawl("A frame with 400 moving, fighting actors and their plates / with 100", With(Brawl, 400),
                   With(Brawl, 100), AtMost(4.5));

}  // namespace
}  // namespace vosk::bench
