/*
 * Drives the members tab of the guild window against the sandbox: the member list, applications,
 * invitations, the history, and the menus that change grades, expel, leave or pass on the
 * mastership. A test joins the sample guild at some grade, opens an inner tab, taps, lets the game
 * run, and compares the requests heard, the toasts, the rows and the sandbox's own books. Where
 * another person is needed, the director plays a wanderer or a scripted client plays a second
 * player on its own connection. Some replies are sent to the client by hand, to show results that
 * the ordinary course of a test would not bring.
 */
#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDividePopup.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "sandbox/Accounts.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/GuildMembers.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Tab = GuildMemberList::TabType;

/// A member of the sandbox's sample guild, whose game requests the test reads as the sandbox got them.
class GuildMembersJourney : public GuildFixture {
protected:
    // Brings the character into the world at level 20, high enough for the guild window to open.
    // The log is hooked up before entering, but it compares with me, which can be set once the
    // director exists.
    void SetUp() override {
        // Only the client's own requests: the second player's are read from its connection.
        game.GetSandbox().onRequest = [this](const sandbox::Session& session, const CPacket& request) {
            if (session.stage == sandbox::Stage::kGame && session.player == me) heard.emplace_back(request.getBuffer());
        };
        EnterWorld();
        PutQuestsAside();
        director.emplace(game.GetSandbox());
        me = &director->player;
        director->SetLevel(20);
        // Lets the new level reach the client and the outstanding answers arrive, so that a test
        // starts with no request waiting.
        game.RunSeconds(1);
        WaitForReplies();
    }

    // The sandbox's stored guild, not the client's copy. A change made through it sends nothing,
    // so the client learns of it with the next answer that carries the data.
    sandbox::StoredGuild& Oakheart() { return *sandbox::FindGuild(director->world, sandbox::kOakheart); }

    /// Opens the guild window on its members tab, and the inner tab.
    void OpenMembers(Tab tab = Tab::MemberList) {
        // Safe to call again in a test: an open window is kept, and the HUD's menu is unfolded
        // just when the guild button is hidden.
        if (!GuildUI::Instance->IsActive()) {
            if (!Ui::IsShown("Obj_ExtendMenu/Btn_Guild")) Tap("Btn_ExtendMenu");
            Tap("Obj_ExtendMenu/Btn_Guild");
            WaitForReplies();
        }
        // Forgets what opening the window requested. A test that counts requests after this call
        // sees those of the members tab and its inner tab.
        heard.clear();
        Tap("GuildUI/Table_Tab/Toggle_Tab[5]");
        WaitForReplies();
        if (tab != Tab::MemberList) {
            Tap(fmt::format("GuildMemberList/Table_Tab/Toggle_Tab[{}]", static_cast<int>(tab)));
            WaitForReplies();
        }
        // ASSERT leaves this helper and not the test that called it, so the failure is recorded
        // while the test goes on.
        ASSERT_EQ(Members().Tab(), tab);
    }

    static GuildMemberList& Members() { return *GuildMemberList::Instance; }

    /// Taps once no request waits, so that the busy overlay does not take the tap.
    void Tap(const std::string& target) {
        // Taps through ui go at once, even when a request is still unanswered; this wait is the
        // whole difference.
        WaitForReplies();
        ui.Tap(target);
    }

    // Serves both the applications and the invitations, which share one kind of row but keep the
    // name in different fields. Hidden rows are included, so a list can be read while another tab
    // shows.
    static std::vector<std::string> Names(const RowList<GuildRequestSlotUI>& rows) {
        std::vector<std::string> names;
        for (const auto& row : rows) {
            names.push_back(row->KindOf() == GuildRequestSlotUI::Request ? row->Info.nickname
                                                                         : row->Invitation._chrNickname);
        }
        return names;
    }
    static std::vector<std::string> ShownMembers() {
        std::vector<std::string> names;
        for (const auto& row : Members().MemberRows()) {
            if (row->IsActive()) names.push_back(row->Info->nickname);
        }
        return names;
    }
    // The result fits MemberRow, since both count the same rows from zero, and is -1 for a name
    // that is not listed. Look it up again after a change of grade or membership, because the rows
    // are sorted anew.
    static int RowOf(std::string_view nickname) {
        const auto& rows = Members().MemberRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].Info->nickname == nickname) return static_cast<int>(i);
        }
        return -1;
    }
    static std::string MemberRow(int index, std::string_view part) {
        return fmt::format("GuildMemberList/Table_Member/Res_GuildMemberSlotUI#{}/{}", index, part);
    }
    // Points into the guild's own list and is null for an unknown name. Copy what you need before
    // the list changes, as the tests do with the character's number before an expulsion.
    static const GuildMemberInfo* Record(std::string_view nickname) {
        for (const GuildMemberInfo& info : Guild::Instance->_guildMemberInfos) {
            if (info.nickname == nickname) return &info;
        }
        return nullptr;
    }
    void TapMenuOf(std::string_view nickname) {
        const int row = RowOf(nickname);
        // Stops here for a name that is not listed; otherwise -1 would go into the path and the
        // tap would fail with a less telling message.
        ASSERT_GE(row, 0) << nickname;
        Tap(MemberRow(row, "Btn_Setting"));
        // A few frames for the menu to open; which of the two menus it is depends on the grades
        // involved.
        game.RunFrames(3);
    }

    /// A second player in the game beside the client, outside any guild, at the joining level.
    ScriptedClient& SecondPlayer() {
        sandbox::Accounts& accounts = game.GetSandbox().GetAccounts();
        bo = &accounts.CreatePlayer(accounts.FindOrCreate("Bo"), 0, 2, "Bo");
        // Set in the sandbox's record before the connection is made, so that Bo enters the game
        // already old enough to join a guild.
        bo->info._chrLevel = 20;
        // The sandbox runs inside the same game loop as the test. The callback keeps that loop
        // turning while the scripted client waits; without it nobody would answer.
        other.emplace(game.GetSandbox().GamePort(), [this] { game.RunFrames(); });
        other->Request(C2S_Connect_GameServer_Send, kProtocolVersion, "Bo", "", bo->uid);
        // Takes the answer to the connection, so that the first Expect of a test deals with guild
        // messages.
        other->Expect(VOSK_MESSAGE(S2C_Connect_GameServer));
        return *other;
    }

    // Owned by the sandbox's accounts and null until SecondPlayer has run. Tests change Bo's level
    // through it and read the guild it ended up in.
    sandbox::Player* bo = nullptr;
    // Empty until SecondPlayer has run, which returns a reference into it. As a member of the
    // derived class it is destroyed before the inherited game that its callback uses.
    std::optional<ScriptedClient> other;
};

