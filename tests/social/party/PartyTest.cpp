/*
 * Feeds party messages from a scripted server to the client and checks the panel, the settings
 * window, the pop-ups and the chat. ReceiveParty brings in a whole party, further pushes change
 * it, and Rows and ListedNames read the result from the panel and from the model. The two differ
 * on purpose: the model lists everyone including the player, while the panel gives rows to the
 * others only. Choices in the windows send requests, but the loot rule and the lead change in the
 * model when the server's message comes, so a test has to push that message itself.
 */
#include "combat/buffs/BuffIconUI.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "social/party/PartySettingUI.h"
#include "social/party/PartySlotUI.h"
#include "social/party/PartyUI.h"
#include "tests/network/NetworkFixture.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/SettingUI.h"
#include "widgets/Sprite.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// kMe is the player in these tests. kDee ends up outside the party: cut off as the fifth record in
// the first test, and a stranger to the party in the others that use her.
constexpr int64_t kMe = 7, kAnn = 21, kBo = 22, kCy = 23, kDee = 24, kPartyUID = 1'000'000'001;

// The maximum HP is 100, so the hp given here is also the percentage that a row shows.
PartyMemberInfo Member(int64_t uid, std::string name, int32_t hp = 80) {
    return {
        ._chrUID = uid, ._chrTID = 1, ._hp = hp, ._maxHp = 100, ._mp = 5, ._maxMp = 10, ._nickname = std::move(name)};
}

// Starts each test in the game with the party tab open and no party yet.
class PartyTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        EnterGame();
        // The panel tells the player from the other members by this uid, so it is set before the
        // first party list arrives.
        MyCharacterInfo::Instance->_characterInfo._chrUID = kMe;
        CharacterSelectUI::Instance->SetActive(false);
        // The party panel is the HUD's third tab.
        MainUI::Instance->Show();
        MainUI::Instance->ChangeRightMenu(MainUI::Toggle_Party);
        game.RunFrames();
    }

    static PartyUI& Party() { return *PartyUI::Instance; }
    // Inside this class the plain name Party means the function above, so the model's type has to
    // be written with its namespace.
    static vosk::Party& Model() { return *vosk::Party::Instance; }

    // The server pushes the list without being asked, and it replaces the party that was there.
    // The frame afterwards lets the client handle the message and redraw the rows.
    void ReceiveParty(int64_t master, const std::vector<PartyMemberInfo>& members, uint8_t rule = 0) {
        gameServer.Push(S2C_Party_Info_Send, kPartyUID, master, rule, members);
        game.RunFrames();
    }

    // Names come in the order of the model, which is the order the server sent.
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const auto& member : Model().memberInfoList) names.push_back(member->_nickname);
        return names;
    }

    /// The names on the shown full-size rows, each after its number, or "*" for the master.
    static std::string Rows() {
        // A hidden row adds nothing and the others keep their numbers, so gaps can be seen. With
        // Ann leading, Bo and Cy give "*Ann 2Bo 3Cy "; had Ann left as a plain member, it would be
        // "2Bo 3Cy ". Every entry ends with a space.
        std::string rows;
        for (int i = 0; i < 3; ++i) {
            const std::string row = fmt::format("PartyUI/_slots[{}]", i);
            if (!Ui::IsShown(row)) continue;
            const bool isMaster = Ui::IsShown(row + "/Sprite_Master");
            rows += fmt::format("{}{} ", isMaster ? "*" : Ui::Text(row + "/Label_SlotNumber"),
                                Ui::Text(row + "/Label_Nickname"));
        }
        return rows;
    }

    std::string TakeToasts() {
        const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        // The 65 frames let the toast go away, so that the next call does not read it again. When
        // no toast is shown, no frames pass.
        if (!text.empty()) game.RunFrames(65);
        return text;
    }
};

