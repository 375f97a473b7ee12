/*
 * Opens the ranking and PVP windows against a sandbox server that ranks the characters each test
 * creates. Level lists are cached by type: the client sends the index of the list it holds, or -1
 * for none, and gets rows back only when the ranking has changed. The honour ranking carries no
 * index and is sent whole on each request. Requests are taken from `heard` as they are checked, so
 * each check sees just what was sent since the one before, and the steps within a test depend on
 * their order.
 */
#include "engine/text/Format.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "social/pvp/HonorLevelTable.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/pvp/PVPFameUI.h"
#include "social/pvp/PVPRankingFameUI.h"
#include "social/ranking/RankingUI.h"
#include "tests/support/game/GameTest.h"
#include "ui/shared/Messages.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// The item table ID given to Director::Give and expected as the currency of the penalty reset.
constexpr int32_t kGold = 1001;

/// A new knight in the sandbox among characters of other accounts, whose game requests the test reads as the
/// sandbox got them.
class RankingJourney : public SandboxJourney {
protected:
    /// On the player's server, unless told otherwise.
    sandbox::Player& Make(int32_t classID, const std::string& nickname, int level, bool elsewhere = false) {
        sandbox::Accounts& accounts = game.GetSandbox().GetAccounts();
        // The next server, wrapping at the end: with 3 listed servers and the player on 2, (2 + 1)
        // % 3 gives 0. It differs from the player's as long as more than one is listed.
        const size_t server = elsewhere ? (me->server + 1) % sandbox::Sandbox::kListedServers : me->server;
        // Each nickname gets an account of its own, such as "rival-Bryn".
        sandbox::Player& player =
            accounts.CreatePlayer(accounts.FindOrCreate("rival-" + nickname), server, classID, nickname);
        // Written straight into the sandbox's record; the tests do this before the ranking is
        // first opened.
        player.info._chrLevel = level;
        return player;
    }
    /// The level lists asked for, oldest first, each checked to carry the list type and the index alone.
    std::vector<std::pair<uint8_t, int64_t>> AskedLists() {
        std::vector<std::pair<uint8_t, int64_t>> asked;
        for (CPacket& packet : Take(PacketType::protocol_C2S_Rank_List_Recv)) {
            // One byte of list type and eight of index.
            EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 9);
            const auto [listType, idx] = Decode(C2S_Rank_List_Recv, packet);
            asked.emplace_back(listType, idx);
        }
        return asked;
    }
    /// The requests of that type, which carry nothing.
    size_t Count(PacketType type) {
        // Taking removes the requests, so a second call counts only newer ones. That is why a
        // repeated check expects 1 again rather than 2.
        const std::vector<CPacket> taken = Take(type);
        for (const CPacket& packet : taken) EXPECT_EQ(packet.getSize(), CPacket::_headerSize);
        return taken.size();
    }
    std::vector<CPacket> Take(PacketType type) { return TakeRequests(heard, type); }
    void OpenRanking() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_Ranking");
        // Rows are the sign that a reply was handled, so this helper fits only a ranking that
        // lists somebody; the player is enough.
        ASSERT_TRUE(game.RunUntil([] { return RankingUI::Instance->LevelRowCount() > 0; }));
        game.RunFrames(2);
    }
    // Reads `count` rows from the top: table "RankingUI/Table_Level", row "Res_RankSlot" and count
    // 2 read the nicknames under "Res_RankSlot#0" and "Res_RankSlot#1".
    static std::vector<std::string> Names(std::string_view table, std::string_view row, size_t count) {
        std::vector<std::string> names;
        for (size_t i = 0; i < count; ++i) {
            names.push_back(Ui::Text(fmt::format("{}/{}#{}/Label_Nickname", table, row, i)));
        }
        return names;
    }
    static std::vector<std::string> LevelNames() {
        // The count comes from the window, so a surplus or missing row changes the result and
        // fails the comparison.
        return Names("RankingUI/Table_Level", "Res_RankSlot", RankingUI::Instance->LevelRowCount());
    }
};