// Works on a full guild of 25 to check order, filter and count, then frees one seat to see how a
// newcomer is marked and how the mark goes out.
TEST_F(GuildMembersJourney, AFullMemberListSortsFiltersAndMarksItsNewMembers) {
    Join(2);
    director->FillGuild();
    OpenMembers();
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_MemberList_Recv, 0).size(), 1u);
    // A sub-master sees all four inner tabs; the player's own row leads, then the grades, then the weekly points.
    for (int tab = 0; tab < 4; ++tab) EXPECT_TRUE(Ui::IsShown(fmt::format("GuildMemberList/Toggle_Tab[{}]", tab)));
    ASSERT_EQ(Members().MemberRows().size(), 25u);
    EXPECT_EQ(ui.Text("GuildMemberList/Label_MemberCount"), "25/25");
    EXPECT_EQ(Members().MemberRows()[0].Info->chrUID, me->info._chrUID);
    EXPECT_TRUE(Ui::IsShown(MemberRow(0, "Obj_Select")));
    EXPECT_EQ(Members().MemberRows()[1].Info->nickname, "Wren");
    // Compares neighbours, which is enough to prove the whole order. It starts with rows 1 and 2,
    // because row 0 is the player's own and stands outside the sorting.
    for (size_t i = 2; i < 25; ++i) {
        const GuildMemberInfo& before = *Members().MemberRows()[i - 1].Info;
        const GuildMemberInfo& after = *Members().MemberRows()[i].Info;
        EXPECT_GE(GuildMemberList::SortGuildMember(after, before), 0)
            << before.nickname << " before " << after.nickname;
    }
    const int bramble = RowOf("Bramble");
    EXPECT_EQ(ui.Text(MemberRow(bramble, "Label_Level")),
              fmt::format("{}{}", GetText("Lv."), Record("Bramble")->level));
    EXPECT_EQ(ui.Text(MemberRow(bramble, "Label_Connect")), GetText("Guild_MemberList_Online"));
    EXPECT_EQ(ui.Text(MemberRow(RowOf("Thistle"), "Label_Connect")),
              GetText("Label_LastConnectTime", SystemUtil::TimeString(10'800)));
    // The rows hold the guild's own records.
    EXPECT_EQ(Members().MemberRows()[bramble].Info, Record("Bramble"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-members");

    // Online only hides the others' rows from the kept list; the count keeps them.
    heard.clear();
    Tap("GuildMemberList/Toggle_IsLoginMember");
    game.RunFrames(3);
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_MemberList_Recv, 0).empty());
    // The list still holds 25 rows, and just their visibility differs. Counting rows is therefore
    // no test of the filter; IsActive is.
    EXPECT_EQ(Members().MemberRows().size(), 25u);
    for (const auto& row : Members().MemberRows())
        EXPECT_EQ(row->IsActive(), row->Info->isLogon) << row->Info->nickname;
    EXPECT_EQ(ui.Text("GuildMemberList/Label_MemberCount"), "25/25");
    // Switches the filter off again, so that the rows looked up below are not hidden by it.
    Tap("GuildMemberList/Toggle_IsLoginMember");
    game.RunFrames(3);

    // A member who joins while the window is closed lights the members tab; the list marks its row until the player
    // looks elsewhere.
    Tap("GuildUI/Btn_Close");
    // The guild is full at 25 of 25, so one member is removed from the books to make a seat.
    // Without it the acceptance below could not succeed.
    Oakheart().members.pop_back();
    director->WandererApplies("Pip");
    // Another manager's acceptance is played by calling the sandbox's rule directly, with 0 as
    // success; the client has no part in it and hears of Pip by notice. The long number is Pip's
    // character.
    ASSERT_EQ(sandbox::AcceptJoinRequest(director->world, game.GetSandbox().GetAccounts(), *me, 9'100'001), 0);
    game.RunSeconds(1);
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildMember));
    EXPECT_TRUE(Members().IsRedDotShown(Tab::MemberList));
    OpenMembers();
    EXPECT_TRUE(Ui::IsShown(MemberRow(RowOf("Pip"), "Sprite_RedDot")));
    EXPECT_TRUE(Ui::IsShown("GuildUI/Table_Tab/Toggle_Tab[5]/GuildTableTabRedDots[5]"));
    // Looking at another inner tab counts as having seen the newcomers: the list of marks is
    // emptied, and the dots on the inner tab and on the window go with it.
    Tap("GuildMemberList/Table_Tab/Toggle_Tab[1]");
    game.RunSeconds(1);
    EXPECT_TRUE(Members()._dotList.empty());
    EXPECT_FALSE(Members().IsRedDotShown(Tab::MemberList));
    EXPECT_FALSE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildMember));

    // A notice of nobody changes nothing.
    heard.clear();
    // A newcomer numbered -1 is ignored altogether: no mark is kept and the member list is not
    // asked for again.
    me->Send(S2C_Guild_Join_NewMember_Send, int64_t{-1}, std::string("Nobody"));
    game.RunSeconds(1);
    EXPECT_TRUE(Members()._dotList.empty());
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_MemberList_Recv, 0).empty());
}

