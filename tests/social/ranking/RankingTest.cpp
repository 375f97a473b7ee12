#include "combat/buffs/BuffTable.h"
#include "engine/text/Format.h"
#include "social/ranking/RankingUI.h"
#include "tests/items/ItemsFixture.h"
#include "tests/social/ranking/HonorRows.h"
#include "ui/shared/Messages.h"
#include "widgets/Sprite.h"
#include "wire/SocialMessages.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Rows = std::vector<RankChrInfo>;
using HonorRows = std::vector<HonorRankInfo>;

constexpr int64_t kMe = 77;
using Request = std::pair<uint8_t, int64_t>;

RankChrInfo Chr(int16_t rank, int16_t prevRank, int64_t uid, int16_t classID = 1, std::string nickname = "Bryn") {
    return {._rank = rank,
            ._prevRank = prevRank,
            ._chrUID = uid,
            ._chrTID = classID,
            ._nickname = std::move(nickname),
            ._guildUID = -1};
}

HonorRankInfo Honor(int16_t rank, int16_t prevRank, int32_t honor, int64_t uid, std::string nickname = "Bryn") {
    return HonorRow(rank, prevRank, honor, uid, std::move(nickname), 2);
}

/// The ranking window in front of a scripted game server, for a level 10 knight.
class RankingTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        PlayAldricWithoutGuild(kMe);
    }

    /// Opens the window and answers the honour request that opening makes.
    void Open(int32_t honor = 0) {
        RankingUI::Instance->Show();
        gameServer.Expect(PacketType::protocol_C2S_Honor_Info_Recv);
        gameServer.Reply(S2C_Honor_Info_Send, honor, 0);
    }
    /// The list asked for, checking that the request carries the list type and the index alone.
    Request Asked() {
        CPacket packet = gameServer.Expect(PacketType::protocol_C2S_Rank_List_Recv);
        EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 1 + 8);
        EXPECT_EQ(packet.GetSequenceNumber(), 0) << "a level list is asked for at once";
        const auto [listType, idx] = Decode(C2S_Rank_List_Recv, packet);
        return {listType, idx};
    }
    void Send(uint8_t listType, int64_t idx, const Rows& rows) {
        gameServer.Push(S2C_Rank_List_Send, listType, idx, rows);
        game.RunFrames(2);
    }
    static std::string Row(int index, std::string_view part) {
        return fmt::format("RankingUI/Table_Level/Res_RankSlot#{}/{}", index, part);
    }
    static std::string HonorRow(int index, std::string_view part) {
        return fmt::format("RankingUI/Table_Famous/Res_FamousSlot#{}/{}", index, part);
    }
    static std::string Mine(std::string_view part) { return fmt::format("RankSlotUI_LevelMySlot/{}", part); }
    static std::string MyHonor(std::string_view part) { return fmt::format("RankSlotUI_FamousMySlot/{}", part); }
    static std::string SpriteOf(const std::string& path) { return Ui::Find(path)->Get<Sprite>()->SpriteName(); }
    static RankingUI& Window() { return *RankingUI::Instance; }
    /// Also at 4:3.
    void SavePictures(std::string_view name) { TakePictures(game, name); }
};

