#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDivideMain.h"
#include "guild/divide/GuildDividePopup.h"
#include "guild/divide/GuildDivideStatementDivide.h"
#include "guild/divide/GuildDivideStatementTrade.h"
#include "guild/divide/GuildDivideUI.h"
#include "items/data/Currencies.h"
#include "network/PacketManager.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/GuildDistribution.h"
#include "sandbox/rules/GuildExchange.h"
#include "sandbox/rules/Mail.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// A member of the sandbox's sample guild, whose guild has the level that opens the distribution page.
class GuildDistributionJourney : public GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        director->SetLevel(20);
        Oakheart().info.level = 5;
        game.RunSeconds(1);
        WaitForReplies();
    }

    void Join(uint8_t grade) {
        GuildFixture::Join(grade);
        WaitForReplies();
    }

    sandbox::StoredGuild& Oakheart() { return *sandbox::FindGuild(director->world, sandbox::kOakheart); }

    void OpenGuildWindow() {
        if (!GuildUI::Instance->IsActive()) {
            if (!Ui::IsShown("Obj_ExtendMenu/Btn_Guild")) Tap("Btn_ExtendMenu");
            Tap("Obj_ExtendMenu/Btn_Guild");
            WaitForReplies();
        }
        if (GuildDivideUI::Instance->IsActive()) return;
        Tap("GuildUI/Table_Tab/Toggle_Tab[9]");
        WaitForReplies();
    }

    void OpenSubTab(int tab) {
        OpenGuildWindow();
        heard.clear();
        Tap(fmt::format("GuildDivideUI/Table_Tab/Toggle_Tab[{}]", tab));
        WaitForReplies();
        ASSERT_EQ(GuildDivideUI::Instance->CurrentTab(), tab);
    }

    void Tap(const std::string& target) {
        WaitForReplies();
        ui.Tap(target);
    }

    /// Types an amount on the distribution page's keypad and confirms it.
    void Type(int64_t amount) {
        for (const char digit : std::to_string(amount)) ui.Tap(fmt::format("_keyPad/Btn_{}", digit));
        ui.Tap("_keyPad/Btn_Confirm");
        game.RunFrames(2);
    }

    std::string TakeToasts() {
        const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        if (!text.empty()) game.RunSeconds(2.2);
        return text;
    }

    static int RowOf(std::string_view nickname) {
        const auto& rows = GuildDivideMain::Instance->Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].Info().nickname == nickname) return static_cast<int>(i);
        }
        return -1;
    }
    static std::string MemberRow(std::string_view nickname, std::string_view part) {
        return fmt::format("_guildDivideMain/Table_GuildMemberList/Res_DivideGuildMemberSlot#{}/{}", RowOf(nickname),
                           part);
    }
    static std::string DateRow(int index, std::string_view part = {}) {
        return fmt::format("_guildDivideStatementDivide/Table_DivideTime/Res_SlotDivideTime#{}{}{}", index,
                           part.empty() ? "" : "/", part);
    }
    static std::vector<std::string> Receivers() {
        std::vector<std::string> names;
        const auto& rows = GuildDivideStatementDivide::Instance->ReceiverRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string row =
                fmt::format("_guildDivideStatementDivide/Table_GuildMemberList/Res_SlotStatementDivide#{}", i);
            std::string line = Ui::Text(row + "/Label_GuildMemberName") + " " + Ui::Text(row + "/SL_ItemPrice") + " " +
                               Ui::Text(row + "/Label_DividerName");
            if (Ui::IsShown(row + "/Label_LeaveMember")) line += " (" + Ui::Text(row + "/Label_LeaveMember") + ")";
            names.push_back(line);
        }
        return names;
    }
    std::string StoredIndex() const {
        return Settings::GetString(fmt::format("GuildDivide_HistoryIdx{}", me->info._chrUID), "-1");
    }
    static bool IsStatementDotLit() {
        return GuildDivideUI::Instance->IsRedDotShown(GuildDivideUI::Guild_StatementDivide) &&
               GuildUI::Instance->IsRedDotShown(GuildUI::kGuildDivide);
    }

    void TakePictures(std::string_view name, const char* window = "GuildUI") {
        test::TakePictures(game, name);
        EXPECT_EQ(ui.LayoutFaults(window), "");
    }
};

