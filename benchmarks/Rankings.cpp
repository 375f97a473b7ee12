/*
 * Compares frames of an offline client whose ranking window is open with frames where it is
 * hidden. Both runs receive the same 100 rows through the same encoded packet and differ just in
 * the Hide call, so the ratio shows what the visible, unchanged window costs.
 */
#include "benchmarks/OfflineInterface.h"
#include "benchmarks/Ratio.h"
#include "network/PacketManager.h"
#include "social/ranking/RankingUI.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::bench {
namespace {

using Interface = OfflineInterface;

/// Idle frames with the all-classes ranking of 100 rows received, the window left open or closed.
void RankingFrames(benchmark::State& state, bool isOpen) {
    Interface ui;
    MyCharacterInfo::Instance->_characterInfo._tableID = 1;
    MyCharacterInfo::Instance->_characterGuildInfo._guildUID = -1;
    RankingUI& window = *RankingUI::Instance;
    window.Show();
    ui.game.RunFrames(2);
    std::vector<RankChrInfo> rows;
    for (int i = 0; i < kRanking_Max; ++i) {
        // Row 0 gets rank 1 and previous rank 0, row 1 gets 2 and 3; every seventh row has a
        // previous rank of 0.
        rows.push_back({._rank = static_cast<int16_t>(i + 1),
                        ._prevRank = static_cast<int16_t>(i % 7 == 0 ? 0 : i + 2),
                        ._chrUID = 1000 + i,
                        ._chrTID = static_cast<int16_t>(i % 3 + 1),
                        ._nickname = fmt::format("Player{}", i),
                        ._guildUID = -1});
    }
    PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_Rank_List_Send, 0, 1, rows));
    ui.game.RunFrames(3);
    // Without this check, a packet that built no rows would still give a ratio, measured on an
    // empty window.
    if (window.LevelRowCount() != rows.size()) state.SkipWithError("the rows were not built");
    if (!isOpen) window.Hide();
    ui.game.RunFrames(3);
    for (auto _ : state) ui.game.RunFrames();
}

const Ratio kRanking("Frame with an open, unchanged ranking window of 100 rows / with it closed",
                     With(RankingFrames, true), With(RankingFrames, false), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