TEST_F(RankingJourney, EachLevelListIsAskedTwiceAndTheSecondTimeComesFromWhatWasKept) {
    Make(1, "Bryn", 12);
    Make(2, "Cora", 8);
    sandbox::Player& dane = Make(3, "Dane", 3);
    // At level 18 and of the knights' class, this character would head both the full list and the
    // knights' list if servers were mixed.
    Make(1, "Faraway", 18, true);

    OpenRanking();
    EXPECT_EQ(AskedLists(), (std::vector<std::pair<uint8_t, int64_t>>{{0, -1}}));
    EXPECT_EQ(LevelNames(), (std::vector<std::string>{"Bryn", "Cora", "Dane", "Aldric"}))
        << "by level, and only this server's characters";
    EXPECT_EQ(ui.Text("RankSlotUI_LevelMySlot/Label_Rank"), "4");
    EXPECT_EQ(ui.Text("RankSlotUI_LevelMySlot/Label_Rank_Fluctuate"), GetText("SL_NewFluctuate"));
    // Saved because the later requests must carry exactly this index.
    const int64_t first = RankingUI::Instance->ListIndex(0);
    EXPECT_EQ(ui.LayoutFaults("RankingUI"), "");
    SavePicture("ranking-journey");

    // Unchanged, the ranking comes back without its rows, and the kept rows show.
    ui.Tap("RankingUI/Btn_Close");
    OpenRanking();
    EXPECT_EQ(AskedLists(), (std::vector<std::pair<uint8_t, int64_t>>{{0, first}}));
    EXPECT_EQ(RankingUI::Instance->ListIndex(0), first);
    EXPECT_EQ(LevelNames(), (std::vector<std::string>{"Bryn", "Cora", "Dane", "Aldric"}));

    // A character's level moves the places; the next opening shows the change.
    sandbox::Director(game.GetSandbox().GetWorld(), dane).SetLevel(15);
    ui.Tap("RankingUI/Btn_Close");
    OpenRanking();
    // The client can't know of the change and still sends the old index; the server's newer one is
    // what brings fresh rows.
    EXPECT_EQ(AskedLists(), (std::vector<std::pair<uint8_t, int64_t>>{{0, first}}));
    EXPECT_GT(RankingUI::Instance->ListIndex(0), first);
    EXPECT_EQ(LevelNames(), (std::vector<std::string>{"Dane", "Bryn", "Cora", "Aldric"}));
    // Dane went from third to first, up two; Bryn from first to second, down one; Aldric stays
    // fourth, shown as "-".
    EXPECT_EQ(ui.Text("RankingUI/Table_Level/Res_RankSlot#0/Label_Rank_Fluctuate"), "▲2");
    EXPECT_EQ(ui.Text("RankingUI/Table_Level/Res_RankSlot#1/Label_Rank_Fluctuate"), "▼1");
    EXPECT_EQ(ui.Text("RankSlotUI_LevelMySlot/Label_Rank_Fluctuate"), "-");

    // The knights' list, twice.
    ui.Tap("Tab_RankType[1]");
    // An index of -1 means that no list is held, so any other value shows that the first reply has
    // come.
    ASSERT_TRUE(game.RunUntil([] { return RankingUI::Instance->ListIndex(1) != -1; }));
    const int64_t knights = RankingUI::Instance->ListIndex(1);
    EXPECT_EQ(LevelNames(), (std::vector<std::string>{"Bryn", "Aldric"}));
    EXPECT_FALSE(ui.IsShown("RankSlotUI_LevelMySlot/Label_Rank")) << "second place has its trophy";
    // Class lists offer no rank buffs, not even for second place.
    EXPECT_FALSE(ui.IsShown("RankSlotUI_LevelMySlot/Btn_BuffIcon"));
    ui.Tap("Tab_RankType[0]");
    ui.Tap("Tab_RankType[1]");
    game.RunFrames(5);
    // The tap on the full list also sends a request, in between. Its index is `first + 1`, since
    // Dane's new level moved that ranking on by one.
    EXPECT_EQ(AskedLists(), (std::vector<std::pair<uint8_t, int64_t>>{{1, -1}, {0, first + 1}, {1, knights}}));
    EXPECT_EQ(LevelNames(), (std::vector<std::string>{"Bryn", "Aldric"}));

    // The sorcerers' list, twice: the player is of another class.
    ui.Tap("Tab_RankType[3]");
    // Without these frames the reply might not be in before the tab is tapped again, and the
    // second request would still carry -1.
    game.RunFrames(5);
    ui.Tap("Tab_RankType[2]");
    ui.Tap("Tab_RankType[3]");
    game.RunFrames(5);
    const int64_t sorcerers = RankingUI::Instance->ListIndex(3);
    EXPECT_EQ(AskedLists(), (std::vector<std::pair<uint8_t, int64_t>>{{3, -1}, {2, -1}, {3, sorcerers}}));
    EXPECT_EQ(LevelNames(), (std::vector<std::string>{"Dane"}));
    EXPECT_EQ(ui.Text("RankSlotUI_LevelMySlot/Label_Rank"), GetText("Guide_OtherClassRank"));

    // Each list is kept apart: the knights' and the third class's come back from what was kept.
    const int64_t third = RankingUI::Instance->ListIndex(2);
    ui.Tap("Tab_RankType[1]");
    game.RunFrames(5);
    EXPECT_EQ(LevelNames(), (std::vector<std::string>{"Bryn", "Aldric"}));
    ui.Tap("Tab_RankType[2]");
    game.RunFrames(5);
    EXPECT_EQ(AskedLists(), (std::vector<std::pair<uint8_t, int64_t>>{{1, knights}, {2, third}}));
    // The same index as before means that the server sent no new rows, so Cora's row comes from
    // the cache.
    EXPECT_EQ(RankingUI::Instance->ListIndex(2), third);
    EXPECT_EQ(LevelNames(), (std::vector<std::string>{"Cora"}));
    EXPECT_EQ(ui.Text("RankSlotUI_LevelMySlot/Label_Rank"), GetText("Guide_OtherClassRank"));
}