TEST_F(GuildDistributionJourney, AManagerDistributesRubyAndTheStatementDotComesWithTheNextLogin) {
    Join(2);
    // The guild information asks for the distributions with the divide tab unopened: the first list a character hears
    // of lights the dot.
    Tap("Btn_ExtendMenu");
    Tap("Obj_ExtendMenu/Btn_Guild");
    WaitForReplies();
    EXPECT_EQ(StoredIndex(), "2");
    EXPECT_TRUE(IsStatementDotLit());

    OpenSubTab(3);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildRubyCount_Recv, 0).size(), 1u);
    ASSERT_EQ(GuildDivideMain::Instance->Rows().size(), 13u);
    // The master leads, then the sub-masters by level.
    EXPECT_EQ(GuildDivideMain::Instance->Rows()[0].Info().nickname, "Wren");
    EXPECT_EQ(ui.Text("_guildDivideMain/SL_Ruby_Value"), "48,000");
    EXPECT_EQ(ui.Text("_guildDivideMain/SL_Ruby_rest_value"), "48,000");
    EXPECT_TRUE(Ui::IsShown(MemberRow("Hazel", "SL_Touch")));

    // Nothing allotted: the divide button does nothing.
    Tap("_guildDivideMain/Btn_Divide");
    EXPECT_FALSE(GuildDividePopup::Instance->IsActive());

    // The keypad's maximum is what the other rows leave; a row entered again replaces its amount.
    Tap(MemberRow("Hazel", "Btn_Ruby"));
    Type(60'000);
    EXPECT_EQ(ui.Text(MemberRow("Hazel", "Label_Ruby")), "48,000");
    // The row's own 48,000 count as spent: nothing is left to enter, and the row empties.
    Tap(MemberRow("Hazel", "Btn_Ruby"));
    Type(1'200);
    EXPECT_EQ(ui.Text(MemberRow("Hazel", "Label_Ruby")), "");
    EXPECT_TRUE(Ui::IsShown(MemberRow("Hazel", "SL_Touch")));
    Tap(MemberRow("Hazel", "Btn_Ruby"));
    Type(40'000);
    Tap(MemberRow("Hazel", "Btn_Ruby"));
    Type(1'200);
    EXPECT_EQ(ui.Text(MemberRow("Hazel", "Label_Ruby")), "1,200");
    EXPECT_FALSE(Ui::IsShown(MemberRow("Hazel", "SL_Touch")));
    Tap(MemberRow(me->info._nickName, "Btn_Ruby"));
    Type(500);
    Tap(MemberRow("Bramble", "Btn_Ruby"));
    Type(300);
    EXPECT_EQ(ui.Text("_guildDivideMain/SL_Ruby_rest_value"), "46,000");
    // A row's reset gives its amount back.
    Tap(MemberRow("Bramble", "Btn_Reset"));
    EXPECT_EQ(ui.Text(MemberRow("Bramble", "Label_Ruby")), "");
    EXPECT_EQ(ui.Text("_guildDivideMain/SL_Ruby_rest_value"), "46,300");

    // The pop-up lists the receivers in row order with the total and what is left.
    Tap("_guildDivideMain/Btn_Divide");
    ASSERT_TRUE(GuildDividePopup::Instance->IsActive());
    EXPECT_EQ(GuildDividePopup::Instance->Rows().size(), 2u);
    EXPECT_EQ(ui.Text("GuildDividePopup/Label_DivideCount"), GetText("PopUp_Distribution_TotalMember", 2));
    EXPECT_EQ(ui.Text("GuildDividePopup/Label_TotalValue"), "1,700");
    EXPECT_EQ(ui.Text("GuildDividePopup/Label_AfterValue"), "46,300");
    EXPECT_EQ(ui.Text("GuildDividePopup/SL_Title"), GetText("PopUp_Title_Distribution"));
    EXPECT_EQ(Ui::Find("GuildDividePopup/Label_DivideCount")->Get<Label>()->FontSize(), 22);
    TakePictures("guild-distribution-popup", "GuildDividePopup");
    // A receiver's row is no candidate to pick.
    Tap("GuildDividePopup/Table_List/Res_SlotDivideGuildMemberPopup#0/Btn_Pick");
    EXPECT_EQ(GuildDividePopup::Instance->iNowSelectNumber, -1);
    heard.clear();
    Tap("GuildDividePopup/Btn_Confirm");
    WaitForReplies();
    std::vector<CPacket> sent = Heard(PacketType::protocol_C2S_GuildRuby_Distribution_Recv, 4 + 2 * 16);
    ASSERT_EQ(sent.size(), 1u);
    auto [allotment] = Decode(C2S_GuildRuby_Distribution_Recv, sent[0]);
    const int64_t hazel = 9'000'005;
    ASSERT_EQ(allotment.size(), 2u);
    const std::vector<std::pair<int64_t, int64_t>> shares = {
        {allotment[0]._chrUID, allotment[0]._distributionRubyCount},
        {allotment[1]._chrUID, allotment[1]._distributionRubyCount}};
    const int myRow = RowOf(me->info._nickName), hazelRow = RowOf("Hazel");
    const std::vector<std::pair<int64_t, int64_t>> expected =
        myRow < hazelRow ? std::vector<std::pair<int64_t, int64_t>>{{me->info._chrUID, 500}, {hazel, 1'200}}
                         : std::vector<std::pair<int64_t, int64_t>>{{hazel, 1'200}, {me->info._chrUID, 500}};
    EXPECT_EQ(shares, expected);
    EXPECT_FALSE(GuildDividePopup::Instance->IsActive());
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Distribution_Complete"));

    // The guild paid, the player's share came by mail, and every row is cleared.
    EXPECT_EQ(Oakheart().info.guildRuby, 46'300);
    ASSERT_FALSE(me->mails.empty());
    EXPECT_EQ(me->mails.back().info._mailType, 14);
    EXPECT_EQ(me->mails.back().info._itemTableID, kRubyTID);
    EXPECT_EQ(me->mails.back().info._itemCount, 500);
    EXPECT_EQ(ui.Text("_guildDivideMain/SL_Ruby_Value"), "46,300");
    EXPECT_EQ(ui.Text("_guildDivideMain/SL_Ruby_rest_value"), "46,300");
    EXPECT_EQ(ui.Text(MemberRow("Hazel", "Label_Ruby")), "");
    // The notice takes the next index for the new distribution.
    EXPECT_EQ(StoredIndex(), "3");
    EXPECT_TRUE(IsStatementDotLit());
    TakePictures("guild-distribution");

    // The statement clears the dot, picks the newest date and asks for its receivers once.
    OpenSubTab(4);
    EXPECT_FALSE(IsStatementDotLit());
    EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildRuby_Distribution_HistoryIdxList_Recv, 0).size(), 1u);
    std::vector<CPacket> asked = Heard(PacketType::protocol_C2S_GuildRuby_Distribution_HistoryInfoList_Recv, 8);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Decode(C2S_GuildRuby_Distribution_HistoryInfoList_Recv, asked[0]), std::tuple(int64_t{3}));
    ASSERT_EQ(GuildDivideStatementDivide::Instance->DateRows().size(), 3u);
    EXPECT_TRUE(Ui::IsShown(DateRow(0, "_selectObj")));
    EXPECT_EQ(ui.Text("_guildDivideStatementDivide/SL_AvailableGuildRuby"), "46300");
    const std::string myName = me->info._nickName;
    const std::vector<std::string> ownShares = {"Hazel 1,200 " + myName, myName + " 500 " + myName};
    const std::vector<std::string> ownSharesReversed = {myName + " 500 " + myName, "Hazel 1,200 " + myName};
    EXPECT_EQ(Receivers(), myRow < hazelRow ? ownSharesReversed : ownShares);

    // An older date is asked once; a receiver who left is shown as a former member.
    Tap(DateRow(2, "Btn_Pick"));
    WaitForReplies();
    EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildRuby_Distribution_HistoryInfoList_Recv, 8).size(), 1u);
    EXPECT_FALSE(Ui::IsShown(DateRow(0, "_selectObj")));
    EXPECT_TRUE(Ui::IsShown(DateRow(2, "_selectObj")));
    EXPECT_EQ(Receivers(), (std::vector<std::string>{"Bramble 1,200 Wren", "Marrow 1,000 Wren",
                                                     "Juniper 800 Wren (" + GetText("Guild_LeaveMember") + ")"}));
    TakePictures("guild-distribution-statement");
    Tap(DateRow(0, "Btn_Pick"));
    WaitForReplies();
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_GuildRuby_Distribution_HistoryInfoList_Recv, 8).empty());
    EXPECT_EQ(Receivers().size(), 2u);

    // The master distributes while the player is away; the next login finds a newer index and lights the dot.
    game.Stop();
    ASSERT_EQ(
        sandbox::ScriptedDistribute(director->world, game.GetSandbox().GetAccounts(), sandbox::kOakheart, "Wren", 100),
        sandbox::GuildDistributionResult::kSuccess);
    game.Start();
    EnterWorld();
    game.RunSeconds(3);
    WaitForReplies();
    EXPECT_EQ(StoredIndex(), "4");
    EXPECT_TRUE(IsStatementDotLit());
}

TEST_F(GuildDistributionJourney, AMemberReadsTheTradeStatementButSeesNoDistributionPage) {
    Join(1);
    OpenGuildWindow();
    for (int tab = 0; tab < 5; ++tab) {
        EXPECT_EQ(Ui::IsShown(fmt::format("GuildDivideUI/Table_Tab/Toggle_Tab[{}]", tab)), tab != 3) << tab;
    }
    OpenSubTab(2);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_GuildItem_Exchange_History_Recv, 0).size(), 1u);
    ASSERT_EQ(GuildDivideStatementTrade::Instance->Rows().size(), 3u);
    const auto row = [](int index, std::string_view part) {
        return fmt::format("_guildDivideStatementTrade/Table_ItemList/Res_SlotStatementTrade#{}/{}", index, part);
    };
    // The statement lists its records on the exchange's own row, with the item of the record in the slot.
    const GuildExchangeSlot& first = GuildDivideStatementTrade::Instance->Rows()[0];
    ASSERT_TRUE(first.Item());
    EXPECT_EQ(first.Item()->TableID(), GuildDivideStatementTrade::Instance->Records()[0]._tableID);
    EXPECT_EQ(ui.Text(row(0, "Label_RegisterName")), GetText("SL_Register") + ": Hazel");
    EXPECT_EQ(ui.Text(row(0, "Label_Buyername")), GetText("SL_Buyer") + ": Sorrel");
    EXPECT_EQ(ui.Text(row(0, "Label_ItemPrice")), "10,800");
    // A withdrawn listing names who withdrew it, and still shows the seller's share.
    EXPECT_EQ(ui.Text(row(1, "Label_Buyername")), GetText("SL_Canceler") + ": Linden");
    EXPECT_EQ(ui.Text(row(1, "Label_ItemPrice")), "810");
    TakePictures("guild-trade-statement");

    // The exchange's own trades come first.
    const int64_t listing = director->GuildMemberLists(10101, 1, 9);
    ASSERT_TRUE(sandbox::BuyAsScripted(director->world, game.GetSandbox().GetAccounts(), Oakheart(), "Alder", listing));
    OpenSubTab(0);
    OpenSubTab(2);
    ASSERT_EQ(GuildDivideStatementTrade::Instance->Rows().size(), 4u);
    EXPECT_EQ(ui.Text(row(0, "Label_Buyername")), GetText("SL_Buyer") + ": Alder");
    EXPECT_EQ(ui.Text(row(0, "Label_ItemPrice")), "8");
}

