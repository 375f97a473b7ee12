/*
 * Drives the honour tab and the honour ranking tab through their real labels and buttons, with a
 * scripted server on the other side. A test writes honour and penalty into MyCharacterInfo, calls
 * Show on the tab, and then reads the labels back by path. Server messages are either awaited with
 * Expect and answered, or pushed unasked. The drop estimate is also checked alone, as plain
 * arithmetic, and the honour tab's label is then compared with that same function.
 */
#include "engine/text/Format.h"
#include "social/pvp/HonorLevelTable.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/pvp/PVPFameUI.h"
#include "social/pvp/PVPRankingFameUI.h"
#include "tests/items/ItemsFixture.h"
#include "tests/social/ranking/HonorRows.h"
#include "ui/shared/Messages.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using HonorRows = std::vector<HonorRankInfo>;

// Used both for the character played and for one ranking row, which is how the ranking tab can
// find the player's own entry.
constexpr int64_t kMe = 77;

HonorRankInfo Honor(int16_t rank, int32_t honor, int64_t uid, std::string nickname) {
    return HonorRow(rank, rank, honor, uid, std::move(nickname), 3);
}

/// The honour tabs of the PVP window, shown as its tab change shows them, before a scripted game server.
class FameTest : public ItemsFixture {
protected:
    // The base fixture goes first, then the character, then the window that holds the tabs. Each
    // test calls Show on the tab it needs afterwards.
    void SetUp() override {
        ItemsFixture::SetUp();
        PlayAldricWithoutGuild(kMe);
        PVPContentsUI::Instance->SetActive(true);
    }
    // Writes to the character data and redraws nothing, so call it before Show.
    static void SetHonor(int32_t honor, int32_t penalty) {
        MyCharacterInfo::Instance->HonorPoint = honor;
        MyCharacterInfo::Instance->HonorDropPenaltyRate = penalty;
    }
    // The index follows the order of HonorLevelTable::TableList, which the honour test relies on
    // when it compares row with row.
    static std::string Grade(int index, std::string_view part) {
        return fmt::format("PvpFame/_table_Grades/Res_HonorGradeSlotUI#{}/{}", index, part);
    }
    /// Also at 4:3.
    void SavePictures(std::string_view name) { TakePictures(game, name); }
    // Dereferences the lookup, so pass only honour that some level covers; -1, for one, has none.
    static const HonorLevelTableData& Level(int32_t honor) { return *HonorLevelTable::GetHonorLevelFromExp(honor); }
};