TEST_F(RankingJourney, TheHonourRankingIsShownInBothWindowsWithThePlayersPlace) {
    // All the rivals share one level, so the order below can only come from honour: 3,000, then
    // Aldric's 1,500, then 900. Ember is given none.
    Make(2, "Cora", 20).honorPoint = 3'000;
    Make(3, "Dane", 20).honorPoint = 900;
    Make(1, "Ember", 20);
    // The second argument is the drop penalty rate.
    sandbox::Director(game.GetSandbox()).SetHonor(1'500, 0);

    OpenRanking();
    ui.Tap("Toggle_TabType[1]");
    ASSERT_TRUE(game.RunUntil([] { return RankingUI::Instance->HonorRowCount() == 3; }));
    EXPECT_EQ(Count(PacketType::protocol_C2S_HonorRank_List_Recv), 1u);
    EXPECT_EQ(Names("RankingUI/Table_Famous", "Res_FamousSlot", 3),
              (std::vector<std::string>{"Cora", "Aldric", "Dane"}))
        << "those with no honour are not ranked";
    EXPECT_EQ(ui.Text("RankingUI/Table_Famous/Res_FamousSlot#0/Label_Honor"), "3,000");
    EXPECT_EQ(ui.Text("RankSlotUI_FamousMySlot/Label_Honor"), "1,500");
    EXPECT_FALSE(ui.IsShown("RankSlotUI_FamousMySlot/Label_Rank")) << "second place has its trophy";
    EXPECT_EQ(ui.LayoutFaults("RankingUI"), "");
    SavePicture("ranking-honour-journey");

    // Asked again, the list is the whole ranking again, each character once.
    ui.Tap("Toggle_TabType[0]");
    ui.Tap("Toggle_TabType[1]");
    game.RunFrames(10);
    EXPECT_EQ(Count(PacketType::protocol_C2S_HonorRank_List_Recv), 1u);
    // The names are read over the actual row count, so a reply appended to the old rows would give
    // six names and fail.
    EXPECT_EQ(Names("RankingUI/Table_Famous", "Res_FamousSlot", RankingUI::Instance->HonorRowCount()),
              (std::vector<std::string>{"Cora", "Aldric", "Dane"}));
    EXPECT_EQ(ui.Text("RankSlotUI_FamousMySlot/Label_Honor"), "1,500");
    ui.Tap("RankingUI/Btn_Close");

    // The PVP window's ranking tab asks for it too, and lists each character once however often it is shown.
    PVPContentsUI::Instance->SetActive(true);
    PVPRankingFameUI::Instance->Show();
    // Each Show sends its own request, so two replies arrive, and the second must replace the
    // first one's rows.
    PVPRankingFameUI::Instance->Show();
    ASSERT_TRUE(game.RunUntil([] { return PVPRankingFameUI::Instance->RowCount() == 3; }));
    // The wait above can end with the first reply; these frames let the second one land before the
    // rows are counted again.
    game.RunFrames(10);
    EXPECT_EQ(PVPRankingFameUI::Instance->RowCount(), 3u);
    EXPECT_EQ(Count(PacketType::protocol_C2S_HonorRank_List_Recv), 2u);
    EXPECT_EQ(ui.Text("PvpRankingFame/_mySlot/Label_Nickname"), "Aldric");
}

TEST_F(RankingJourney, TheDropPenaltyIsResetAtTheLevelsPrice) {
    sandbox::Director director(game.GetSandbox());
    director.SetHonor(1'500, 20);
    director.Give(kGold, 10'000);
    const int64_t gold = me->info._gold;
    // The client must know the rate before the window opens, because the label checked below is
    // built from it.
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->HonorDropPenaltyRate == 20; }));

    PVPContentsUI::Instance->SetActive(true);
    PVPFameUI::Instance->Show();
    // The price and drop rate are read from the table, so new values there don't break the test.
    // The currency must stay gold, as the next line asserts.
    const HonorLevelTableData& level = *PVPFameUI::Instance->MyData();
    ASSERT_EQ(level.Reset_CostItemTID, kGold);
    EXPECT_EQ(ui.Text("PvpFame/Label_MyDropHonor"),
              fmt::format("{}({}%+20%)", FormatAmount(PVPFameUI::DropEstimate(1'500, level.DefaultDropRate, 20)),
                          level.DefaultDropRate));
    ui.Tap("PvpFame/Btn_Reset");
    ui.Tap("Btn_TypeC_Confirm");
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->HonorDropPenaltyRate == 0; }));
    EXPECT_EQ(Count(PacketType::protocol_C2S_Honor_DropPenaltyReset_Recv), 1u);
    EXPECT_EQ(me->honorDropPenaltyRate, 0);
    EXPECT_EQ(me->info._gold, gold - level.Reset_CostItemCount);
    // The sandbox has taken the gold already; the client's own count follows later and needs a
    // wait of its own.
    ASSERT_TRUE(game.RunUntil([&] { return MyCharacterInfo::Instance->GetGoldCount() == me->info._gold; }));
    EXPECT_EQ(ui.Text("PvpFame/Label_MyDropHonor"),
              fmt::format("{}({}%+0%)", FormatAmount(PVPFameUI::DropEstimate(1'500, level.DefaultDropRate, 0)),
                          level.DefaultDropRate));

    // With nothing to reset, nothing is paid.
    ui.Tap("PvpFame/Btn_Reset");
    ui.Tap("Btn_TypeC_Confirm");
    game.RunFrames(10);
    // The request is sent even at a rate of 0, so it is the server that charges nothing: the gold
    // is still down by one price, not two.
    EXPECT_EQ(Count(PacketType::protocol_C2S_Honor_DropPenaltyReset_Recv), 1u);
    EXPECT_EQ(me->info._gold, gold - level.Reset_CostItemCount);

    // Short of the price, the penalty stays.
    director.SetHonor(1'500, 10);
    // One coin short is the closest refusal: a price of 1,000 would leave 999.
    me->info._gold = level.Reset_CostItemCount - 1;
    game.RunFrames(5);
    ui.Tap("PvpFame/Btn_Reset");
    ui.Tap("Btn_TypeC_Confirm");
    game.RunFrames(10);
    // The client asks all the same, so the unchanged rate and gold show that the server refused.
    EXPECT_EQ(Count(PacketType::protocol_C2S_Honor_DropPenaltyReset_Recv), 1u);
    EXPECT_EQ(me->honorDropPenaltyRate, 10);
    EXPECT_EQ(me->info._gold, level.Reset_CostItemCount - 1);
}

}  // namespace
}  // namespace vosk::test