TEST_F(PartyTest, TheListGivesEveryOtherMemberARowAndTheQueriesFollowIt) {
    EXPECT_TRUE(Ui::IsShown("PartyUI/Btn_CreateParty"));
    EXPECT_FALSE(Ui::IsShown("PartyUI/Obj_Btn_PartyLeave"));
    EXPECT_EQ(ui.LayoutFaults(Party()), "");

    // Only four records are read, and the player has no row.
    ReceiveParty(kAnn,
                 {Member(kMe, "Me"), Member(kAnn, "Ann"), Member(kBo, "Bo"), Member(kCy, "Cy"), Member(kDee, "Dee")});
    EXPECT_EQ(Model()._partyUID, kPartyUID);
    // Five records were sent, and Dee, the fifth, is dropped. Of the four kept, the player gets no
    // row, which leaves three.
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Me", "Ann", "Bo", "Cy"}));
    EXPECT_EQ(Rows(), "*Ann 2Bo 3Cy ");
    EXPECT_FALSE(Ui::IsShown("PartyUI/Btn_CreateParty"));
    EXPECT_FALSE(Ui::IsShown("PartyUI/Btn_InviteParty"));
    EXPECT_EQ(Ui::Text("PartyUI/Obj_Btn_PartyLeave"), "Leave");
    EXPECT_FALSE(Ui::IsShown("PartyUI/_slots[0]/Btn_Leave"));

    EXPECT_TRUE(Party().IsPartyMember(kBo));
    EXPECT_FALSE(Party().IsPartyMember(kDee));
    // The player does not count as a member here, and IsContainParty says no as well while Ann
    // leads. For the master it says yes, and so it does for the player in the party they lead
    // further down.
    EXPECT_FALSE(Party().IsPartyMember(kMe));
    EXPECT_FALSE(Party().IsContainParty(kMe));
    EXPECT_TRUE(Party().IsContainParty(kAnn));

    // The rows and the list share each record.
    gameServer.Push(S2C_Party_HpMpUpdate_Send, kBo, 7, 1000, 3, 10);
    game.RunFrames();
    EXPECT_EQ(Party().GetPartyMemberInfoLite(kBo), Model().memberInfoList[2].get());
    EXPECT_EQ(Model().memberInfoList[2]->_hp, 7);
    // The small rows are hidden by default here, so their parent is switched on before the label
    // is read. Bo has 7 of 1000 HP, which is 0.7% and shows as 1%.
    Party().Object().Find("Obj_PartyListReduce")->SetActive(true);
    EXPECT_EQ(Ui::Text("PartyUI/_slotsReduce[1]/Label_Hp_Reduce"), "1%");

    // Led by the player, the party offers the free row to an invitation, and the remove buttons.
    ReceiveParty(kMe, {Member(kMe, "Me"), Member(kAnn, "Ann"), Member(kBo, "Bo")});
    // Two rows are taken and the third is free. The player leads, so Ann has the number 1 in place
    // of the star.
    EXPECT_EQ(Rows(), "1Ann 2Bo ");
    EXPECT_TRUE(Party().IsContainParty(kMe));
    EXPECT_TRUE(Ui::IsShown("PartyUI/Btn_InviteParty"));
    EXPECT_EQ(Ui::Text("PartyUI/Obj_Btn_PartyLeave"), "Disband");
    EXPECT_TRUE(Ui::IsShown("PartyUI/_slots[0]/Btn_Leave"));
    EXPECT_EQ(ui.LayoutFaults(Party()), "");
    SavePicture("PartyUI");
}

TEST_F(PartyTest, HpShowsAsWholePercentNeverBelowOne) {
    // The percentage is cut, not rounded: 15 of 1000 is 1.5% and gives 1, and 999 of 1000 gives
    // 99, so 100 means full health. Results below 1 are raised to 1, and a maximum of 0 gives 1
    // too, with no division by zero.
    const std::vector<std::tuple<int, int, int>> cases = {{0, 500, 1},     {7, 1000, 1},      {15, 1000, 1},
                                                          {999, 1000, 99}, {1000, 1000, 100}, {5, 0, 1}};
    for (const auto& [hp, maxHp, shown] : cases)
        EXPECT_EQ(PartySlotUI::HpPercent(hp, maxHp), shown) << hp << "/" << maxHp;
}