// Applications from four sides meet in one list: Bo through a real connection, Pip and Quill
// through the director, and Rook through a typed command. They then leave it in different ways:
// accepted, rejected, withdrawn, and rejected all together.
TEST_F(GuildMembersJourney, ASecondPlayerAppliesAndIsAcceptedAndWanderersComeAndGo) {
    Join(2);
    // With this join type the guild does not take players in at once. Bo's request is answered
    // with 3 and turns up among the applications instead of making Bo a member.
    Oakheart().info.joinType = 1;
    ScriptedClient& client = SecondPlayer();
    client.Request(C2S_Guild_Join_Send, sandbox::kOakheart);
    EXPECT_EQ(client.Expect(VOSK_MESSAGE(S2C_Guild_Join)), std::tuple(int16_t{3}));
    director->WandererApplies("Pip");
    director->WandererApplies("Quill");
    // By hand, a whisper to the townsperson does the same.
    ASSERT_TRUE(sandbox::PlayGuildMemberCommand(director->world, *me, "apply Rook"));
    // A name that belongs to no wanderer is refused, so the list below has four applicants and not
    // five.
    EXPECT_FALSE(sandbox::PlayGuildMemberCommand(director->world, *me, "apply Nobody"));

    OpenMembers(Tab::Request);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_JoinList_Recv, 0).size(), 1u);
    EXPECT_EQ(Names(Members().RequestRows()), (std::vector<std::string>{"Bo", "Pip", "Quill", "Rook"}));
    EXPECT_TRUE(Members().IsRedDotShown(Tab::Request));
    EXPECT_TRUE(Ui::IsShown("GuildMemberList/Toggle_Tab[2]/Sprite_RedDot[2]"));
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildMember));
    // Names the top row and not a person. It is Bo at first, Pip once Bo has been accepted, and
    // Sage near the end of the test.
    const std::string first = "GuildMemberList/Table_Request/Res_GuildRequestSlotUI#0/";
    EXPECT_EQ(ui.Text(first + "Label_Level"), "Lv.20");
    // The shared row shows its buttons by kind: an application offers accept and reject, an
    // invitation offers cancel.
    EXPECT_FALSE(Ui::IsShown(first + "Btn_Cancel"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-member-requests");

    heard.clear();
    // Accepting Bo: its client is told it is a member before the manager hears of it, and the new-member notice brings
    // it into the list.
    Tap(first + "Btn_Accept");
    EXPECT_EQ(std::get<0>(client.Expect(VOSK_MESSAGE(S2C_Guild_JoinNotify))), int16_t{1});
    game.RunSeconds(1);
    // The body is one character number of eight bytes. The expected value comes from Bo's record,
    // so the row tapped has to be the one sent.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_JoinAccept_Recv, C2S_Guild_JoinAccept_Recv, 8),
              std::tuple(bo->info._chrUID));
    EXPECT_EQ(TakeToasts(), GetText("kGuild_JoinAccept_Success"));
    EXPECT_EQ(Names(Members().RequestRows()), (std::vector<std::string>{"Pip", "Quill", "Rook"}));
    // The one list request comes from the notice of the new member; the acceptance itself just
    // removes the application's row.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_MemberList_Recv, 0).size(), 1u);
    ASSERT_NE(Record("Bo"), nullptr);
    EXPECT_EQ(bo->info._guildUID, sandbox::kOakheart);

    // Pip is turned down, Quill withdraws while the tab is hidden, and the rest are turned down at once.
    Tap(first + "Btn_Reject");
    game.RunSeconds(1);
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_JoinReject_Recv, C2S_Guild_JoinReject_Recv, 8),
              std::tuple(int64_t{9'100'001}));
    EXPECT_EQ(TakeToasts(), GetText("kGuild_JoinReject_Success"));
    Tap("GuildMemberList/Table_Tab/Toggle_Tab[1]");
    game.RunSeconds(1);
    director->WandererWithdraws("Quill");
    game.RunSeconds(1);
    EXPECT_EQ(Names(Members().RequestRows()), (std::vector<std::string>{"Rook"}));
    Tap("GuildMemberList/Table_Tab/Toggle_Tab[2]");
    game.RunSeconds(1);
    heard.clear();
    Tap("GuildMemberList/Btn_AllReject");
    game.RunSeconds(1);
    // Rejecting everybody is a single request with -1 in place of a character, not one request for
    // each row.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_JoinReject_Recv, C2S_Guild_JoinReject_Recv, 8),
              std::tuple(int64_t{-1}));
    EXPECT_TRUE(Members().RequestRows().empty());
    EXPECT_FALSE(Members().IsRedDotShown(Tab::Request));
    EXPECT_TRUE(Oakheart().applicants.empty());

    // An application that another guild took meanwhile goes like a success; unknown results change nothing.
    director->WandererApplies("Sage");
    // Leaving the tab and coming back brings the list up to date, so that Sage has a row to tap.
    Tap("GuildMemberList/Table_Tab/Toggle_Tab[3]");
    Tap("GuildMemberList/Table_Tab/Toggle_Tab[2]");
    game.RunSeconds(1);
    ASSERT_EQ(Names(Members().RequestRows()), (std::vector<std::string>{"Sage"}));
    // Puts Sage, whose number this is, straight into Ironwood's books. The client still shows the
    // application, so accepting it runs into the refusal.
    sandbox::FindGuild(director->world, sandbox::kIronwood)->members.push_back({.chrUID = 9'100'004});
    TakeToasts();
    Tap(first + "Btn_Accept");
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_JoinAccept_AlredayOtherGuildJoin"));
    EXPECT_TRUE(Members().RequestRows().empty());
    // Results with no meaning to the client, sent without any request before them. The toast check
    // after the three covers them together: not one may show a text.
    me->Send(S2C_Guild_JoinAccept_Send, int16_t{42}, int64_t{1});
    me->Send(S2C_Guild_MemberBan_Send, int16_t{42});
    me->Send(S2C_Guild_JoinReject_Send, int16_t{42}, int64_t{-1});
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), "");
}

// The opposite direction to applications: the manager asks first and the player answers. It ends
// with Bo as a member, so the changes to Bo's level in between have to be undone.
TEST_F(GuildMembersJourney, TheGuildInvitesASecondPlayerWhoAcceptsAndEachRefusalShowsItsText) {
    Join(2);
    ScriptedClient& client = SecondPlayer();
    OpenMembers(Tab::Invite);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Management_Invite_List_Recv, 0).size(), 1u);
    EXPECT_FALSE(Members().IsRedDotShown(Tab::Invite));

    // One complete invitation: open the prompt, type the name, confirm, and give the sandbox a
    // second to answer. The toast is left for the caller to take.
    const auto invite = [&](const std::string& nickname) {
        Tap("GuildMemberList/Btn_Invite");
        ui.Type("Input_TypeD", nickname);
        Tap("Btn_TypeD_Confirm");
        game.RunSeconds(1);
    };
    invite("Bo");
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_Invite_Recv, C2S_Guild_Invite_Recv, 2 + 2 * 2),
              std::tuple(std::string("Bo")));
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Invite_Result_Success"));
    // A successful invitation makes the client ask for the list again, and that answer brings Bo's
    // row.
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Management_Invite_List_Recv, 0).size(), 1u);
    EXPECT_EQ(Names(Members().InviteRows()), (std::vector<std::string>{"Bo"}));
    EXPECT_TRUE(Members().IsRedDotShown(Tab::Invite));
    EXPECT_TRUE(Ui::IsShown("GuildMemberList/Table_Invite/Res_GuildInviteSlotUI#0/Btn_Cancel"));
    EXPECT_FALSE(Ui::IsShown("GuildMemberList/Table_Invite/Res_GuildInviteSlotUI#0/Btn_Accept"));

    // Each refusal has its own text.
    const std::pair<std::string, std::string_view> refusals[] = {
        {"Bo", "kGuild_Invite_Result_AlreadyInvite"},
        {"Nobody", "kGuild_Invite_Result_NotFoundCharacter"},
        {me->info._nickName, "kGuild_Invite_Result_GuildMember"},
        {"", "kGuild_Invite_Result_NotFoundCharacter"},
    };
    // Every line is refused for its own reason, and none of them may leave a row behind. Bo is in
    // the table because the first invitation still stands.
    for (const auto& [nickname, key] : refusals) {
        invite(nickname);
        EXPECT_EQ(TakeToasts(), GetText(key)) << nickname;
    }
    // Below the joining level Bo cannot be invited, and this is refused before the standing
    // invitation is considered. The level is restored right after, since Bo has to accept further
    // down.
    bo->info._chrLevel = 5;
    invite("Bo");
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_CantInviteUser"));
    bo->info._chrLevel = 20;
    invite("Sage");
    TakeToasts();
    invite("Rook");
    TakeToasts();
    // Sage was invited before Rook but stands after, so the rows are not in the order of sending.
    // With Rook gone, Sage is row 1.
    EXPECT_EQ(Names(Members().InviteRows()), (std::vector<std::string>{"Bo", "Rook", "Sage"}));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-member-invitations");

    // Rook declines while the tab shows; the manager withdraws Sage's invitation.
    director->WandererAnswersInvitation("Rook", false);
    game.RunSeconds(1);
    EXPECT_EQ(Names(Members().InviteRows()), (std::vector<std::string>{"Bo", "Sage"}));
    heard.clear();
    Tap("GuildMemberList/Table_Invite/Res_GuildInviteSlotUI#1/Btn_Cancel");
    game.RunSeconds(1);
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_Invite_Cancel_Recv, C2S_Guild_Invite_Cancel_Recv, 8),
              std::tuple(int64_t{9'100'004}));
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Invite_Cancel_Result_Success"));
    EXPECT_EQ(Names(Members().InviteRows()), (std::vector<std::string>{"Bo"}));
    // Cancelling removes the row on the client's side without fetching the list, unlike sending an
    // invitation.
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_Management_Invite_List_Recv, 0).empty());

    // Bo accepts: the join notice reaches it, and the guild hears of its new member.
    client.Request(C2S_Guild_Invite_Accept_Send, sandbox::kOakheart);
    EXPECT_EQ(std::get<0>(client.Expect(VOSK_MESSAGE(S2C_Guild_JoinNotify))), int16_t{1});
    EXPECT_EQ(client.Expect(VOSK_MESSAGE(S2C_Guild_Invite_Accept)), std::tuple(uint8_t{0}));
    game.RunSeconds(1);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_MemberList_Recv, 0).size(), 1u);
    EXPECT_NE(Record("Bo"), nullptr);
    // Bo is marked as new exactly once, even though the notice and the fetched list both deal with
    // the same character.
    EXPECT_EQ(std::ranges::count(Members()._dotList, bo->info._chrUID), 1);
}