TEST_F(RankingTest, TheAllClassesListIsKeptAndShownAgainWhenTheServerSaysItIsUnchanged) {
    Open();
    EXPECT_EQ(Asked(), Request(0, -1)) << "the first opening holds no list";
    Send(0, 7,
         {Chr(2, 5, 11, 1, "Bryn"), Chr(7, 4, 12, 2, "Cora"), Chr(4, 0, 13, 3, "Dane"), Chr(50, 50, 14, 2, "Edda")});
    ASSERT_EQ(Window().LevelRowCount(), 4u);
    EXPECT_EQ(Window().ListIndex(0), 7);
    EXPECT_FALSE(ui.IsShown("RankingUI/SL_EmptyRanking"));

    // Rank 2 shows its trophy and the three places risen; rank 7 its number and the three fallen.
    EXPECT_FALSE(ui.IsShown(Row(0, "Label_Rank")));
    EXPECT_EQ(SpriteOf(Row(0, "Sprite_Rank")), "Img_Trophy_2st");
    EXPECT_EQ(ui.Text(Row(0, "Label_Rank_Fluctuate")), "▲3");
    EXPECT_FALSE(ui.IsShown(Row(1, "Sprite_Rank")));
    EXPECT_EQ(ui.Text(Row(1, "Label_Rank")), "7");
    EXPECT_EQ(ui.Text(Row(1, "Label_Rank_Fluctuate")), "▼3");
    EXPECT_EQ(ui.Text(Row(2, "Label_Rank_Fluctuate")), GetText("SL_NewFluctuate"));
    EXPECT_EQ(ui.Text(Row(3, "Label_Rank_Fluctuate")), "-");
    EXPECT_EQ(SpriteOf(Row(1, "Sprite_Class")), CharacterTable::GetProperty(2)->IconID);
    EXPECT_EQ(ui.Text(Row(0, "Label_GuildName")), GetText("Rank_Guild_NoGuild"));
    EXPECT_FALSE(ui.IsShown(Row(0, "Sprite_GuildMark")));
    // The all-classes list shows each rank's buff, and none past every range.
    EXPECT_EQ(SpriteOf(Row(0, "Btn_BuffIcon")), RankBuffTable::GetData(2)->BuffIcon);
    EXPECT_TRUE(ui.IsShown(Row(1, "Btn_BuffIcon")));
    EXPECT_FALSE(ui.IsShown(Row(3, "Btn_BuffIcon")));
    // The player is not listed: the pinned row is unranked.
    EXPECT_EQ(ui.Text(Mine("Label_Rank")), GetText("UnRank"));
    EXPECT_EQ(ui.Text(Mine("Label_Rank_Fluctuate")), "-");
    EXPECT_EQ(ui.Text(Mine("Label_Nickname")), "Aldric");
    EXPECT_EQ(ui.LayoutFaults("RankingUI"), "");
    SavePictures("ranking-level");

    // Opening again sends the index held; an empty answer with it shows the rows kept.
    ui.Tap("RankingUI/Btn_Close");
    Open();
    EXPECT_EQ(Asked(), Request(0, 7));
    Send(0, 7, {});
    ASSERT_EQ(Window().LevelRowCount(), 4u);
    EXPECT_EQ(ui.Text(Row(1, "Label_Nickname")), "Cora");
    EXPECT_FALSE(ui.IsShown("RankingUI/SL_EmptyRanking"));

    // A new ranking with the player in it pins the player's own row.
    Send(0, 8, {Chr(1, 2, kMe, 1, "Aldric"), Chr(2, 1, 11)});
    EXPECT_EQ(Window().LevelRowCount(), 2u);
    EXPECT_EQ(SpriteOf(Mine("Sprite_Rank")), "Img_Trophy_1st");
    EXPECT_EQ(ui.Text(Mine("Label_Rank_Fluctuate")), "▲1");
    EXPECT_EQ(SpriteOf(Mine("Btn_BuffIcon")), RankBuffTable::GetData(1)->BuffIcon);
}

TEST_F(RankingTest, ClassListsHaveNoBuffsAndThePlayerIsOfAnotherClass) {
    Open();
    Asked();
    Send(0, 3, {Chr(1, 1, 11)});
    ui.Tap("Tab_RankType[2]");
    EXPECT_EQ(Asked(), Request(2, -1));
    Send(2, 5, {Chr(1, 1, 12, 2, "Cora"), Chr(2, 3, 13, 2, "Edda")});
    EXPECT_EQ(Window().SelectedList(), 2);
    EXPECT_FALSE(ui.IsShown(Row(0, "Btn_BuffIcon")));
    EXPECT_EQ(ui.Text(Mine("Label_Rank")), GetText("Guide_OtherClassRank")) << "a knight looks at the archers";
    EXPECT_FALSE(ui.IsShown(Mine("Btn_BuffIcon")));
    SavePicture("ranking-class");

    // The knights' list has the player's class: the pinned row is just unranked.
    ui.Tap("Tab_RankType[1]");
    EXPECT_EQ(Asked(), Request(1, -1));
    Send(1, 2, {});
    EXPECT_TRUE(ui.IsShown("RankingUI/SL_EmptyRanking")) << "a list never received and empty";
    EXPECT_EQ(ui.Text(Mine("Label_Rank")), GetText("UnRank"));

    // Leaving the level tab and coming back asks again for the list chosen.
    ui.Tap("Toggle_TabType[1]");
    gameServer.Expect(PacketType::protocol_C2S_HonorRank_List_Recv);
    gameServer.Reply(S2C_HonorRank_List_Send, {});
    ui.Tap("Toggle_TabType[0]");
    EXPECT_EQ(Asked(), Request(1, 2));

    // A list type that the client never asks for changes nothing.
    Send(1, 2, {});
    for (const uint8_t listType : {4, 255}) {
        Send(listType, 99, {Chr(1, 1, 15), Chr(2, 1, 16), Chr(3, 1, 17)});
        EXPECT_EQ(Window().LevelRowCount(), 0u) << int{listType};
        EXPECT_TRUE(ui.IsShown("RankingUI/SL_EmptyRanking")) << int{listType};
    }
    EXPECT_EQ(Window().ListIndex(0), 3);
}

