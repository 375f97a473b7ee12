/*
 * Drives the real guild window against the sandbox in three scenarios: a character without a
 * guild, a member who attends and donates, and a manager who handles enemies and alliances. The
 * tests work the interface through ui taps or direct calls on the window, let the game run so that
 * the sandbox can answer, and then compare what the sandbox heard, what the window shows and which
 * toasts came up. The director and direct edits of the sandbox stand in for the rest of the world.
 * Steps within a scenario build on one another, so the lists, counts and red dots checked late
 * depend on what was done earlier.
 */
#include "guild/core/GuildAttendanceRewardUI.h"
#include "guild/core/GuildInfoUI.h"
#include "guild/core/GuildUI.h"
#include "guild/donation/GuildPopupDonation.h"
#include "items/data/Currencies.h"
#include "platform/Window.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/Inventory.h"
#include "social/chat/ChatAllianceSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "wire/ConnectionMessages.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Dot = GuildInfoUI::GuildInfoRedDotType;

/// A new character in the sandbox, whose game requests the test reads as the sandbox got them.
class GuildJourney : public GuildFixture {
protected:
    // Paths are built from the panel's place in the window, so a test names just the part:
    // Info("Button_Add") gives "GuildUI/_guildInfoUI/Button_Add".
    static std::string Info(std::string_view part) { return fmt::format("GuildUI/_guildInfoUI/{}", part); }
    // The number is the row's place in the list now on screen, counted from zero, so it shifts
    // when rows are added or removed. Row(1, "Button_Refuse") ends in
    // "Table_List/Res_GuildDiplomacySlotUI#1/Button_Refuse"; without a part the path is the row
    // itself.
    static std::string Row(int index, std::string_view part = {}) {
        const std::string row = Info(fmt::format("Table_List/Res_GuildDiplomacySlotUI#{}", index));
        return part.empty() ? row : fmt::format("{}/{}", row, part);
    }
    static GuildInfoUI& Panel() { return *GuildInfoUI::Instance; }
    // Counts the active rows, unlike Names, which also reads rows that are hidden. The cast is
    // there because count_if returns a signed number and the tests compare with unsigned ones.
    static size_t Shown(GuildInfoUI::DiplomacyStatus list) {
        return static_cast<size_t>(
            std::ranges::count_if(Panel().Rows(list), [](const auto& row) { return row->IsActive(); }));
    }
    /// The allied guilds that the chat's alliance lines can go to, in the order of its slots.
    static std::vector<int64_t> ChatAllies() {
        // The walk ends at the first index that has no slot object, so the number of slots is not
        // fixed here. Inactive slots and slots whose guild is -1 are passed over, which leaves the
        // guilds a line can really be sent to.
        std::vector<int64_t> uids;
        const SceneObject& chat = ChattingUI::Instance->Object();
        for (int i = 0; const SceneObject* slot = chat.Find(fmt::format("_allianceSlots[{}]", i)); ++i) {
            const ChatAllianceSlotUI* ally = slot->Get<ChatAllianceSlotUI>();
            if (slot->IsActive() && ally->_guildUID != -1) uids.push_back(ally->_guildUID);
        }
        return uids;
    }
    // Takes every row of the list in its order, active or not. A test can therefore read a list
    // that is not on screen, and needs Shown to tell whether the player sees it.
    static std::vector<std::string> Names(GuildInfoUI::DiplomacyStatus list) {
        std::vector<std::string> names;
        for (const auto& row : Panel().Rows(list)) names.push_back(row->Info.guildName);
        return names;
    }
};