TEST_F(PartyTest, LeavingAndRemovalTakeTheMemberOutOfRowsAndList) {
    ReceiveParty(kMe, {Member(kMe, "Me"), Member(kAnn, "Ann"), Member(kBo, "Bo"), Member(kCy, "Cy")});
    gameServer.Push(S2C_Party_Leave_Send, kAnn);
    game.RunFrames();
    EXPECT_EQ(TakeToasts(), "Ann left the party.");
    // Ann's row is emptied and the others stay where they were, while the list in the model closes
    // up.
    EXPECT_EQ(Rows(), "2Bo 3Cy ");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Me", "Bo", "Cy"}));
    EXPECT_TRUE(Ui::IsShown("PartyUI/Btn_InviteParty"));

    // The first value is the result and the second the member. With 0 Bo is taken out; with 1
    // below, Cy stays and just the toast tells of the refusal.
    gameServer.Push(S2C_Party_Ban_Send, 0, kBo);
    game.RunFrames();
    EXPECT_EQ(TakeToasts(), "Bo was removed from the party.");
    EXPECT_EQ(Rows(), "3Cy ");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Me", "Cy"}));
    EXPECT_FALSE(Party().CheckPartyMember(kBo));

    gameServer.Push(S2C_Party_Ban_Send, 1, kCy);
    game.RunFrames();
    EXPECT_EQ(TakeToasts(), "Only the party leader may remove members.");
    EXPECT_EQ(Rows(), "3Cy ");

    // The master's leaving ends the party, whoever else remains.
    ReceiveParty(kAnn, {Member(kAnn, "Ann"), Member(kMe, "Me"), Member(kBo, "Bo")});
    // Ann is both a member and the master here. The same message that took out one row above now
    // clears the whole party, although Bo is still in it.
    gameServer.Push(S2C_Party_Leave_Send, kAnn);
    game.RunFrames();
    EXPECT_EQ(TakeToasts(), "Your party has been disbanded.");
    EXPECT_EQ(Model()._partyUID, -1);
    EXPECT_FALSE(Party().IsContainParty(kAnn));
    EXPECT_EQ(Rows(), "");
    EXPECT_TRUE(Ui::IsShown("PartyUI/Btn_CreateParty"));

    ReceiveParty(kAnn, {Member(kAnn, "Ann"), Member(kMe, "Me")});
    // A removal that names the player also ends the party on this client, and the list is emptied
    // with it.
    gameServer.Push(S2C_Party_Ban_Send, 0, kMe);
    game.RunFrames();
    EXPECT_EQ(Model()._partyUID, -1);
    EXPECT_TRUE(Model().memberInfoList.empty());
    EXPECT_TRUE(Ui::IsShown("PartyUI/Btn_CreateParty"));
    EXPECT_FALSE(Ui::IsShown("PartyUI/Obj_Btn_PartyLeave"));
    EXPECT_FALSE(Ui::IsShown("PartyUI/Obj_Btn_partySetting"));
}

TEST_F(PartyTest, OnlyAnAcceptedChangeMovesTheLeadWhileTheLootRuleAlwaysFollows) {
    ReceiveParty(kMe, {Member(kMe, "Me"), Member(kAnn, "Ann")});
    // Result 1 is a refusal, so the lead stays with the player although the message names Ann.
    gameServer.Push(S2C_Party_Change_PartyMaster_Send, 1, kAnn);
    game.RunFrames();
    EXPECT_EQ(Model()._masterUID, kMe);
    EXPECT_EQ(Rows(), "1Ann ");

    gameServer.Push(S2C_Party_Change_PartyMaster_Send, 0, kAnn);
    game.RunFrames();
    EXPECT_EQ(Model()._masterUID, kAnn);
    EXPECT_EQ(Rows(), "*Ann ");
    EXPECT_FALSE(Ui::IsShown("PartyUI/Btn_InviteParty"));
    EXPECT_EQ(Ui::Text("PartyUI/Obj_Btn_PartyLeave"), "Leave");

    // The result is 1 again, but here it does not hold the change back: rule 2 is taken over.
    gameServer.Push(S2C_Party_Change_ItemGetType_Send, 1, 2);
    game.RunFrames();
    EXPECT_EQ(Model()._itemGetType, PartyUI::ItemGetType::Order);
}