TEST_F(FameTest, TheDropEstimateIsRoundedUpAndTheRatesTogetherStayWithinAHundred) {
    struct Case {
        int32_t honor, dropRate, penaltyRate;
        int64_t loss;
    };
    // At 10 and 5 per cent, 1,001 loses 150.15, which rounds up to 151. Rates of 30 and 80 make
    // 110, are held to 100, and so take all 777. The last case turns 0.05 into 1, while zero
    // honour stays zero.
    const Case cases[] = {{1'000, 10, 5, 150}, {1'001, 10, 5, 151}, {777, 30, 80, 777}, {0, 20, 10, 0}, {1, 5, 0, 1}};
    for (const Case& each : cases) {
        EXPECT_EQ(PVPFameUI::DropEstimate(each.honor, each.dropRate, each.penaltyRate), each.loss) << each.honor;
    }
    // Honour times a rate passes 32 bits well before honour does.
    const int64_t big = PVPFameUI::DropEstimate(2'000'000'000, 30, 70);
    // The rates make exactly 100, so the whole two billion is expected. The product on the way is
    // 200,000,000,000; a result wrapped to 32 bits would miss by far more than the margin of
    // 1,000.
    EXPECT_NEAR(static_cast<double>(big), 2e9, 1e3);
}

TEST_F(FameTest, TheHonourTabShowsThePlayersLevelAndResetsThePenaltyForItsPrice) {
    SetHonor(1'000, 5);
    PVPFameUI& fame = *PVPFameUI::Instance;
    fame.Show();
    const HonorLevelTableData& level = Level(1'000);
    // Read from the table, so the expected label follows the data. With a rate of 10 it would read
    // 150(10%+5%).
    const int32_t d = level.DefaultDropRate;
    EXPECT_EQ(ui.Text("PvpFame/Label_MyHonorGrade"), fmt::format("{} {}", GetText("Lv."), level.Level));
    EXPECT_EQ(ui.Text("PvpFame/Label_MyNowHonor"), "1,000");
    EXPECT_EQ(ui.Text("PvpFame/Label_MyDropHonor"), fmt::format("{}({}%+5%)", PVPFameUI::DropEstimate(1'000, d, 5), d));
    EXPECT_EQ(ui.Text("PvpFame/Label_MyAbsorHonor"), fmt::format("{}%", level.HonorAbsorptionRate));
    // Every level is listed, and only the player's is marked.
    const auto levels = HonorLevelTable::TableList();
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(ui.Text(Grade(static_cast<int>(i), "Label_Honor")), FormatAmount(levels[i].Honor_Min));
        EXPECT_EQ(ui.IsShown(Grade(static_cast<int>(i), "Obj_Select")), levels[i].ID == level.ID) << i;
    }
    EXPECT_EQ(ui.LayoutFaults("PvpFame"), "");
    SavePictures("pvp-honour");

    ui.Tap("PvpFame/Btn_Reset");
    // The button only asks; the request goes out after the confirm below, so the test stops here
    // if no pop-up came.
    ASSERT_TRUE(PopupShows(GetText("kHonor_DropPenaltyReset_Check")));
    ui.Tap("Btn_TypeC_Confirm");
    CPacket request = gameServer.Expect(PacketType::protocol_C2S_Honor_DropPenaltyReset_Recv);
    EXPECT_EQ(request.getSize(), CPacket::_headerSize);
    EXPECT_NE(request.GetSequenceNumber(), 0) << "the reset waits for its answer";
    gameServer.Reply(S2C_Honor_DropPenaltyReset_Send, 0);
    EXPECT_EQ(TakeToasts(), GetText("kHonor_DropPenaltyReset_Result_Success"));
    EXPECT_EQ(MyCharacterInfo::Instance->HonorDropPenaltyRate, 0);
    // The label follows the answer without another Show.
    EXPECT_EQ(ui.Text("PvpFame/Label_MyDropHonor"), fmt::format("{}({}%+0%)", PVPFameUI::DropEstimate(1'000, d, 0), d));

    // Refusals are told; a result the client does not know shows nothing.
    const std::pair<uint8_t, const char*> refusals[] = {{1, "kHonor_DropPenaltyReset_Result_CantRestPenaltyZero"},
                                                        {2, "kHonor_DropPenaltyReset_Result_NotEnoughDIa"},
                                                        {9, ""}};
    for (const auto& [result, key] : refusals) {
        // Pushed with no request before it, so the result code alone decides the message.
        gameServer.Push(S2C_Honor_DropPenaltyReset_Send, result);
        EXPECT_EQ(TakeToasts(), *key ? GetText(key) : "") << int{result};
    }
}

TEST_F(FameTest, HonourOutsideEveryLevelKeepsTheLabelsAndOffersNoReset) {
    SetHonor(6'000, 90);
    PVPFameUI& fame = *PVPFameUI::Instance;
    fame.Show();
    const std::string shown = ui.Text("PvpFame/Label_MyDropHonor");
    const HonorLevelTableData& level = Level(6'000);
    // With a level rate of 20, the penalty of 90 would be shown as 80, making 100 together and the
    // loss all 6,000.
    EXPECT_EQ(shown, fmt::format("6,000({}%+{}%)", level.DefaultDropRate, 100 - level.DefaultDropRate))
        << "the penalty gives way so that all is lost at most";
    // No level covers -1. Show then leaves the earlier text standing, which is why it was kept in
    // a variable.
    SetHonor(-1, 0);
    fame.Show();
    EXPECT_EQ(fame.MyData(), nullptr);
    EXPECT_EQ(ui.Text("PvpFame/Label_MyDropHonor"), shown);
    ui.Tap("PvpFame/Btn_Reset");
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(FameTest, TheRankingTabReplacesItsRowsWithEachReply) {
    SetHonor(321, 0);
    PVPRankingFameUI& ranking = *PVPRankingFameUI::Instance;
    ranking.Show();
    CPacket request = gameServer.Expect(PacketType::protocol_C2S_HonorRank_List_Recv);
    EXPECT_EQ(request.getSize(), CPacket::_headerSize);
    EXPECT_EQ(request.GetSequenceNumber(), 0) << "this tab asks at once";
    // The empty notice stands until rows arrive, not just after an empty reply.
    EXPECT_TRUE(ui.IsShown("PvpRankingFame/SL_Empty"));

    // Shown twice quickly: both replies arrive, and the second replaces the first.
    ranking.Show();
    gameServer.Expect(PacketType::protocol_C2S_HonorRank_List_Recv);
    // The ranks need not be consecutive. The player's row says 5,000 while the character data says
    // 321, so the two sources can be told apart.
    const HonorRows rows = {Honor(1, 9'000, 11, "Bryn"), Honor(2, 5'000, kMe, "Aldric"), Honor(12, 700, 12, "Cora")};
    gameServer.Push(S2C_HonorRank_List_Send, rows);
    gameServer.Push(S2C_HonorRank_List_Send, rows);
    game.RunFrames(2);
    // Two replies of three rows would give 6 if they were appended.
    EXPECT_EQ(ranking.RowCount(), 3u);
    EXPECT_FALSE(ui.IsShown("PvpRankingFame/SL_Empty"));
    EXPECT_EQ(ui.Text("PvpRankingFame/_mySlot/Label_Honor"), "5,000");
    EXPECT_EQ(ui.LayoutFaults("PvpRankingFame"), "");
    SavePictures("pvp-honour-ranking");

    gameServer.Push(S2C_HonorRank_List_Send, HonorRows{});
    game.RunFrames(2);
    EXPECT_EQ(ranking.RowCount(), 0u);
    EXPECT_TRUE(ui.IsShown("PvpRankingFame/SL_Empty"));
    EXPECT_EQ(ui.Text("PvpRankingFame/_mySlot/Label_Rank"), GetText("UnRank"));
    // With no row of their own, the player is unranked and the honour comes from the character
    // data again.
    EXPECT_EQ(ui.Text("PvpRankingFame/_mySlot/Label_Honor"), "321");
}

}  // namespace
}  // namespace vosk::test