// Takes the master's powers in rising order: appoint, meet the limit of sub-masters, demote,
// expel, and give the mastership away. The last step has to come last, because afterwards the
// player no longer has these powers.
TEST_F(GuildMembersJourney, TheMasterPromotesDemotesExpelsAndPassesTheMastership) {
    Join(3);
    OpenMembers();
    // A normal member may be appointed, expelled or demoted; friends and whispers are not offered to a manager.
    TapMenuOf("Rowan");
    ASSERT_TRUE(Ui::IsShown("OptionGuildMemberManagement"));
    EXPECT_EQ(ui.Text("OptionGuildMemberManagement/SL_ChangeSubMaster"), GetText("Btn_Guild_SubMasterAppoint"));
    // Reads the state of a button in the manager's menu, which has to be open already, since the
    // result of the search is used unchecked.
    const auto enabled = [](std::string_view button) {
        return Ui::Find(fmt::format("OptionGuildMemberManagement/{}", button))->Get<Button>()->IsEnabled();
    };
    EXPECT_TRUE(enabled("Button_ChangeSubMaster"));
    EXPECT_TRUE(enabled("Button_Ban"));
    EXPECT_TRUE(enabled("Button_Degrade"));
    EXPECT_FALSE(enabled("Button_Whisper"));
    EXPECT_EQ(ui.LayoutFaults("OptionGuildMemberManagement"), "");
    TakePictures(game, "guild-member-menu");
    heard.clear();
    Tap("OptionGuildMemberManagement/Button_ChangeSubMaster");
    EXPECT_EQ(ui.Text("Lab_TypeB_Contents"), GetText("ChangeGuildSubMasterQuestion", "Rowan"));
    Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    const int64_t rowan = Record("Rowan")->chrUID;
    // The body is the character number with eight bytes and the new grade with two, hence 10.
    // Grade 2 is a sub-master; the demotion further down sends 0, which is probation.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_ChangeMemberType_Recv, C2S_Guild_ChangeMemberType_Recv, 10),
              std::tuple(rowan, int16_t{2}));
    EXPECT_EQ(TakeToasts(), GetText("kGuild_ChangeMemberTypeResult_SubMaster", "Rowan"));
    // The guild's record changed, and the row moved up with its grade without a new list.
    EXPECT_EQ(Record("Rowan")->memberType, kGuildSubMaster);
    // The player's own row stays at 0 and the grades follow, so the promotion lifts Rowan to index
    // 2. The client sorts anew by itself.
    EXPECT_EQ(RowOf("Rowan"), 2);
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_MemberList_Recv, 0).empty());

    // A sub-master is dismissed, not expelled.
    TapMenuOf("Rowan");
    EXPECT_EQ(ui.Text("OptionGuildMemberManagement/SL_ChangeSubMaster"), GetText("Btn_Guild_SubMasterFire"));
    EXPECT_FALSE(enabled("Button_Ban"));
    Tap("OptionGuildMemberManagement/Btn_Close");

    // Level 3 holds three sub-masters: Bramble, Rowan and one more.
    TapMenuOf("Hazel");
    Tap("OptionGuildMemberManagement/Button_ChangeSubMaster");
    Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    // Hazel takes the third and last place. Her toast is dropped, so that the next one taken is
    // the refusal for Sorrel.
    TakeToasts();
    TapMenuOf("Sorrel");
    Tap("OptionGuildMemberManagement/Button_ChangeSubMaster");
    Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_ChangeMemberTypeResult_MaxSubMaster", 3));
    // A refused promotion has to leave the client's record as it was.
    EXPECT_EQ(Record("Sorrel")->memberType, kGuildNormalMember);

    // Demote Sorrel to probation, then expel it.
    heard.clear();
    TapMenuOf("Sorrel");
    Tap("OptionGuildMemberManagement/Button_Degrade");
    EXPECT_EQ(ui.Text("Lab_TypeB_Contents"), GetText("ChangeGuildInternMemberQuestion", "Sorrel"));
    Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    // Copied while the record exists. After the expulsion Record finds nobody, but the number is
    // still needed to check the request and the sandbox's books.
    const int64_t sorrel = Record("Sorrel")->chrUID;
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_ChangeMemberType_Recv, C2S_Guild_ChangeMemberType_Recv, 10),
              std::tuple(sorrel, int16_t{0}));
    EXPECT_EQ(TakeToasts(), GetText("kGuild_ChangeMemberTypeResult_InternMember", "Sorrel"));
    EXPECT_EQ(Record("Sorrel")->memberType, kGuildProbationMember);
    TapMenuOf("Sorrel");
    EXPECT_EQ(ui.Text("OptionGuildMemberManagement/SL_ChangeSubMaster"), GetText("Btn_Guild_MemberPromotion"));
    // Probation is the lowest grade, so there is nothing left to demote to; expelling stays
    // possible.
    EXPECT_FALSE(enabled("Button_Degrade"));
    Tap("OptionGuildMemberManagement/Button_Ban");
    EXPECT_EQ(ui.Text("Lab_TypeB_Contents"), GetText("GuildMemberBanQuestion", "Sorrel"));
    Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_MemberBan_Recv, C2S_Guild_MemberBan_Recv, 8), std::tuple(sorrel));
    EXPECT_EQ(TakeToasts(), GetText("kGuild_MemberBanResult_Success", "Sorrel"));
    EXPECT_EQ(Record("Sorrel"), nullptr);
    EXPECT_EQ(RowOf("Sorrel"), -1);
    // The member has to be gone from three places: the client's records, its rows, and the
    // sandbox's guild.
    EXPECT_EQ(sandbox::MemberOf(Oakheart(), sorrel), nullptr);

    // The master's own menu cannot leave, but passes the mastership through the picker, which leaves the player out.
    Tap(MemberRow(0, "Btn_Setting"));
    game.RunFrames(3);
    ASSERT_TRUE(Ui::IsShown("OptionGuildMemberNormal"));
    // In the player's own menu this button is the one for leaving the guild, whatever its name
    // says, and it is disabled for a master.
    EXPECT_FALSE(Ui::Find("OptionGuildMemberNormal/Button_AddFriend")->Get<Button>()->IsEnabled());
    Tap("OptionGuildMemberNormal/Button_ChangeGuildMaster");
    game.RunFrames(3);
    GuildDividePopup& picker = *GuildDividePopup::Instance;
    ASSERT_TRUE(picker.IsActive());
    EXPECT_EQ(picker.Rows().size(), Members().MemberRows().size() - 1);
    for (const auto& row : picker.Rows()) EXPECT_NE(row->Info.chrUID, me->info._chrUID);
    // Confirming without a choice shows a hint and keeps the picker open, so the player can still
    // choose.
    Tap("GuildDividePopup/Btn_Confirm");
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Guild_MasterChangeMemberChoice"));
    EXPECT_TRUE(picker.IsActive());
    // The picker has its own rows without the player, so an index from the member list would not
    // fit. The name is searched among the picker's rows instead.
    int thistle = -1;
    for (size_t i = 0; i < picker.Rows().size(); ++i) {
        if (picker.Rows()[i].Info.nickname == "Thistle") thistle = static_cast<int>(i);
    }
    Tap(fmt::format("GuildDividePopup/Table_List/Res_SlotDivideGuildMemberPopup#{}/Btn_Pick", thistle));
    EXPECT_EQ(ui.Text("GuildDividePopup/Label_DivideCount"), GetText("GuildChangeMasterQuestion", "Thistle"));
    // The question is longer than the prompt and takes a smaller size; the points are set larger than their caption.
    const auto fontSize = [](const std::string& path) { return Ui::Find(path)->Get<Label>()->FontSize(); };
    EXPECT_EQ(fontSize("GuildDividePopup/Label_DivideCount"), 16);
    const std::string thistleRow =
        fmt::format("GuildDividePopup/Table_List/Res_SlotDivideGuildMemberPopup#{}", thistle);
    EXPECT_EQ(fontSize(thistleRow + "/SL_DivideValue"), 20);
    EXPECT_EQ(fontSize(thistleRow + "/Label_DivideValue"), 25);
    EXPECT_EQ(ui.LayoutFaults("GuildDividePopup"), "");
    TakePictures(game, "guild-master-picker");
    Tap("GuildDividePopup/Btn_Confirm");
    EXPECT_EQ(ui.Text("Lab_TypeB_Contents"), GetText("GuildChangeMasterQuestion2", "Thistle"));
    Tap("Btn_TypeB_Confirm");
    // Longer than elsewhere, because the window has to open again and fetch its summary after the
    // change is answered.
    game.RunSeconds(2);
    // Here -1 means that nobody is chosen, so the next opening of the picker starts without a
    // leftover choice.
    EXPECT_EQ(picker.iNowSelectNumber, -1);
    const int64_t thistleUID = Record("Thistle")->chrUID;
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_ChangeMaster_Recv, C2S_Guild_ChangeMaster_Recv, 8),
              std::tuple(thistleUID));
    // Both sides are checked in the sandbox: the new master has grade 3, and the former one drops
    // to 1, a normal member, not to sub-master.
    EXPECT_EQ(sandbox::MemberOf(Oakheart(), thistleUID)->grade, 3);
    EXPECT_EQ(sandbox::MemberOf(Oakheart(), me->info._chrUID)->grade, 1);
    // The former master's window opens again on its summary, which tells it its new grade.
    EXPECT_TRUE(GuildUI::Instance->IsActive());
    EXPECT_EQ(GuildUI::Instance->CurrentTab(), GuildUI::kGuildTab_Info);
    EXPECT_EQ(Guild::Instance->_memberType, kGuildNormalMember);
}