TEST_F(PartyTest, AMembersLootIsToldInTheChatByTheRuleWithTheirNameWithoutMarkup) {
    // The name carries a colour and a link tag. Printed as it is, it could colour the chat line or
    // put a link in it.
    ReceiveParty(kMe, {Member(kMe, "Me"), Member(kAnn, "[ff0000][url=E]Ann")}, 1);
    // Chat lines are counted against this start, because the chat may already hold some.
    const size_t before = ChattingUI::Instance->Lines().size();
    gameServer.Push(S2C_Party_Member_ItemGet_Send, 1, kAnn, 10101, 1);
    game.RunFrames();
    ASSERT_EQ(ChattingUI::Instance->Lines().size(), before + 1);
    const std::string line = ChattingUI::Instance->Lines().back().text;
    EXPECT_NE(line.find("Ann won the roll for"), std::string::npos) << line;
    EXPECT_EQ(line.find("url"), std::string::npos) << line;
    EXPECT_EQ(line.find("ff0000"), std::string::npos) << line;

    // Loot of someone outside the party, or under the free-for-all rule, says nothing.
    gameServer.Push(S2C_Party_Member_ItemGet_Send, 1, kDee, 10101, 1);
    gameServer.Push(S2C_Party_Change_ItemGetType_Send, 0, 0);
    // The frame makes sure that the rule is 0 before the next loot message comes. Of the three
    // messages in this test just the first may add a line.
    game.RunFrames();
    gameServer.Push(S2C_Party_Member_ItemGet_Send, 0, kAnn, 10101, 1);
    game.RunFrames();
    EXPECT_EQ(ChattingUI::Instance->Lines().size(), before + 1);
}

TEST_F(PartyTest, AnInvitationIsAnsweredAndARefusalKeepsThePartyThePlayerIsIn) {
    ReceiveParty(kAnn, {Member(kAnn, "Ann"), Member(kMe, "Me")});
    gameServer.Push(S2C_Party_RecvInvite_Send, 555, 0, "Bo");
    game.RunFrames();
    // The member list makes way while the invitation is open and comes back once it is refused.
    EXPECT_FALSE(Ui::IsShown("PartyUI/Obj_PartyList"));
    ASSERT_TRUE(IsPopupOpen());
    EXPECT_TRUE(PopupShows("Bo invites you to join their party."));
    EXPECT_EQ(ui.LayoutFaults("PopupMessageNormal"), "");
    SavePicture("PartyInvitation");

    // Letting it lapse refuses, as the button does.
    game.RunSeconds(61);
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Party_AnswerInvite)), std::tuple(int64_t{555}, false));
    EXPECT_EQ(TakeToasts(), "You declined the invitation.");
    EXPECT_EQ(Model()._partyUID, kPartyUID);
    EXPECT_EQ(Rows(), "*Ann ");
    EXPECT_TRUE(Ui::IsShown("PartyUI/Obj_PartyList"));

    // The settings may refuse every invitation without asking.
    SettingUI::Instance->CharacterSettingInfo().partyInviteAgreeType = 2;
    gameServer.Push(S2C_Party_RecvInvite_Send, 556, 0, "Bo");
    game.RunFrames();
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Party_AnswerInvite)), std::tuple(int64_t{556}, false));
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_EQ(Rows(), "*Ann ");
    EXPECT_TRUE(Ui::IsShown("PartyUI/Obj_PartyList"));

    // The inviter's name brings no markup into the chat's yellow line.
    SettingUI::Instance->CharacterSettingInfo().partyInviteAgreeType = 0;
    gameServer.Push(S2C_Party_RecvInvite_Send, 557, 0, "[url=Eve][u]Bo[/u][/url][-][ff0000]");
    game.RunFrames();
    // The colour tags that remain belong to the line itself. Everything that came with the name is
    // gone, including the unclosed [ff0000] that would have coloured the text after it.
    EXPECT_EQ(ChattingUI::Instance->Lines().back().text, "[ffff00]Bo has invited you to a party.[-]");
    EXPECT_TRUE(PopupShows("Bo invites you to join their party."));
    ui.TapText("Join");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Party_AnswerInvite)), std::tuple(int64_t{557}, true));
    // The server has sent no list for party 557 yet, so it is the acceptance itself that drops
    // Ann's party and clears the rows.
    EXPECT_EQ(Model()._partyUID, -1);
    EXPECT_EQ(Rows(), "");
}