// A distribution the server refuses keeps every amount; a notice with no date listed lights nothing.
TEST_F(GuildDistributionJourney, RefusalsKeepTheAmountsAndTheSandboxPaysNobodyOnARefusal) {
    Join(2);
    OpenSubTab(4);
    OpenSubTab(3);
    Tap(MemberRow("Hazel", "Btn_Ruby"));
    Type(700);
    const std::pair<uint8_t, std::string> refusals[] = {
        {1, GetText("CantRequstProgress_NotGuildMaster")},
        {2, GetText("kGuildRuby_Distribution_Result_TotalRubyOver")},
        {3, GetText("kGuildRuby_Distribution_Result_NotGuildMemberIncluded")},
        {4, GetText("InvalidAccess")},
        {9, GetText("InvalidAccess")}};
    for (const auto& [code, text] : refusals) {
        me->Send(S2C_GuildRuby_Distribution_Send, code, int64_t{5});
        game.RunFrames(3);
        EXPECT_EQ(TakeToasts(), text) << int(code);
    }
    EXPECT_EQ(ui.Text(MemberRow("Hazel", "Label_Ruby")), "700");
    EXPECT_EQ(ui.Text("_guildDivideMain/SL_Ruby_Value"), "48,000");

    // The guild's ruby falls below what a row holds: entering it again cuts it to what is left.
    me->Send(S2C_GuildRubyCount_Send, int64_t{400});
    game.RunFrames(3);
    EXPECT_EQ(ui.Text("_guildDivideMain/SL_Ruby_rest_value"), "-300");
    GuildDivideMain::Instance->Rows()[RowOf("Hazel")].OnChange_Ruby(700);
    EXPECT_EQ(ui.Text(MemberRow("Hazel", "Label_Ruby")), "");
    EXPECT_TRUE(Ui::IsShown(MemberRow("Hazel", "SL_Touch")));
    EXPECT_EQ(ui.Text("_guildDivideMain/SL_Ruby_rest_value"), "400");

    // The sandbox refuses a share for someone outside the guild, and pays nobody.
    EXPECT_EQ(sandbox::Distribute(director->world, game.GetSandbox().GetAccounts(), *me,
                                  {{._chrUID = me->info._chrUID, ._distributionRubyCount = 10},
                                   {._chrUID = 1, ._distributionRubyCount = 10}}),
              sandbox::GuildDistributionResult::kNotGuildMemberIncluded);
    EXPECT_EQ(sandbox::Distribute(director->world, game.GetSandbox().GetAccounts(), *me,
                                  {{._chrUID = me->info._chrUID, ._distributionRubyCount = 48'001}}),
              sandbox::GuildDistributionResult::kTotalRubyOver);
    EXPECT_EQ(Oakheart().info.guildRuby, 48'000);
}

// The receivers' reply does not name its distribution: it is filed under the date that was asked, even when the player
// picked another meanwhile; a notice while the distribution page is hidden leaves the guild's ruby alone.
TEST_F(GuildDistributionJourney, ReceiversAreFiledUnderTheDateAskedWhenAnotherIsPickedMeanwhile) {
    Join(2);
    OpenSubTab(4);
    ASSERT_EQ(GuildDivideStatementDivide::Instance->DateRows().size(), 2u);
    ASSERT_TRUE(GuildDivideStatementDivide::Instance->IsCached(2));
    heard.clear();
    Tap(DateRow(1, "Btn_Pick"));
    ASSERT_TRUE(PacketManager::Instance->IsWaitPacketType(
        PacketType::protocol_C2S_GuildRuby_Distribution_HistoryInfoList_Send));
    // The wait screen holds taps while the reply is on its way, so the newer date is picked on its row directly.
    GuildDivideStatementDivide::Instance->DateRows()[0].OnClick_Slot();
    WaitForReplies();
    std::vector<CPacket> asked = Heard(PacketType::protocol_C2S_GuildRuby_Distribution_HistoryInfoList_Recv, 8);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Decode(C2S_GuildRuby_Distribution_HistoryInfoList_Recv, asked[0]), std::tuple(int64_t{1}));
    EXPECT_EQ(GuildDivideStatementDivide::Instance->SelectedIndex(), 2);
    EXPECT_TRUE(Ui::IsShown(DateRow(0, "_selectObj")));
    EXPECT_FALSE(Ui::IsShown(DateRow(1, "_selectObj")));
    const std::vector<std::string> newest = {"Thistle 500 Bramble", "Hazel 500 Bramble", "Sorrel 500 Bramble"};
    const std::vector<std::string> oldest = {"Bramble 1,200 Wren", "Marrow 1,000 Wren",
                                             "Juniper 800 Wren (" + GetText("Guild_LeaveMember") + ")"};
    EXPECT_EQ(Receivers(), newest);
    // The older date's receivers came under its own index: picking it again asks nothing and shows them.
    Tap(DateRow(1, "Btn_Pick"));
    WaitForReplies();
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_GuildRuby_Distribution_HistoryInfoList_Recv, 8).empty());
    EXPECT_EQ(Receivers(), oldest);
    Tap(DateRow(0, "Btn_Pick"));
    EXPECT_EQ(Receivers(), newest);

    me->Send(S2C_Guild_Distribution_Noti_Send, int64_t{5});
    game.RunFrames(3);
    EXPECT_EQ(Guild::Instance->_guildInfo.guildRuby, 48'000);
    EXPECT_EQ(StoredIndex(), "3");
    EXPECT_TRUE(IsStatementDotLit());
}

// A guild that never distributed lists no date, lights no dot and stores nothing, and a notice then changes nothing.
TEST_F(GuildDistributionJourney, AGuildWithoutDistributionsShowsNoDateAndANoticeLightsNothing) {
    Oakheart().distributions.clear();
    Join(2);
    OpenSubTab(4);
    EXPECT_TRUE(GuildDivideStatementDivide::Instance->DateRows().empty());
    EXPECT_TRUE(GuildDivideStatementDivide::Instance->ReceiverRows().empty());
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_GuildRuby_Distribution_HistoryInfoList_Recv, 8).empty());
    me->Send(S2C_Guild_Distribution_Noti_Send, int64_t{5});
    game.RunFrames(3);
    EXPECT_FALSE(IsStatementDotLit());
    EXPECT_EQ(StoredIndex(), "-1");
}