// The question of a new master stands lower than other questions until it is answered either way, and with the
// members tab gone the confirmation asks nothing.
TEST_F(GuildMembersJourney, TheMastershipQuestionMovesItsTextAndNeedsTheMembersTab) {
    Join(3);
    OpenMembers();
    GuildDividePopup& picker = *GuildDividePopup::Instance;
    PopupMessageNormal& popup = *PopupMessageNormal::Instance;
    // Opens the picker from the player's own row and chooses its first member. It runs twice,
    // since a cancelled question clears the choice; its ASSERTs leave the lambda and not the test.
    const auto pick = [&] {
        Tap(MemberRow(0, "Btn_Setting"));
        game.RunFrames(3);
        Tap("OptionGuildMemberNormal/Button_ChangeGuildMaster");
        game.RunFrames(3);
        ASSERT_TRUE(picker.IsActive());
        Tap("GuildDividePopup/Table_List/Res_SlotDivideGuildMemberPopup#0/Btn_Pick");
        ASSERT_EQ(picker.iNowSelectNumber, 0);
    };
    pick();
    Tap("GuildDividePopup/Btn_Confirm");
    game.RunFrames(2);
    ASSERT_TRUE(Ui::IsShown("Lab_TypeB_Contents"));
    // The pop-up is shared with other questions, so the shift is a state that must be taken back
    // when this question ends.
    EXPECT_EQ(popup.ContentsLabelShift(), Vec3(0, -27, 0));
    // Still the question's own text; the pop-up keeps the label while it is closed.
    SceneObject& text = *Ui::Find("Lab_TypeB_Contents");
    // Measured while the text is lowered by 27. After the cancel it has to stand 27 higher, which
    // shows that the label itself moved and not just the stored shift.
    const float lowered = text.LocalPosition().y;
    Tap("Btn_TypeB_Cancel");
    game.RunFrames(2);
    EXPECT_EQ(picker.iNowSelectNumber, -1);
    EXPECT_EQ(popup.ContentsLabelShift(), Vec3(0));
    EXPECT_FLOAT_EQ(text.LocalPosition().y, lowered + 27);
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_ChangeMaster_Recv, 8).empty());

    pick();
    // Holds a reference to the tab, so that the object stays alive while Instance is empty and can
    // be put back afterwards.
    const Ref<GuildMemberList> members = GuildMemberList::Instance;
    GuildMemberList::Instance = nullptr;
    Tap("GuildDividePopup/Btn_Confirm");
    // Put back before the frames below run, since the rest of the tab's code and this test reach
    // it through Instance.
    GuildMemberList::Instance = members;
    game.RunFrames(2);
    // The confirmation reports one error, which is expected here and taken from the log. No
    // question follows, the picker closes, and the text's shift is back at zero.
    EXPECT_EQ(TakeErrors("Error Occur : Member Change"), 1);
    EXPECT_FALSE(Ui::IsShown("Lab_TypeB_Contents"));
    EXPECT_FALSE(picker.IsActive());
    EXPECT_EQ(popup.ContentsLabelShift(), Vec3(0));
}