// The same tap on the HUD is tried twice: at the starting level it ends in a toast and no window,
// and at level 20 it opens the window on the recommendations.
TEST_F(GuildJourney, WithoutAGuildTheWindowOpensOnTheFourTabsOfJoiningOnceTheLevelAllows) {
    OpenFromHud();
    EXPECT_FALSE(GuildUI::Instance->IsActive());
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_UseUnderLv"));

    director->SetLevel(20);
    game.RunSeconds(1);
    // Drops what was requested so far, so that the check below for an absent information request
    // concerns this opening alone.
    heard.clear();
    OpenFromHud();
    ASSERT_TRUE(GuildUI::Instance->IsActive());
    // Tab 2, the ranking, is in this strip and in a member's strip too; tabs 0, 1 and 3 give way
    // to others after joining.
    EXPECT_EQ(Strip(), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(GuildUI::Instance->CurrentTab(), GuildUI::kGuildTab_Recommend);
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_Info_Recv, 0).empty());
    EXPECT_EQ(ui.Text("GuildUI/Toggle_Tab[2]"), GetText("Guild_MainTab_GuildRank"));
    // The first tab's search has been answered.
    game.RunSeconds(1);
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-outsider");

    // A ranking dot lights the HUD's guild dot without a guild; an information dot does not.
    GuildUI::Instance->ShowRedDot(GuildUI::kGuildInfo);
    EXPECT_FALSE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kGuild));
    GuildUI::Instance->ShowRedDot(GuildUI::kGuildRanking);
    EXPECT_TRUE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kGuild));
    // Both dots were set by hand, so they are taken back by hand before the window closes.
    GuildUI::Instance->HideRedDot(GuildUI::kGuildRanking);
    GuildUI::Instance->HideRedDot(GuildUI::kGuildInfo);
    ui.Tap("GuildUI/Btn_Close");
    EXPECT_FALSE(GuildUI::Instance->IsActive());
}