TEST_F(PartyTest, TheButtonsAskBeforeTheySend) {
    ui.Tap("PartyUI/Btn_CreateParty");
    ASSERT_TRUE(PopupShows("Form a new party and lead it?"));
    ui.Tap("Btn_TypeB_Confirm");
    // The request appears after the confirmation. The pop-up was checked before it, so the tap on
    // the button alone opens the question.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Party_Create)), std::tuple(uint8_t{0}));
    gameServer.Push(S2C_Party_Create_Send, 0);
    game.RunFrames();
    EXPECT_EQ(TakeToasts(), "Your party is formed.");

    // The answer to the creation brings a toast and no members. The party itself has to come as a
    // list before the player can invite.
    ReceiveParty(kMe, {Member(kMe, "Me")});
    ui.Tap("PartyUI/Btn_InviteParty");
    // Confirming with an empty field brings a toast, and no request is left waiting.
    ui.Tap("Btn_TypeD_Confirm");
    EXPECT_EQ(TakeToasts(), "Please enter a name.");
    EXPECT_EQ(gameServer.Pending(), std::vector<std::string>{});

    ui.Tap("PartyUI/Btn_InviteParty");
    ui.Type("Input_TypeD", "Bo");
    ui.Tap("Btn_TypeD_Confirm");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Party_Invite)), std::tuple(std::string("Bo")));
    // The result code picks the toast: 8 is the answer for someone who already has a party.
    gameServer.Push(S2C_Party_Invite_Send, 8);
    game.RunFrames();
    EXPECT_EQ(TakeToasts(), "That character is already in a party.");

    ui.Tap("PartyUI/Obj_Btn_PartyLeave");
    // The question speaks of disbanding because the player leads; the same button reads "Leave"
    // for a member.
    ASSERT_TRUE(PopupShows("Disband your party? Every member will leave it."));
    ui.Tap("Btn_TypeB_Confirm");
    // Takes the request without answering it, so the model below shows the state before the server
    // has spoken.
    gameServer.Expect(VOSK_MESSAGE(C2S_Party_Leave));
    // Only the server's notice ends the party.
    EXPECT_EQ(Model()._partyUID, kPartyUID);
}

TEST_F(PartyTest, TheMasterSavesANewMasterAndALootRuleAndEachChoiceCanBeTakenBack) {
    ReceiveParty(kMe, {Member(kMe, "Me"), Member(kAnn, "Ann"), Member(kBo, "Bo")});
    ui.Tap("PartyUI/Obj_Btn_partySetting");
    ASSERT_TRUE(Ui::IsShown("PartySettingUI"));
    EXPECT_EQ(Ui::Text("PartySettingUI/SL_Btn_Save"), "Save");
    // The candidates for the lead are the members other than the current master, in list order.
    // With two of them, the third place stays hidden.
    EXPECT_EQ(Ui::Text("PartySettingUI/Btn_PartyMember1"), "Ann");
    EXPECT_EQ(Ui::Text("PartySettingUI/Btn_PartyMember2"), "Bo");
    EXPECT_FALSE(Ui::IsShown("PartySettingUI/Obj_PartyMember[2]"));
    // Three members: the row for three.
    EXPECT_EQ(Ui::Text("PartySettingUI/Label_PartyBuff"), "10%");
    EXPECT_TRUE(Ui::IsShown("PartySettingUI/Obj_ItemGetSelect[0]"));
    EXPECT_EQ(Ui::Text("PartySettingUI/Btn_ItemRandom"), "Random");
    EXPECT_EQ(ui.LayoutFaults("PartySettingUI"), "");
    SavePicture("PartySettingUI");

    // Nothing chosen, nothing changed: nothing goes and nothing is told.
    ui.Tap("PartySettingUI/Btn_Save");
    EXPECT_FALSE(Ui::IsShown("PartySettingUI"));
    EXPECT_EQ(gameServer.Pending(), std::vector<std::string>{});
    EXPECT_EQ(TakeToasts(), "");

    // The same member twice is no choice; the rule alone goes.
    ui.Tap("PartyUI/Obj_Btn_partySetting");
    ui.Tap("PartySettingUI/Btn_PartyMember2");
    EXPECT_TRUE(Ui::IsShown("PartySettingUI/Obj_PartyMemberSelect[1]"));
    // A second tap on the marked member takes the mark away, so saving below sends no change of
    // master.
    ui.Tap("PartySettingUI/Btn_PartyMember2");
    EXPECT_FALSE(Ui::IsShown("PartySettingUI/Obj_PartyMemberSelect[1]"));
    ui.Tap("PartySettingUI/Btn_ItemOrder");
    // The loot rules exclude each other: choosing one moves the mark from the old rule to the new
    // one.
    EXPECT_FALSE(Ui::IsShown("PartySettingUI/Obj_ItemGetSelect[0]"));
    EXPECT_TRUE(Ui::IsShown("PartySettingUI/Obj_ItemGetSelect[2]"));
    ui.Tap("PartySettingUI/Btn_Save");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Party_Change_ItemGetType)), std::tuple(uint8_t{2}));
    EXPECT_EQ(gameServer.Pending(), std::vector<std::string>{});
    EXPECT_EQ(TakeToasts(), "The party settings have been changed.");
    // Only the answer changes the rule; the next opening starts from it.
    EXPECT_EQ(Model()._itemGetType, PartyUI::ItemGetType::Contribution);
    gameServer.Push(S2C_Party_Change_ItemGetType_Send, 0, 2);
    game.RunFrames();

    ui.Tap("PartyUI/Obj_Btn_partySetting");
    // The window starts from the rule the server confirmed. The member chosen before is not
    // remembered, so each opening begins without a new master.
    EXPECT_TRUE(Ui::IsShown("PartySettingUI/Obj_ItemGetSelect[2]"));
    EXPECT_FALSE(Ui::IsShown("PartySettingUI/Obj_PartyMemberSelect[1]"));
    ui.Tap("PartySettingUI/Btn_PartyMember2");
    ui.Tap("PartySettingUI/Btn_ItemRandom");
    ui.Tap("PartySettingUI/Btn_Save");
    // Two changes give two requests, the loot rule first and the lead second, but a single toast.
    // Neither has been answered, so the model still has the player as master.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Party_Change_ItemGetType)), std::tuple(uint8_t{1}));
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Party_Change_PartyMaster)), std::tuple(kBo));
    EXPECT_EQ(TakeToasts(), "The party settings have been changed.");
    EXPECT_FALSE(Ui::IsShown("PartySettingUI"));
    EXPECT_EQ(Model()._masterUID, kMe);

    // A member's leaving closes the window.
    ui.Tap("PartyUI/Obj_Btn_partySetting");
    // The window lists the members who could take the lead, so a change of the party while it is
    // open could leave an outdated choice.
    gameServer.Push(S2C_Party_Leave_Send, kAnn);
    game.RunFrames();
    EXPECT_FALSE(Ui::IsShown("PartySettingUI"));
}