// The view of a plain member, who can edit one thing, the own comment. The rest of the test is
// about what others do to that member: promotion, demotion, mastership and expulsion.
TEST_F(GuildMembersJourney, AMemberEditsItsCommentAndSeesOthersAndHearsItsGradeChange) {
    Join(1);
    OpenMembers();
    // Another member's comment only shows; the whisper is offered to a member who does not manage.
    const int tansy = RowOf("Tansy");
    Tap(MemberRow(tansy, "Btn_Message"));
    game.RunFrames(3);
    ASSERT_TRUE(Ui::IsShown("GuildMemberPopupMessage"));
    // The hint stands for the right to edit. It is absent on another member's comment and present
    // on the own one below.
    EXPECT_FALSE(Ui::IsShown("GuildMemberPopupMessage/Sprite_EditHint"));
    Tap("GuildMemberPopupMessage/Btn_Close");
    TapMenuOf("Tansy");
    ASSERT_TRUE(Ui::IsShown("OptionGuildMemberNormal"));
    EXPECT_TRUE(Ui::Find("OptionGuildMemberNormal/Button_Whisper")->Get<Button>()->IsEnabled());
    EXPECT_FALSE(Ui::Find("OptionGuildMemberNormal/Button_ChangeGuildMaster")->Get<Button>()->IsEnabled());
    EXPECT_EQ(ui.LayoutFaults("OptionGuildMemberNormal"), "");
    Tap("OptionGuildMemberNormal/Btn_Close");

    // The own comment is trimmed; unchanged, it sends nothing.
    Tap(MemberRow(0, "Btn_Message"));
    game.RunFrames(3);
    EXPECT_TRUE(Ui::IsShown("GuildMemberPopupMessage/Sprite_EditHint"));
    EXPECT_EQ(ui.LayoutFaults("GuildMemberPopupMessage"), "");
    TakePictures(game, "guild-member-comment");
    ui.Type("GuildMemberPopupMessage/Input_Message", "  Hi there  ");
    Tap("GuildMemberPopupMessage/Btn_Confirm");
    game.RunSeconds(1);
    // The spaces at both ends are cut before sending, so "Hi there" is left with eight characters:
    // 2 + 2 * 8 = 18 bytes.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_ChangeMessage_Recv, C2S_Guild_ChangeMessage_Recv, 2 + 2 * 8),
              std::tuple(std::string("Hi there")));
    EXPECT_EQ(TakeToasts(), GetText("kGuild_ChangeMessage_Success"));
    EXPECT_EQ(Members().GetMySlot()->Info->message, "Hi there");
    EXPECT_EQ(sandbox::MemberOf(Oakheart(), me->info._chrUID)->message, "Hi there");
    Tap(MemberRow(0, "Btn_Message"));
    game.RunFrames(3);
    EXPECT_EQ(ui.Text("GuildMemberPopupMessage/Input_Message"), "Hi there");
    // With its last space cut this equals the stored comment, so confirming it sends no request.
    ui.Type("GuildMemberPopupMessage/Input_Message", "Hi there ");
    Tap("GuildMemberPopupMessage/Btn_Confirm");
    game.RunSeconds(1);
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_Guild_ChangeMessage_Recv, 0).empty());

    // The own row's menu leads to the same comment.
    Tap(MemberRow(0, "Btn_Setting"));
    game.RunFrames(3);
    EXPECT_TRUE(Ui::Find("OptionGuildMemberNormal/Button_AddFriend")->Get<Button>()->IsEnabled());
    // In the own row's menu this button opens the comment. In the menu of another member, further
    // down, the same button starts a whisper.
    Tap("OptionGuildMemberNormal/Button_Whisper");
    game.RunFrames(3);
    ASSERT_TRUE(Ui::IsShown("GuildMemberPopupMessage/Sprite_EditHint"));
    Tap("GuildMemberPopupMessage/Btn_Close");

    // Promoted while the tab shows: the own row is marked at once and the grade is stored.
    director->GuildSetsGrade(2);
    game.RunSeconds(1);
    EXPECT_TRUE(Ui::IsShown(MemberRow(0, "Sprite_RedDot")));
    EXPECT_TRUE(Members().IsRedDotShown(Tab::MemberList));
    // With the tab on screen the row is marked directly and nothing is kept for later. The same
    // change with the window closed, further down, does go into this list.
    EXPECT_TRUE(Members()._dotList.empty());
    // The keys end in the character's number, so several characters on one device keep their
    // grades and guilds apart.
    const std::string gradeKey = fmt::format("Guild_MemberType{}", me->info._chrUID);
    EXPECT_EQ(Settings::GetInt(gradeKey), 2);
    EXPECT_EQ(Settings::GetString(fmt::format("Guild_uid{}", me->info._chrUID)), std::to_string(sandbox::kOakheart));

    // The grade itself follows with the next information; an unknown result shows nothing and changes nobody.
    EXPECT_EQ(Guild::Instance->_memberType, kGuildNormalMember);
    me->Send(S2C_Guild_ChangeMemberType_Send, int16_t{6});
    // It names the player as the new master, but result 9 is not a success, so the grade must not
    // change. The same message with result 0 makes the player master further down.
    me->Send(S2C_Guild_ChangeMaster_Send, int16_t{9}, me->info._chrUID);
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_EQ(Guild::Instance->_memberType, kGuildNormalMember);

    // A whisper to another member closes the window and opens the chat at that name.
    TapMenuOf("Tansy");
    Tap("OptionGuildMemberNormal/Button_Whisper");
    // The chat takes the place of the guild window, so the window has to be closed by the time the
    // name is checked.
    game.RunFrames(3);
    EXPECT_FALSE(GuildUI::Instance->IsActive());
    ASSERT_TRUE(Ui::IsShown("ChattingUI"));
    EXPECT_EQ(ui.Text("ChattingUI/Input_WhisperNick"), "Tansy");
    // With the window closed, a grade change waits in the marks for the next list.
    director->GuildSetsGrade(1);
    game.RunSeconds(1);
    // No row can be marked now, so the character's number is kept, and the window's dot tells the
    // player that something changed.
    EXPECT_EQ(Members()._dotList, std::vector<int64_t>{me->info._chrUID});
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildMember));

    // Named the new master, the player takes the grade at once and stores it.
    me->Send(S2C_Guild_ChangeMaster_Send, int16_t{0}, me->info._chrUID);
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_ChangeMasterResult_Success"));
    // This result is stored at once, unlike the grade changes above, which wait for the next
    // information.
    EXPECT_EQ(Guild::Instance->_memberType, kGuildMaster);
    EXPECT_EQ(Settings::GetInt(gradeKey), 3);
    sandbox::MemberOf(Oakheart(), me->info._chrUID)->grade = 1;

    // Expelled, the player is out of the guild.
    director->GuildExpels();
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("Guild_BanNotify"));
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, -1);
}

