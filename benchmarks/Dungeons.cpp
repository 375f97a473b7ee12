#include "benchmarks/Ratio.h"
#include "benchmarks/Town.h"
#include "maps/dungeon/DungeonUI.h"

namespace vosk::bench {
namespace {

/// The real client in the town against the sandbox, after the dungeon window has shown the sample dungeons with their
/// records; open and unchanged, or closed again.
void TownFrame(benchmark::State& state, bool isOpen) {
    TimeTownFrames(
        state, isOpen, [] { DungeonUI::Instance->Show(); },
        [] { return DungeonUI::Instance->CurrentSlot() != nullptr; }, [] { DungeonUI::Instance->Hide(); },
        "the dungeon window shows no dungeon");
}

const Ratio kOpenDungeons("Town frame with the dungeon window open and unchanged / closed", With(TownFrame, true),
                          With(TownFrame, false), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
