/*
 * Measures how the frame time of the restore window grows with its rows. Each run shows the
 * window, pushes a packet of losses, checks that a row exists for each entry and then times
 * frames.
 */
#include "benchmarks/OfflineInterface.h"
#include "benchmarks/Ratio.h"
#include "network/PacketManager.h"
#include "quests/restore/ExpRestoreUI.h"
#include "quests/restore/RestoreUI.h"
#include "wire/QuestMessages.h"

namespace vosk::bench {
namespace {

using Interface = OfflineInterface;

/// Frames of the restore window with that many lost-experience rows, each counting its time down.
void CountingDown(benchmark::State& state, int entries) {
    Interface ui;
    RestoreUI::Instance->Show();
    ui.game.RunFrames(2);
    std::vector<DeathPenaltyExpInfo> losses;
    for (int i = 0; i < entries; ++i) {
        // The uids run from 1 without duplicates, and deadLevel cycles through 1 to 5.
        losses.push_back({.uid = 1 + i, .exp = 100 + i, .deadLevel = 1 + i % 5, .deleteTime = 86'400});
    }
    PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_Death_Penalty_ExpList_Send, uint8_t{0}, losses));
    ui.game.RunFrames(3);
    if (ExpRestoreUI::Instance->RowCount() != static_cast<size_t>(entries)) state.SkipWithError("the rows are missing");
    for (auto _ : state) ui.game.RunFrames();
}

// Ten times the rows may at most double the frame, so a cost proportional to the rows misses the
// target.
const Ratio kCountdown("Frame of the restore window with 500 entries counting down / with 50", With(CountingDown, 500),
                       With(CountingDown, 50), AtMost(2));

}  // namespace
}  // namespace vosk::bench