// Leaving from the own row's menu goes as the management tab's leave does, and the sandbox lets the player go.
TEST_F(GuildMembersJourney, AMemberLeavesFromItsOwnRowAndTheMasterCannot) {
    Join(3);
    OpenMembers();
    Tap(MemberRow(0, "Btn_Setting"));
    game.RunFrames(3);
    ASSERT_TRUE(Ui::IsShown("OptionGuildMemberNormal"));
    EXPECT_EQ(ui.Text("OptionGuildMemberNormal/SL_AddFriend"), GetText("Btn_Guild_ExitGuild"));
    EXPECT_FALSE(Ui::Find("OptionGuildMemberNormal/Button_AddFriend")->Get<Button>()->IsEnabled());
    Tap("OptionGuildMemberNormal/Btn_Close");
    GuildUI::Instance->OnClick_BtnClose();
    game.RunFrames(3);

    // The master passes the grade on in the sandbox's books and is a member again with the next information.
    sandbox::MemberOf(Oakheart(), me->info._chrUID)->grade = 1;
    Guild::Instance->_memberType = kGuildNormalMember;
    OpenMembers();
    Guild::Instance->_memberType = kGuildNormalMember;
    Tap(MemberRow(0, "Btn_Setting"));
    game.RunFrames(3);
    ASSERT_TRUE(Ui::Find("OptionGuildMemberNormal/Button_AddFriend")->Get<Button>()->IsEnabled());
    heard.clear();
    Tap("OptionGuildMemberNormal/Button_AddFriend");
    game.RunFrames(3);
    // The menu gives way to the question. Nothing is sent until that is confirmed.
    EXPECT_FALSE(Ui::IsShown("OptionGuildMemberNormal"));
    EXPECT_EQ(ui.Text("PopupMessageNormal/Lab_Title"), GetText("SL_GuildLeave"));
    Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(Heard(PacketType::protocol_C2S_Guild_Leave_Recv, 0).size(), 1u);
    EXPECT_EQ(TakeToasts(), GetText("kGuild_Leave_Success"));
    // Leaving has to show on both sides: the sandbox no longer lists the member, the client's
    // guild number is -1, and the window is back on the tabs of a player without a guild.
    EXPECT_EQ(sandbox::MemberOf(Oakheart(), me->info._chrUID), nullptr);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, -1);
    EXPECT_EQ(GuildUI::Instance->CurrentTab(), GuildUI::kGuildTab_Recommend);
}