// The stored index is per character: another character's entry is left alone, and only a newer index lights the dot.
TEST(GuildDistributionDot, TheStoredNewestIndexDecidesWhetherTheDotLights) {
    GameHarness game;
    StartInterface(game);
    MyCharacterInfo::Instance->_characterInfo._chrUID = 77;
    struct Case {
        std::optional<std::string> saved, index;
        int64_t newest;
        bool lights;
        std::string storedAfter;
    };
    const Case cases[] = {{{}, {}, 5, true, "5"},
                          {"77", "5", 5, false, "5"},
                          {"77", "4", 5, true, "5"},
                          {"77", "x", 5, true, "5"},
                          {"78", "4", 5, false, "4"}};
    GuildDivideUI& host = *GuildDivideUI::Instance;
    for (const Case& c : cases) {
        Settings::Delete("GuildDivide_IsSaveDivideHistory77");
        Settings::Delete("GuildDivide_HistoryIdx77");
        if (c.saved) Settings::SetString("GuildDivide_IsSaveDivideHistory77", *c.saved);
        if (c.index) Settings::SetString("GuildDivide_HistoryIdx77", *c.index);
        host.HideRedDot(GuildDivideUI::Guild_StatementDivide);
        GuildDivideStatementDivide::Instance->CheckDividePref(c.newest);
        EXPECT_EQ(host.IsRedDotShown(GuildDivideUI::Guild_StatementDivide), c.lights) << c.index.value_or("none");
        EXPECT_EQ(Settings::GetString("GuildDivide_HistoryIdx77", "-1"), c.storedAfter) << c.index.value_or("none");
    }
}

}  // namespace
}  // namespace vosk::test