TEST_F(RankingTest, NamesThatPlayersWroteLoseTheirMarkup) {
    Open();
    Asked();
    RankChrInfo guilded = Chr(5, 5, 12, 1, "[url=x]Link[/url]");
    guilded._guildUID = 900;
    guilded._guildMark = 1;
    guilded._guildName = "[b]Oak";
    Send(0, 1, {Chr(4, 4, 11, 1, "[[b]b]Red[-]"), guilded});
    EXPECT_EQ(ui.Text(Row(0, "Label_Nickname")), "Red");
    EXPECT_EQ(ui.Text(Row(1, "Label_Nickname")), "Link");
    EXPECT_EQ(ui.Text(Row(1, "Label_GuildName")), "Oak");
    EXPECT_TRUE(ui.IsShown(Row(1, "Sprite_GuildMark")));
}

// Neither window lists the honour ranking with the level ranking's buffs, but a row can.
TEST_F(RankingTest, AnHonourRowOfTheLevelKindOffersTheLevelRankingsBuff) {
    Open();
    Asked();
    Send(0, 1, {});
    ui.Tap("Toggle_TabType[1]");
    gameServer.Expect(PacketType::protocol_C2S_HonorRank_List_Recv);
    gameServer.Reply(S2C_HonorRank_List_Send, {});
    RankingUI& window = Window();
    PVPFameRankingSlotUI& row = *Ui::Find("RankSlotUI_FamousMySlot")->Get<PVPFameRankingSlotUI>();
    row.SetSlot(Honor(5, 5, 100, 11), nullptr, true, PVPFameRankingSlotUI::Type::PVP_RANKUI);
    ASSERT_TRUE(ui.IsShown(MyHonor("Btn_BuffIcon")));
    EXPECT_EQ(SpriteOf(MyHonor("Btn_BuffIcon")), RankBuffTable::GetData(5)->BuffIcon);
    ui.Tap(MyHonor("Btn_BuffIcon"));
    EXPECT_EQ(ui.Text("Obj_BuffTooltip/Label_BuffName"),
              BuffTable::GetDataFromID(RankBuffTable::GetData(5)->BuffID)->Name);
    window.OnClick_CloseBuffTooltip();
    // Outside the level ranking's ranges there is no button, whatever the honour ranking's table says.
    row.SetSlot(Honor(20, 20, 100, 11), nullptr, true, PVPFameRankingSlotUI::Type::PVP_RANKUI);
    ASSERT_TRUE(HonorRankBuffTable::GetData(20));
    EXPECT_FALSE(ui.IsShown(MyHonor("Btn_BuffIcon")));
}

TEST_F(RankingTest, ReturningToServerSelectionForgetsTheListsOfThatServer) {
    Open();
    Asked();
    Send(0, 9, {Chr(1, 1, 11), Chr(2, 2, 12)});
    ui.Tap("RankingUI/Btn_Close");
    Window().Clear();
    for (int listType = 0; listType < RankingUI::kListTypes; ++listType) {
        EXPECT_EQ(Window().ListIndex(listType), -1);
        EXPECT_TRUE(Window().CachedList(listType).empty());
    }
    // Another server's answer that its list is unchanged shows nobody from the first.
    Open();
    EXPECT_EQ(Asked(), Request(0, -1));
    Send(0, 9, {});
    EXPECT_EQ(Window().LevelRowCount(), 0u);
    EXPECT_TRUE(ui.IsShown("RankingUI/SL_EmptyRanking"));
}