TEST_F(PartyTest, AMemberSeesTheSettingsButChangesNothingAndAPartyOfOneHasNoBonus) {
    ReceiveParty(kAnn, {Member(kAnn, "Ann"), Member(kMe, "Me")}, 1);
    ui.Tap("PartyUI/Obj_Btn_partySetting");
    EXPECT_EQ(Ui::Text("PartySettingUI/SL_Btn_Save"), "OK");
    // The member list leaves the master out and keeps the player.
    EXPECT_EQ(Ui::Text("PartySettingUI/Btn_PartyMember1"), "Me");
    EXPECT_EQ(Ui::Text("PartySettingUI/Label_PartyBuff"), "5%");
    EXPECT_TRUE(Ui::IsShown("PartySettingUI/Obj_ItemGetSelect[1]"));
    // The taps of a member are ignored: the marks stay as the server's rule 1 set them, and
    // SelectedLeader keeps -1, which stands for no choice.
    ui.Tap("PartySettingUI/Btn_PartyMember1");
    ui.Tap("PartySettingUI/Btn_ItemOrder");
    EXPECT_FALSE(Ui::IsShown("PartySettingUI/Obj_PartyMemberSelect[0]"));
    EXPECT_TRUE(Ui::IsShown("PartySettingUI/Obj_ItemGetSelect[1]"));
    EXPECT_EQ(PartySettingUI::Instance->SelectedLeader(), -1);
    ui.Tap("PartySettingUI/Btn_Save");
    EXPECT_FALSE(Ui::IsShown("PartySettingUI"));
    EXPECT_EQ(gameServer.Pending(), std::vector<std::string>{});
    EXPECT_EQ(TakeToasts(), "");

    // The loot rules are explained in the large pop-up.
    ui.Tap("PartyUI/Obj_Btn_partySetting");
    ui.Tap("PartySettingUI/Btn_SettingGuide");
    ASSERT_TRUE(Ui::IsShown("PopupMessageLarge"));
    EXPECT_NE(Ui::Text("PopupMessageLarge").find("Random: a random member"), std::string::npos);
    // Closes the explanation, which is still open, before the next part shows the settings again.
    PopupMessageLarge::Instance->Hide();

    gameServer.Push(S2C_Party_Info_Send, kPartyUID, kMe, uint8_t{0}, std::vector{Member(kMe, "Me")});
    game.RunFrames();
    PartySettingUI::Instance->Show();
    // The bonus grows with the party: 0% alone, 5% for two and 10% for three.
    EXPECT_EQ(Ui::Text("PartySettingUI/Label_PartyBuff"), "0%");
    // The player is the master and the sole member, so no candidate is left to list.
    EXPECT_FALSE(Ui::IsShown("PartySettingUI/Obj_PartyMember[0]"));
}

