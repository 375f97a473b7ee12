#include "benchmarks/Ratio.h"
#include "benchmarks/Town.h"
#include "maps/dungeon/DungeonUI.h"
#include "tests/support/Ui.h"
#include "tests/support/game/GameHarness.h"

namespace vosk::bench {
namespace {

/// The real client in the town against the sandbox, after the dungeon window has shown the sample dungeons with their
/// records; open and unchanged, or closed again.
void TownFrame(benchmark::State& state, bool isOpen) {
    test::GameHarness game;
    EnterTown(game);
    game.RunSeconds(5);
    DungeonUI::Instance->Show();
    const auto isListed = [] { return DungeonUI::Instance->CurrentSlot() && !test::Ui::IsShown("WaitUI"); };
    if (!game.RunUntil(isListed, 10)) throw std::runtime_error("the dungeon window shows no dungeon");
    if (!isOpen) DungeonUI::Instance->Hide();
    game.RunSeconds(1);
    for (auto _ : state) game.RunFrames();
}

const Ratio kOpenDungeons("Town frame with the dungeon window open and unchanged / closed", With(TownFrame, true),
                          With(TownFrame, false), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