// Follows one day of a member: attendance, its two reward tables, then three donations until none
// is left. The order matters, because the donation counts and the dot at the end result from the
// donations before.
TEST_F(GuildJourney, AMemberAttendsTakesBothRewardsAndDonatesRubyAndGold) {
    Join(1, true, 600);
    OpenFromHud();
    ASSERT_TRUE(GuildUI::Instance->IsActive());
    // The information tab's own ask is the one that waits already.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Info_Recv, 0).size(), 1u);
    EXPECT_EQ(Strip(), (std::vector{4, 5, 6, 7, 8, 2, 9, 10, 11}));
    game.RunSeconds(1);

    // The summary attends by itself and takes the attendance reward; the weekly reward follows its answer.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Attendance_Recv, 0).size(), 1u);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_AttendanceGetReward_Recv, 0).size(), 1u);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_WeeklyGetReward_Recv, 0).size(), 1u);
    EXPECT_EQ(ui.Text(Info("Label_GuildName")), "Oakheart");
    EXPECT_EQ(ui.Text(Info("Label_GuildMember")), "13/25");
    EXPECT_EQ(ui.Text(Info("Label_GuildRank")), "4");
    EXPECT_EQ(ui.Text(Info("Label_GuildExp_A")), "32.50%");
    EXPECT_EQ(ui.Text(Info("Label_GuildMaster")), "Wren");
    // The button counts the donations made and the pop-up the ones left. They start at 0 of 3 and
    // 3 left, and after one donation they read 1 of 3 and 2 left.
    EXPECT_EQ(ui.Text(Info("SL_BtnDonation")), GetText("Btn_Guild_Donation", 0, 3));
    // One open donation is followed through every place that marks it: the panel's own state, the
    // dot on the button, the dot on tab 4 and the window's information dot. The inner alliance tab
    // has to stay dark meanwhile.
    EXPECT_TRUE(Panel().IsRedDotShown(Dot::kDonation));
    EXPECT_TRUE(Ui::IsShown(Info("Button_Donation/Sprite_RedDot[3]")));
    EXPECT_FALSE(Ui::IsShown(Info("Toggle_GuildTab[1]/Sprite_RedDot[1]")));
    EXPECT_TRUE(Ui::IsShown("GuildUI/Toggle_Tab[4]/GuildTableTabRedDots[4]"));
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildInfo));

    // Nine attended yesterday: the row of five to nine is the guild's.
    ASSERT_TRUE(GuildAttendanceRewardUI::Instance->IsActive());
    EXPECT_EQ(ui.Text("GuildAttendanceRewardUI/Label_YesterdayAttendanceCount"),
              GetText("PopUp_Info_LastDayAttendenceNumber", 9));
    // Reads the highlighted row of whichever reward table is open. Inactive slots are left out, so
    // the length of the result also checks how many rows the table has: four for attendance, three
    // for the week.
    const auto marked = [] {
        std::vector<bool> rows;
        for (const auto& slot : GuildAttendanceRewardUI::Instance->Slots()) {
            if (slot->IsActive()) rows.push_back(slot->IsSelected());
        }
        return rows;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(ui.LayoutFaults("GuildAttendanceRewardUI"), "");
    // Closing the first table is what brings up the second, and the frames give it time to appear.
    ui.Tap("GuildAttendanceRewardUI/Btn_Close");
    game.RunFrames(3);
    ASSERT_TRUE(GuildAttendanceRewardUI::Instance->IsActive()) << "the weekly table follows";
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
    TakePictures(game, "guild-weekly-reward");
    ui.Tap("GuildAttendanceRewardUI/Btn_Close");
    game.RunFrames(3);
    EXPECT_FALSE(GuildAttendanceRewardUI::Instance->IsActive());
    EXPECT_EQ(me->mails.size(), 8u) << "both rewards came by mail";
    // A row without a maximum is the player's from its minimum on.
    vosk::Guild::Instance->_memberPrevWeeklyPoint = 2'000;
    GuildAttendanceRewardUI::Instance->Show(GuildAttendanceRewardUI::Weelky);
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true}));
    ui.Tap("GuildAttendanceRewardUI/Btn_Close");
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-information");

    // A second summary asks for nothing that was answered.
    GuildUI::Instance->Send_C2S_Guild_Info();
    game.RunSeconds(1);
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_Attendance_Recv, 0).empty());
    // A summary drawn again before its requests are answered, as a slow information makes it, asks once.
    vosk::Guild::Instance->_isAttendance = false;
    // The client's flags are turned back while the sandbox still remembers the attendance. The
    // summary therefore asks again, and the answer is a refusal, which the toast below shows.
    vosk::Guild::Instance->_getAttendanceReward = true;
    Panel().Show();
    Panel().Show();
    game.RunSeconds(1);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Attendance_Recv, 0).size(), 1u);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_AttendanceGetReward_Recv, 0).size(), 1u);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Attendance_AlreadyToday"));
    EXPECT_FALSE(GuildAttendanceRewardUI::Instance->IsActive()) << "a reward already taken shows nothing";

    ui.Tap(Info("Button_Donation"));
    ASSERT_TRUE(GuildPopupDonation::Instance->IsActive());
    EXPECT_EQ(ui.Text("GuildPopupDonation/Label_DonationCount"), GetText("PopUp_Info_TodayDonationRemainCount", 3));
    EXPECT_EQ(ui.Text("GuildPopupDonation/Label_DonationTotalCount"),
              GetText("PopUp_Donation_RemainGuildTotalCountInfo", 75));
    EXPECT_EQ(ui.LayoutFaults("GuildPopupDonation"), "");
    TakePictures(game, "guild-donation");
    // A purse short of the cost asks nothing.
    ASSERT_TRUE(sandbox::Pay(*me, kRubyTID, me->info._ruby - 40));
    // Pay changes the sandbox's record, so the character is sent again to let the client see the
    // smaller purse before the tap.
    me->Send(S2C_CharacterInfo_Send, me->info);
    game.RunFrames(3);
    ui.Tap("GuildPopupDonation/Button_DiaDonation");
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_CostNotEnough"));
    // The refusal has to come from the client itself: no donation request may reach the sandbox.
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_Donation_Recv, 1).empty());
    director->Give(kRubyTID, 100);
    game.RunFrames(3);
    // With 40 left and 100 given this is 140, and the donation below brings it to 90. Both the
    // sandbox's record and the client's own count have to agree on that.
    const int64_t ruby = me->info._ruby;
    ui.Tap("GuildPopupDonation/Button_DiaDonation");
    ui.Tap("Btn_TypeC_Confirm");
    game.RunSeconds(1);
    // Heard takes the requests it returns out of the log, which is why the gold donation further
    // down is again counted as one and not two. The second argument is the size of the body, here
    // a single byte that tells the kind of donation.
    std::vector<CPacket> donations = Heard(PacketType::protocol_C2S_Guild_Donation_Recv, 1);
    ASSERT_EQ(donations.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Guild_Donation_Recv, donations[0])), 1);
    EXPECT_EQ(me->info._ruby, ruby - 50);
    EXPECT_EQ(MyCharacterInfo::Instance->GetRubyCount(), ruby - 50);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_DonationComplete"));
    EXPECT_EQ(ui.Text("GuildPopupDonation/Label_DonationCount"), GetText("PopUp_Info_TodayDonationRemainCount", 2));
    EXPECT_EQ(ui.Text(Info("SL_BtnDonation")), GetText("Btn_Guild_Donation", 1, 3));

    director->Give(kGoldTID, 20'000);
    ui.Tap("GuildPopupDonation/Button_GoldDonation");
    ui.Tap("Btn_TypeC_Confirm");
    game.RunSeconds(1);
    ASSERT_EQ(Heard(PacketType::protocol_C2S_Guild_Donation_Recv, 1).size(), 1u);
    // The toast of this donation is not checked, but it has to be taken, or it would be mixed into
    // the text that a later check compares.
    TakeToasts();
    // Third donation of the day, after one in ruby and one in gold, so it uses up the allowance of
    // three.
    director->Give(kGoldTID, 20'000);
    ui.Tap("GuildPopupDonation/Button_GoldDonation");
    ui.Tap("Btn_TypeC_Confirm");
    game.RunSeconds(1);
    TakeToasts();
    // The last donation of the day clears the dot; the button then refuses before the pop-up.
    EXPECT_FALSE(Panel().IsRedDotShown(Dot::kDonation));
    ui.Tap("GuildPopupDonation/Btn_Close");
    ui.Tap(Info("Button_Donation"));
    EXPECT_FALSE(GuildPopupDonation::Instance->IsActive());
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_DonationCountZero"));

    // A probationer does not see the distribution; a guild below its level may not open it.
    EXPECT_EQ(Strip(), (std::vector{4, 5, 6, 7, 8, 2, 9, 10, 11}));
    // The tab is in the strip and can be tapped, but the tap ends in a toast and the window stays
    // on the information tab.
    ui.Tap("GuildUI/Toggle_Tab[9]");
    EXPECT_EQ(TakeToasts(), GetText("Msg_Guild_raid_Limit_Level", 5));
    EXPECT_EQ(GuildUI::Instance->CurrentTab(), GuildUI::kGuildTab_Info);
    ui.Tap("GuildUI/Btn_Close");
    EXPECT_FALSE(GuildUI::Instance->IsActive());
}

// Walks a manager through the three inner tabs in turn: enemies, requests, allies. After each
// change of the alliances the chat's targets are compared with the panel's list, since both have
// to name the same guilds.
TEST_F(GuildJourney, AManagerDeclaresEnemiesAndAnswersAlliancesWithTheChatFollowing) {
    Join(2);
    // The entry of a manager lists the requests received, which lights the dots up to the HUD.
    GuildUI::Instance->Send_C2S_Guild_Info();
    // Runs until the dot lights instead of for a fixed time, because the dot waits for the
    // summary's answer and then for the list of requests that follows it.
    ASSERT_TRUE(game.RunUntil([] { return Panel().IsRedDotShown(Dot::kAllianceRequest); }));
    EXPECT_TRUE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kGuild));
    OpenFromHud();
    game.RunSeconds(1);
    TakeToasts();
    EXPECT_TRUE(Ui::IsShown(Info("Toggle_GuildTab[2]/Sprite_RedDot[2]")));
    EXPECT_EQ(Names(GuildInfoUI::kEnemyGuild), std::vector<std::string>{"Duskmoor"});
    EXPECT_EQ(ui.Text(Info("Label_GuildListCount")), "1/20");
    EXPECT_TRUE(Ui::IsShown(Info("Button_Add")));

    heard.clear();
    ui.Tap(Info("Button_Add"));
    ui.Type("Input_TypeD", "Ironwood");
    ui.Tap("Btn_TypeD_Confirm");
    game.RunSeconds(1);
    // The body is a string: two bytes for its length and two for each character. "Ironwood" has
    // eight characters, which makes 18 bytes.
    std::vector<CPacket> declared = Heard(PacketType::protocol_C2S_Guild_Enemy_Regist_Recv, 2 + 2 * 8);
    ASSERT_EQ(declared.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Guild_Enemy_Regist_Recv, declared[0])), "Ironwood");
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Enemy_Regist_Result_Success"));
    // The new enemy stands above the older one, so from here on Duskmoor is row 1.
    EXPECT_EQ(Names(GuildInfoUI::kEnemyGuild), (std::vector<std::string>{"Ironwood", "Duskmoor"}));
    EXPECT_EQ(ui.Text(Info("Label_GuildListCount")), "2/20");
    // The allies that the chat asks for meanwhile leave the count of the enemies on screen.
    Panel().Send_C2S_Guild_Alliance_List();
    game.RunSeconds(1);
    EXPECT_EQ(ui.Text(Info("Label_GuildListCount")), "2/20");
    EXPECT_EQ(ChatAllies(), std::vector<int64_t>{sandbox::kWillow});
    ui.Tap(Info("Button_Add"));
    ui.Type("Input_TypeD", "Nowhere");
    ui.Tap("Btn_TypeD_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Enemy_Regist_Result_NotFoundGuild"));

    // Row 1 is Duskmoor. The refuse button on an enemy's row ends the enmity, and the request goes
    // out after the question is confirmed.
    ui.Tap(Row(1, "Button_Refuse"));
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    std::vector<CPacket> removed = Heard(PacketType::protocol_C2S_Guild_Enemy_Delete_Recv, 8);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Guild_Enemy_Delete_Recv, removed[0])), sandbox::kDuskmoor);
    EXPECT_EQ(Names(GuildInfoUI::kEnemyGuild), std::vector<std::string>{"Ironwood"});
    EXPECT_EQ(Panel().IsCheckStatusFromUid(sandbox::kIronwood), GuildStatus::Enemy);
    TakeToasts();

    // The request tab opens on the requests sent; the received ones are a tap away.
    ui.Tap(Info("Toggle_GuildTab[2]"));
    game.RunSeconds(1);
    // The sample guild has sent no request, so the list is empty here although a received one is
    // waiting.
    EXPECT_EQ(Shown(GuildInfoUI::kSendAllianceRequest), 0u);
    ui.Tap(Info("Button_Request"));
    game.RunSeconds(1);
    // Names shows that the request is in the list and Shown that its row is on screen; either
    // alone would pass with the wrong list in view.
    EXPECT_EQ(Names(GuildInfoUI::kRecvAllianceRequest), std::vector<std::string>{"Ashgrove"});
    EXPECT_EQ(Shown(GuildInfoUI::kRecvAllianceRequest), 1u);
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-alliance-requests");
    heard.clear();
    ui.Tap(Row(0, "Button_Accept"));
    game.RunSeconds(1);
    std::vector<CPacket> accepted = Heard(PacketType::protocol_C2S_Guild_Alliance_RequestAccept_Recv, 8);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Guild_Alliance_RequestAccept_Recv, accepted[0])), sandbox::kAshgrove);
    // Accepting makes the client ask once for the allies again, and that answer is what fills both
    // the panel and the chat's slots below.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Alliance_List_Recv, 0).size(), 1u);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Alliance_RequestAccept_Result_Success"));
    EXPECT_FALSE(Panel().IsRedDotShown(Dot::kAllianceRequest));
    EXPECT_TRUE(Panel().IsRedDotShown(Dot::kAllianceGuild));
    EXPECT_EQ(Names(GuildInfoUI::kAllianceGuild), (std::vector<std::string>{"Ashgrove", "Willow"}));
    EXPECT_EQ(ChatAllies(), (std::vector<int64_t>{sandbox::kAshgrove, sandbox::kWillow})) << "the new ally is a target";

    // An ally asked for by name, who says no; then one who asks and is turned down.
    ui.Tap(Info("Toggle_GuildTab[1]"));
    game.RunSeconds(1);
    EXPECT_EQ(ui.Text(Info("Label_GuildListCount")), "2/5");
    ui.Tap(Info("Button_Add"));
    ui.Type("Input_TypeD", "Tempest");
    ui.Tap("Btn_TypeD_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Alliance_Request_Result_Success"));
    // "Tempest" has seven characters, so the body is 2 + 14 = 16 bytes.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Alliance_Request_Recv, 2 + 2 * 7).size(), 1u);
    ui.Tap(Info("Toggle_GuildTab[2]"));
    game.RunSeconds(1);
    EXPECT_EQ(Names(GuildInfoUI::kRecvAllianceRequest), std::vector<std::string>{});
    ui.Tap(Info("Button_Request"));
    game.RunSeconds(1);
    EXPECT_EQ(Names(GuildInfoUI::kSendAllianceRequest), std::vector<std::string>{"Tempest"});
    EXPECT_TRUE(Panel().IsRedDotShown(Dot::kAllianceRequest)) << "a request sent is marked while it waits";
    // The other guild declines. The waiting request has to vanish from the sent list and take its
    // dot along, without any tap by the player.
    director->GuildAnswersAlliance("Tempest", false);
    game.RunSeconds(1);
    EXPECT_TRUE(Names(GuildInfoUI::kSendAllianceRequest).empty());
    EXPECT_FALSE(Panel().IsRedDotShown(Dot::kAllianceRequest));
    // The same guild now asks from its side, so the dot that had just gone out lights again, this
    // time for a received request.
    director->GuildAsksForAlliance("Tempest");
    game.RunSeconds(1);
    EXPECT_TRUE(Panel().IsRedDotShown(Dot::kAllianceRequest));
    ui.Tap(Info("Button_Request"));
    game.RunSeconds(1);
    ASSERT_EQ(Names(GuildInfoUI::kRecvAllianceRequest), std::vector<std::string>{"Tempest"});
    ui.Tap(Row(0, "Button_Refuse"));
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Alliance_RequestReject_Result_Success"));
    EXPECT_TRUE(Names(GuildInfoUI::kRecvAllianceRequest).empty());

    // Ending an alliance takes the guild out of the chat's alliance targets.
    ui.Tap(Info("Toggle_GuildTab[1]"));
    game.RunSeconds(1);
    ASSERT_EQ(Names(GuildInfoUI::kAllianceGuild), (std::vector<std::string>{"Ashgrove", "Willow"}));
    // Row 1 is Willow, behind Ashgrove, as the names just checked guarantee. That is why the check
    // before it is an ASSERT: with another order the wrong alliance would end.
    ui.Tap(Row(1, "Button_Refuse"));
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Alliance_Cancel_Result_Success"));
    EXPECT_EQ(Names(GuildInfoUI::kAllianceGuild), std::vector<std::string>{"Ashgrove"});
    EXPECT_EQ(Panel().IsCheckStatusFromUid(sandbox::kWillow), GuildStatus::neutrality);
    // An alliance is stored with both guilds, so ending it has to clear Willow's side in the
    // sandbox as well.
    EXPECT_TRUE(game.GetSandbox().GetWorld().guilds.at(sandbox::kWillow).allies.empty());
    EXPECT_EQ(ChatAllies(), std::vector<int64_t>{sandbox::kAshgrove});
}

}  // namespace
}  // namespace vosk::test