TEST_F(RankingTest, TheHonourListPinsThePlayerAndEachReplyReplacesItsRows) {
    Open(4'321);
    Asked();
    Send(0, 1, {});
    ui.Tap("Toggle_TabType[1]");
    EXPECT_EQ(Window().ShownTab(), RankingUI::TabType::FAMOUS);
    CPacket request = gameServer.Expect(PacketType::protocol_C2S_HonorRank_List_Recv);
    EXPECT_EQ(request.getSize(), CPacket::_headerSize);
    EXPECT_NE(request.GetSequenceNumber(), 0) << "this window waits for the honour list";
    const HonorRows rows = {Honor(1, 1, 98'765, 11), Honor(2, 0, 12'345, 12), Honor(3, 5, 4'321, kMe, "Aldric"),
                            Honor(40, 38, 10, 13)};
    gameServer.Reply(S2C_HonorRank_List_Send, rows);
    game.RunFrames(2);
    ASSERT_EQ(Window().HonorRowCount(), 4u);
    EXPECT_EQ(ui.Text(HonorRow(1, "Label_Honor")), "12,345");
    EXPECT_EQ(ui.Text(HonorRow(1, "Label_Rank_Fluctuate")), GetText("SL_NewFluctuate"));
    EXPECT_EQ(SpriteOf(HonorRow(0, "Btn_BuffIcon")), HonorRankBuffTable::GetData(1)->BuffIcon);
    EXPECT_FALSE(ui.IsShown(HonorRow(3, "Btn_BuffIcon")));
    EXPECT_EQ(SpriteOf(MyHonor("Sprite_Rank")), "Img_Trophy_3st");
    EXPECT_EQ(ui.Text(MyHonor("Label_Rank_Fluctuate")), "▲2");
    EXPECT_FALSE(ui.IsShown("RankingUI/SL_FamousEmpty"));
    EXPECT_EQ(ui.LayoutFaults("RankingUI"), "");
    SavePictures("ranking-honour");

    // The honour buff's tooltip names it and lists its shown options.
    ui.Tap(HonorRow(0, "Btn_BuffIcon"));
    const BuffTableData& buff = *BuffTable::GetDataFromID(HonorRankBuffTable::GetData(1)->BuffID);
    EXPECT_EQ(ui.Text("Obj_BuffTooltip/Label_BuffName"), buff.Name);
    EXPECT_EQ(ui.Text("Obj_BuffTooltip/Label_BuffDiscription"), "PvP damage +5\nPvP damage reduction +5\n");
    ui.Tap("Obj_BuffTooltip/Backdrop");
    EXPECT_FALSE(ui.IsShown("Obj_BuffTooltip"));

    // A second reply is the whole list again; one without the player pins a placeholder with the present honour.
    gameServer.Push(S2C_HonorRank_List_Send, HonorRows{rows[0], rows[1]});
    game.RunFrames(2);
    EXPECT_EQ(Window().HonorRowCount(), 2u);
    EXPECT_EQ(ui.Text(MyHonor("Label_Rank")), GetText("UnRank"));
    EXPECT_EQ(ui.Text(MyHonor("Label_Rank_Fluctuate")), GetText("SL_NewFluctuate"));
    EXPECT_EQ(ui.Text(MyHonor("Label_Honor")), "4,321");
    gameServer.Push(S2C_HonorRank_List_Send, HonorRows{});
    game.RunFrames(2);
    EXPECT_EQ(Window().HonorRowCount(), 0u);
    EXPECT_TRUE(ui.IsShown("RankingUI/SL_FamousEmpty"));
}

TEST_F(RankingTest, TheRankBuffTooltipSkipsOptionsThatAreNeverShown) {
    Open();
    Asked();
    Send(0, 1, {Chr(1, 1, 11)});
    ui.Tap(Row(0, "Btn_BuffIcon"));
    const BuffTableData& buff = *BuffTable::GetDataFromID(RankBuffTable::GetData(1)->BuffID);
    EXPECT_EQ(ui.Text("Obj_BuffTooltip/Label_BuffName"), buff.Name);
    EXPECT_EQ(ui.Text("Obj_BuffTooltip/Label_BuffDiscription"), "Experience gain +10%\nMax HP +300\n")
        << "its third option is marked pass";
    SavePictures("ranking-tooltip");
    // A buff without a row shows nothing.
    ui.Tap("Obj_BuffTooltip/Backdrop");
    Window().ShowBuffTooltip(999'999);
    EXPECT_FALSE(ui.IsShown("Obj_BuffTooltip"));
    ui.Tap("RankingUI/Btn_Close");
    EXPECT_FALSE(RankingUI::Instance->IsActive());
}

}  // namespace
}  // namespace vosk::test