TEST_F(PartyTest, AMembersBuffsShowUpToTheLimitThenOneIconForTheRest) {
    ReceiveParty(kMe, {Member(kMe, "Me"), Member(kAnn, "Ann"), Member(kBo, "Bo")});
    std::vector<BuffInfo> buffs;
    // Nine buffs are more than either kind of row can show, which brings up the icon for the rest.
    for (const int32_t id : {1, 2, 3, 100201, 100202, 100203, 100204, 100401, 200201}) buffs.push_back({id, 60});
    gameServer.Push(S2C_Party_Member_Buff_Send, kBo, buffs);
    game.RunFrames();
    // Writes one character for each icon in the table: "-" for a hidden one, "+" for the one that
    // stands for the rest and "o" for a plain one.
    const auto shown = [](std::string_view row) {
        std::string faces;
        const SceneObject* table = Ui::Find(fmt::format("PartyUI/{}/MainSlot_BuffTable", row));
        for (const SceneObject* child : table->Children()) {
            const BuffIconUI* icon = child->Get<BuffIconUI>();
            faces += !child->IsActive() ? '-' : icon->IsExtendFace() ? '+' : 'o';
        }
        return faces;
    };
    // The row shows six, the seventh stands for the rest.
    EXPECT_EQ(shown("_slots[1]"), "oooooo+--");
    EXPECT_EQ(shown("_slots[0]"), "");
    EXPECT_EQ(ui.LayoutFaults(Party()), "");
    SavePicture("PartyBuffs");

    // The icons stay through another drawing of the same member, and a new list replaces them.
    gameServer.Push(S2C_Party_HpMpUpdate_Send, kBo, 0, 0, 0, 0);
    game.RunFrames();
    EXPECT_EQ(shown("_slots[1]"), "oooooo+--");
    // A member without a maximum HP shows an empty bar.
    EXPECT_EQ(Ui::Find("PartyUI/_slots[1]/Sprite_Hp")->Get<Sprite>()->FillAmount(), 0);
    gameServer.Push(S2C_Party_Member_Buff_Send, kBo, std::vector<BuffInfo>{{2, -1}});
    // Dee is not in the party, so her list must not show in any row. The single "o" below is Bo's
    // new list, with no hidden icons left from the old one.
    gameServer.Push(S2C_Party_Member_Buff_Send, kDee, buffs);
    game.RunFrames();
    EXPECT_EQ(shown("_slots[1]"), "o");

    // The folded panel's rows show two rows of icons, the fourth standing for the rest.
    Party().Object().Find("Obj_PartyListReduce")->SetActive(true);
    gameServer.Push(S2C_Party_Member_Buff_Send, kAnn, buffs);
    game.RunFrames();
    std::string reduced;
    for (const SceneObject* child : Ui::Find("PartyUI/_slotsReduce[0]/IconTable_Buff")->Children()) {
        reduced += !child->IsActive() ? '-' : child->Get<BuffIconUI>()->IsExtendFace() ? '+' : 'o';
    }
    // Again there are nine icons, but here three are plain, the fourth stands for the rest and
    // five are hidden.
    EXPECT_EQ(reduced, "ooo+-----");
    EXPECT_EQ(ui.LayoutFaults(Party()), "");
    SavePicture("PartyBuffsReduced");

    // Another member in the row drops the icons of the one before.
    ReceiveParty(kMe, {Member(kMe, "Me"), Member(kCy, "Cy"), Member(kBo, "Bo")});
    EXPECT_EQ(shown("_slots[0]"), "");
}

// Ann is in the party list but has no character in this client's world, so the tap finds nobody to
// target and a toast tells the player why.
TEST_F(PartyTest, TappingAMemberOutOfSightSaysSo) {
    ReceiveParty(kMe, {Member(kMe, "Me"), Member(kAnn, "Ann")});
    ui.Tap("PartyUI/_slots[0]");
    EXPECT_EQ(TakeToasts(), "That member is out of sight.");
}

}  // namespace
}  // namespace vosk::test