// The client receives a whole category at once and pages through it locally, so turning a page is
// a matter of showing other rows.
TEST_F(GuildMembersJourney, TheHistoryPagesTwentyFiveEntriesAPage) {
    Join(1);
    OpenMembers(Tab::History);
    // Ruby donations come first: 30 of the sample's 40 entries make two pages.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_History_List_Recv, C2S_Guild_History_List_Recv, 1),
              std::tuple(uint8_t{2}));
    // Counts the rows of the current page. The rows of the other pages exist too but are inactive.
    const auto shown = [] {
        return std::ranges::count_if(Members().HistoryRows(), [](const auto& row) { return row->IsActive(); });
    };
    ASSERT_EQ(Members().HistoryRows().size(), 30u);
    // The count follows entries / 25 + 1 in whole numbers: 30 entries give 2 pages, 10 give 1,
    // none gives 1, and exactly 25 give 2.
    EXPECT_EQ(Members().PageCount(), 2);
    EXPECT_EQ(shown(), 25);
    EXPECT_FALSE(Ui::IsShown("GuildMemberList/SB_PrevButton"));
    EXPECT_TRUE(Ui::IsShown("GuildMemberList/SB_NextButton"));
    EXPECT_EQ(ui.Text("GuildMemberList/Table_History/Res_GuildHistorySlotUI#0/Label_Action"),
              GetText("Guild_ActiveHistory_DiaDonation"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-member-history");
    Tap("GuildMemberList/SB_NextButton");
    game.RunFrames(3);
    EXPECT_EQ(Members().Page(), 2);
    // The second page holds what is left of the 30 after 25.
    EXPECT_EQ(shown(), 5);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Collection_LastPage"));
    EXPECT_FALSE(Ui::IsShown("GuildMemberList/SB_NextButton"));
    Tap("GuildMemberList/SB_PrevButton");
    game.RunFrames(3);
    EXPECT_EQ(Members().Page(), 1);
    EXPECT_FALSE(Ui::IsShown("GuildMemberList/SB_PrevButton"));

    // Exactly 25 packages give a second page, which is empty; an empty category hides both buttons.
    const auto choose = [&](int category) {
        Tap(fmt::format("GuildMemberList/Obj_HistoryType[{}]/Btn_Category", category));
        game.RunSeconds(1);
    };
    choose(2);
    EXPECT_EQ(TakeToasts(), GetText("Guild_ActiveHistory_NoHistory"));
    EXPECT_EQ(Members().PageCount(), 1);
    EXPECT_FALSE(Ui::IsShown("GuildMemberList/SB_PrevButton"));
    EXPECT_FALSE(Ui::IsShown("GuildMemberList/SB_NextButton"));
    // Written straight into the sandbox's history, so the category has to be chosen again before
    // the client sees them.
    for (int i = 0; i < 25; ++i) Oakheart().history.push_back({._actionType = 0, ._chrNickname = "Wren"});
    choose(2);
    EXPECT_EQ(Members().PageCount(), 2);
    EXPECT_EQ(shown(), 25);
    Tap("GuildMemberList/SB_NextButton");
    game.RunFrames(3);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Collection_LastPage"));
    // The handler is called directly, because the button is hidden on the last page. The page has
    // to stay at 2 and not run past the end.
    Members().OnClick_PageNext();
    EXPECT_EQ(Members().Page(), 2);
    // Gold donations: one page, whose next button shows and does nothing.
    choose(1);
    EXPECT_EQ(Members().HistoryRows().size(), 10u);
    EXPECT_EQ(Members().PageCount(), 1);
    EXPECT_TRUE(Ui::IsShown("GuildMemberList/SB_NextButton"));
    Tap("GuildMemberList/SB_NextButton");
    EXPECT_EQ(Members().Page(), 1);
    // The category stays chosen for the next opening.
    heard.clear();
    // Leaves the history and returns to it, which makes the client ask again; the type sent shows
    // which category it remembered.
    Tap("GuildMemberList/Table_Tab/Toggle_Tab[0]");
    Tap("GuildMemberList/Table_Tab/Toggle_Tab[1]");
    game.RunSeconds(1);
    EXPECT_EQ(Sent(PacketType::protocol_C2S_Guild_History_List_Recv, C2S_Guild_History_List_Recv, 1),
              std::tuple(uint8_t{1}));
}

// Sends results to the client that it never asked for, to reach refusals that would be hard to
// bring about through play.
TEST_F(GuildMembersJourney, EachRefusalShowsItsOwnText) {
    Join(2);
    // The position in this array is the number in the first column of the table below, so new
    // entries belong at the end. The last reply carries its result in one byte, hence the cast.
    const std::function<void(int16_t)> replies[] = {
        [&](int16_t code) { me->Send(S2C_Guild_ChangeMemberType_Send, code); },
        [&](int16_t code) { me->Send(S2C_Guild_MemberBan_Send, code); },
        [&](int16_t code) { me->Send(S2C_Guild_ChangeMaster_Send, code, int64_t{1}); },
        [&](int16_t code) { me->Send(S2C_Guild_JoinAccept_Send, code, int64_t{1}); },
        [&](int16_t code) { me->Send(S2C_Guild_JoinReject_Send, code, int64_t{1}); },
        [&](int16_t code) { me->Send(S2C_Guild_Invite_Cancel_Send, static_cast<uint8_t>(code), int64_t{1}); },
    };
    // An empty text means that the client has to stay silent for that result. For example {0, 7,
    // ""} sends result 7 for a grade change and expects no toast.
    const struct {
        int reply;
        int16_t code;
        std::string text;
    } cases[] = {
        {0, 2, GetText("kGuild_ChangeMemberTypeResult_MaxSubMaster", 3)},
        {0, 3, GetText("CantRequstProgress_NotGuildMaster")},
        {0, 4, GetText("NotFoundGuild")},
        {0, 5, GetText("kGuild_ChangeMemberTypeResult_NotGuildMember")},
        {0, 11, GetText("Msg_SiegeRull_ActionDeny")},
        {0, 7, ""},
        {1, 1, GetText("CantRequstProgress_NotGuildMaster")},
        {1, 2, GetText("NotFoundGuild")},
        {1, 3, GetText("kGuild_MemberBanResult_NotFoundGuild")},
        {1, 4, GetText("kGuild_MemberBanResult_NotNormalMember")},
        {1, 6, GetText("Msg_SiegeRull_ActionDeny")},
        {1, 5, ""},
        {2, 1, GetText("CantRequstProgress_NotGuildMaster")},
        {2, 3, GetText("NoticeMessage_Guild_MasterChangeMemberNoExist")},
        {2, 4, GetText("Msg_SiegeRull_ActionDeny")},
        {3, 1, GetText("kGuild_JoinReject_NotGuildMaster")},
        {3, 4, GetText("kGuild_JoinAccept_MaxMember")},
        {3, 5, GetText("kGuild_JoinAccept_GuildJoinInterval")},
        {3, 6, GetText("Msg_SiegeRull_ActionDeny")},
        {4, 1, GetText("CantRequstProgress_NotGuildMaster")},
        {4, 2, GetText("NotFoundGuild")},
        {5, 1, GetText("kGuild_Invite_Cancel_Result_NotGuildManager")},
        {5, 2, ""},
    };
    // Taken before the first reply and compared after the last, because a refusal may show a text
    // but must not touch the member list or the player's grade.
    const size_t members = Guild::Instance->_guildMemberInfos.size();
    for (const auto& [reply, code, text] : cases) {
        replies[reply](code);
        // The toasts are taken after every case, so one that comes too late would be blamed on the
        // next pair of reply and code.
        game.RunFrames(3);
        EXPECT_EQ(TakeToasts(), text) << reply << " " << code;
    }
    EXPECT_EQ(Guild::Instance->_guildMemberInfos.size(), members);
    EXPECT_EQ(Guild::Instance->_memberType, kGuildSubMaster);
}

// An invitation from Ironwood waits before the window is first opened. Its dot has to appear on
// tab 3, which lists such requests, and not on tab 0, where the window opens.
TEST_F(GuildMembersJourney, TheRequestDotOfAPlayerOutsideAGuildShowsOnItsOwnTab) {
    director->GuildInvites("Ironwood");
    if (!Ui::IsShown("Obj_ExtendMenu/Btn_Guild")) Tap("Btn_ExtendMenu");
    Tap("Obj_ExtendMenu/Btn_Guild");
    WaitForReplies();
    ASSERT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildRequestPresent));
    EXPECT_TRUE(Ui::IsShown("GuildUI/Table_Tab/Toggle_Tab[3]/GuildTableTabRedDots[3]"));
    EXPECT_FALSE(Ui::IsShown("GuildUI/Table_Tab/Toggle_Tab[0]/GuildTableTabRedDots[0]"));
    // Dots and tabs are numbered separately, so the window needs this mapping to light the right
    // tab. It is checked for one tab of an outsider and one of a member.
    EXPECT_EQ(GuildUI::TabOfRedDot(GuildUI::kGuildRequestPresent), GuildUI::kGuildTab_RequestPresent);
    EXPECT_EQ(GuildUI::TabOfRedDot(GuildUI::kGuildMember), GuildUI::kGuildTab_Member);
}

}  // namespace
}  // namespace vosk::test
