/*
 * Plays the way from the title through sign-in, server selection and character selection or
 * creation into the world, checking the screen, the pop-ups and the messages sent at each stop.
 * The FrontEnd tests script the server by hand: Expect takes a message the client has sent, and
 * Push answers it under the same sequence number, so a test decides when an answer comes and what
 * it says. Whatever a test did not take stays in Pending, which is how it shows that nothing was
 * sent. The FrontEndQueue tests run against the sandbox instead, where sign-ins wait their turn in
 * game time.
 */
#include "maps/worldmap/WorldMapTable.h"
#include "network/ConnectUI.h"
#include "platform/Settings.h"
#include "quests/steps/QuestProgressUI.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/LoginMainUI.h"
#include "ui/frontend/NickNameMakeUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "wire/ConnectionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using enum PacketType;
using Names = std::vector<std::string>;

class FrontEnd : public ScriptedGameTest {
protected:
    // Asks first whether the window is on show, so a text left in a hidden pop-up does not count.
    // The text may be any part of the window, whose title and button labels are read along with
    // it.
    static bool PopupSays(std::string_view text) {
        return Ui::IsShown("PopupMessageNormal") && Ui::Text("PopupMessageNormal").find(text) != std::string::npos;
    }
    static TopInfoUI::State Screen() { return TopInfoUI::Instance->CurrentStaet(); }

    /// Taps the enter button and answers the game server's connection with `result`.
    void EnterWith(int16_t result) {
        ui.Tap("Button_ConnectGameServer");
        // The answer has to carry the sequence number of this very request to be matched with it.
        const int32_t request = server.Expect(protocol_C2S_Connect_GameServer_Send).GetSequenceNumber();
        server.Push(Encode(S2C_Connect_GameServer_Send, result, 0), request);
        game.RunSeconds(0.5);
    }
};

TEST_F(FrontEnd, ARefusedEntrySaysWhyAndReturnsToServerSelectionForOneNewLogin) {
    // Table keys, or fixed texts.
    const std::pair<int16_t, std::string> refusals[] = {{3, "kCreateCharacter_InvalidAccess"},
                                                        {4, "이미 접속중인 아이디 입니다."},
                                                        {9, "로그인에 실패했습니다."},
                                                        {42, "kCreateCharacter_InvalidAccess"}};
    // Each round logs in anew from the server selection where the last refusal left the client, so
    // a refusal that failed to go back there would break the next round too. Result 42 shares its
    // text with result 3.
    for (const auto& [result, text] : refusals) {
        LogIn({ListEntry()});
        // LogIn has dealt with the one login; a second one from the same tap would still be
        // pending here.
        EXPECT_EQ(server.Pending(), Names{}) << "one tap, one login";
        EXPECT_FALSE(CharacterSelectUI::Instance->IsBlocking()) << result;
        EnterWith(result);
        // Entries beginning with "k" are looked up in the text table, and the others are compared
        // as they stand.
        EXPECT_TRUE(PopupSays(text.starts_with("k") ? GetText(text) : text)) << result;
        EXPECT_EQ(Screen(), TopInfoUI::kServerSelectUI) << result;
        // The pop-up has to be closed before the next round can tap what lies beneath it.
        ui.Tap("Btn_TypeA_Confirm");
    }
}

/// Two spinners at one place would turn out of step, and one over the hero would hide him.
TEST_F(FrontEnd, ConnectingAndWaitingShowOneSpinner) {
    // Counts across the whole scene rather than in one window, since the two spinners would belong
    // to different windows. Sprites under a hidden parent are left out by the hierarchy check, and
    // each match adds 1 to the count.
    const auto spinners = [] {
        int count = 0;
        for (const SceneObject* root : SceneObject::Roots()) {
            for (const Sprite* sprite : root->GetAllInChildren<Sprite>())
                count += sprite->IsActiveInHierarchy() && sprite->SpriteName() == "Spinner";
        }
        return count;
    };
    ReachTitle();
    ui.Tap("Btn_Start");
    // As while a slow connection is being made: server selection shows the busy overlay too.
    ConnectUI::Instance->Show();
    game.RunFrames();
    EXPECT_TRUE(WaitUI::Instance->IsActive());
    EXPECT_EQ(spinners(), 1);
    // With the busy overlay gone the count must still be 1. Dropping the connecting overlay's
    // spinner for good, instead of just while both are up, would give 0.
    WaitUI::Hide();
    game.RunFrames();
    EXPECT_EQ(spinners(), 1) << "the connecting overlay's own";
    ConnectUI::Instance->Hide();

    // The login has been left unanswered until now, which kept the client connecting while the
    // overlays were counted. Serve answers it here, frame by frame, until the enter button
    // appears.
    ASSERT_TRUE(game.RunUntil([&] {
        Serve();
        return Ui::IsShown("Button_ConnectGameServer");
    }));
    game.RunSeconds(0.6);
    ui.Tap("Button_ConnectGameServer");
    EXPECT_TRUE(WaitUI::Instance->IsActive());
    EXPECT_EQ(spinners(), 1) << "the entry banner's";
    // Third combination: the entry banner is already turning a spinner when the connecting overlay
    // joins it.
    ConnectUI::Instance->Show();
    game.RunFrames();
    EXPECT_EQ(spinners(), 1);
}

TEST_F(FrontEnd, AMapWithoutARowSaysSoAndLeavesTheTitleUsable) {
    // Map 9999 has no row in the map table. It is set before the login so that the entry runs into
    // it.
    me._mapNum = 9999;
    LogIn({ListEntry()});
    ui.Tap("Button_ConnectGameServer");
    // Serves requests for up to 900 frames and stops at the first pop-up. If none comes the loop
    // just ends, and the check after it fails.
    for (int frame = 0; frame < 900 && !Ui::IsShown("PopupMessageNormal"); ++frame) {
        Serve();
        game.RunFrames();
    }
    EXPECT_TRUE(PopupSays(GetText("Msg_MapUnavailable")));
    EXPECT_EQ(Screen(), TopInfoUI::kServerSelectUI);
    ui.Tap("Btn_TypeA_Confirm");
    // Requests left over from the broken entry are dropped, so that the second login does not find
    // them in its way.
    server.ClearPending();
    LogIn({ListEntry()});
    EXPECT_EQ(Screen(), TopInfoUI::kCharacterSelectUI);
    // From character selection the back key leads one screen back and not out of the game.
    TopInfoUI::Instance->PressEscKey();
    game.RunFrames(2);
    EXPECT_EQ(Screen(), TopInfoUI::kServerSelectUI);
}

TEST_F(FrontEnd, AStoredServerThatIsGoneGivesWayToTheFirstOpenOneUnderTheVersionLabel) {
    // Adds to the start-up hook without losing the one the fixture installed: the capture moves
    // the old hook out before the assignment replaces it, and the new hook calls it first. The
    // setting is written last, so nothing the earlier hook does can override it, and still before
    // the scene reads it.
    game.beforeScene = [earlier = std::move(game.beforeScene)] {
        earlier();
        Settings::SetInt("LastLoginServer", 99);
    };
    ReachTitle();
    // No server has the stored number 99, so the first open one is offered.
    EXPECT_EQ(Ui::Text("Label_BtnSelectServerName"), "Dawnvale");
    EXPECT_EQ(Ui::Text("Label_ServerVersion"), "App:1.0.0");
}

TEST_F(FrontEnd, TheEntryAsksForEverythingInItsOrderAndWaitsForTheAnswers) {
    EnterWorld();
    // Pings are sent by the clock and may fall anywhere between the requests, so they are taken
    // out before the order is compared.
    std::erase(served, "C2S_Ping");
    // Cuts out the stretch from the first inventory request up to and including the first skill
    // list request; the + 1 keeps that last one. What was asked before or after it does not matter
    // here.
    const Names entry(std::ranges::find(served, "C2S_ItemInven"), std::ranges::find(served, "C2S_Skill_List") + 1);
    // Outside a guild and at the joining level, the character's record asks for its invitations and applications.
    EXPECT_EQ(entry, (Names{"C2S_ItemInven", "C2S_CharacterInfo", "C2S_Guild_Invite_List", "C2S_Guild_JoinRequestList",
                            "C2S_CharacterStatsInfo", "C2S_Item_Collection_Info", "C2S_QuestInfo",
                            "C2S_ScenarioQuestInfo", "C2S_Mission_List", "C2S_Achievement_List", "C2S_Guild_Info",
                            "C2S_MagicDollInven", "C2S_MagicDollTempInven", "C2S_TransformCard_Inven",
                            "C2S_TransformCard_TempInven", "C2S_MagicDoll_Collection_Info",
                            "C2S_TransformCard_Collection_Info", "C2S_Siege_Info", "C2S_Skill_List"}));
    EXPECT_EQ(Screen(), TopInfoUI::kMainUI);
}

TEST_F(FrontEnd, TheAccountTabFitsOnceInTheWorld) {
    EnterWorld();
    // The quest window may have opened on entry, and it would otherwise be in the picture.
    if (QuestProgressUI::Instance->IsActive()) QuestProgressUI::Instance->Hide();
    SettingUI::Instance->OpenSettingUIShortCut(3, 0);
    game.RunFrames();
    EXPECT_EQ(Ui::Text("SL_CharacterName"), "Aldric");
    // The account is not being withdrawn, so leaving is offered and cancelling is not.
    EXPECT_TRUE(Ui::IsShown("Btn_Leave"));
    EXPECT_FALSE(Ui::IsShown("Btn_CancelLeave"));
    EXPECT_EQ(ui.LayoutFaults("SettingUI"), "");
    SavePicture("settings-account");
}

TEST_F(FrontEnd, ACharacterWhoseDeletionRanOutIsGoneForGood) {
    LightUserCharacterInfo leaving = ListEntry();
    // Two seconds remain. Until they are over the character can be restored but not played.
    leaving._deleteWaitSeconds = 2;
    LogIn({leaving});
    EXPECT_FALSE(Ui::IsShown("Button_ConnectGameServer"));
    EXPECT_TRUE(Ui::IsShown("Button_DeleteCancel"));
    EXPECT_EQ(ui.LayoutFaults("CharacterSelectUI"), "");
    SavePicture("character-deleting");

    // Three seconds outlast the two, with no message from the server in between: the client itself
    // has to notice that the time is up, take away all three buttons and show the slot as empty.
    game.RunSeconds(3);
    EXPECT_FALSE(Ui::IsShown("Button_ConnectGameServer"));
    EXPECT_FALSE(Ui::IsShown("Button_DeleteCancel"));
    EXPECT_FALSE(Ui::IsShown("Button_Delete"));
    EXPECT_EQ(Ui::Text("_slots[0]/Label_Nicknmae"), GetText("CreateCharacterEmpty"));
    // The slot is really free, not just blank: tapping it opens character creation.
    ui.Tap("_slots[0]");
    game.RunSeconds(0.5);
    EXPECT_EQ(Screen(), TopInfoUI::kCreateCharacterUI);
}

TEST_F(FrontEnd, CancellingAWithdrawalNamesTheAccountThatSignedIn) {
    ReachTitle();
    ui.Tap("Btn_Start");
    const int32_t login = server.Expect(protocol_C2S_Connect_LoginServer_Send).GetSequenceNumber();
    // Result 4 brings up a pop-up whose confirm button asks the server to cancel the withdrawal.
    server.Push(Encode(S2C_Connect_LoginServer_Send, 4, "", 0, {}, {}, 0, 0), login);
    game.RunFrames(3);
    ui.Tap("Btn_TypeA_Confirm");
    const auto [id] = server.Expect(VOSK_MESSAGE(C2S_UnregistCancel));
    // Two empty names would be equal as well, so the comparison below means something only if this
    // one is filled.
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(id, ServerSelectUI::Instance->TempID());
}

TEST_F(FrontEnd, EachCreationResultShowsItsTextAndTheBackKeyLeadsToTheTitle) {
    const std::pair<int16_t, const char*> results[] = {{1, "kCreateCharacter_AlreadyMakeNickName"},
                                                       {3, "kCreateCharacter_SlangNickName"},
                                                       {4, "kCreateCharacter_CharacterSlotFull"},
                                                       {7, "kCreateCharacter_NicknameLengthError"},
                                                       {9, "kCreateCharacter_CanNotCreate_Server"}};
    // An account without characters goes straight to creation.
    LogIn({});
    ASSERT_TRUE(Ui::IsShown("CreateCharacterUI"));
    EXPECT_EQ(ui.LayoutFaults("CreateCharacterUI"), "");
    // Create opens the name field, its confirm button leads to a question, and agreeing to that
    // sends the request. Every result listed is a refusal, so the creation screen must remain and
    // the next round can start from it.
    for (const auto& [result, key] : results) {
        ui.Tap("Btn_Create");
        ui.Type("Input_TypeD", "Mira");
        ui.Tap("Btn_TypeD_Confirm");
        ui.Tap("Btn_TypeB_Confirm");
        const int32_t request = server.Expect(protocol_C2S_CreateCharacter_Send).GetSequenceNumber();
        server.Push(Encode(S2C_CreateCharacter_Send, result, {}), request);
        game.RunFrames(3);
        EXPECT_TRUE(PopupSays(GetText(key))) << result;
        ui.Tap("Btn_TypeA_Confirm");
        EXPECT_TRUE(Ui::IsShown("CreateCharacterUI")) << result;
    }
    // With no character to select, the back key passes over character selection and returns to the
    // server selection.
    TopInfoUI::Instance->PressEscKey();
    game.RunFrames(2);
    EXPECT_EQ(Screen(), TopInfoUI::kServerSelectUI);
}

TEST_F(FrontEnd, TheStandAloneNicknameWindowLetsTheNameBeTriedAgainAndSendsNothing) {
    LogIn({ListEntry()});
    // The older sign-in screen, which nothing opens either, lays out too.
    LoginMainUI::Instance->SetActive(true);
    LoginMainUI::Instance->ReallyShow();
    game.RunFrames();
    EXPECT_EQ(ui.LayoutFaults("LoginMainUI"), "");
    SavePicture("legacy-login");
    LoginMainUI::Instance->SetActive(false);

    NickNameMakeUI& window = *NickNameMakeUI::Instance;
    window.SetActive(true);
    game.RunFrames();
    // Kept for the whole loop below, which relies on the window staying the same object from one
    // refusal to the next.
    const Button& ok = *ui.Find("NickNameMakeUI/Btn_Ok")->Get<Button>();
    EXPECT_EQ(ui.LayoutFaults("NickNameMakeUI"), "");
    SavePicture("nickname-window");
    // The first name has nine letters, and the second hides "Gm" between two others. The button is
    // locked while the refusal is on show and must come back once it is closed, or no other name
    // could be tried.
    for (const char* refused : {"Ninelongs", "xGmx"}) {
        ui.Type("_nicknameInput", refused);
        ui.Tap("NickNameMakeUI/Btn_Ok");
        EXPECT_FALSE(ok.IsEnabled()) << refused;
        EXPECT_TRUE(Ui::IsShown("PopupMessageNormal")) << refused;
        ui.Tap("Btn_TypeA_Confirm");
        game.RunFrames();
        EXPECT_TRUE(ok.IsEnabled()) << refused;
    }
    ui.Type("_nicknameInput", "Mira");
    ui.Tap("NickNameMakeUI/Btn_Ok");
    ui.Tap("Btn_TypeB_Confirm");
    game.RunSeconds(1);
    EXPECT_FALSE(window.IsActive());
    // The name was accepted and the window closed, yet no request went out.
    EXPECT_EQ(server.Pending(), Names{});
}

TEST_F(FrontEnd, TheDetailsNameTheZoneGuildAndLastVisitAndALockedSlotSaysHowToOpenIt) {
    // Three copies of one entry, so the second and third need character numbers of their own. They
    // differ in place: a town, another map, and a map number without a row.
    LightUserCharacterInfo first = ListEntry(), second = ListEntry(), lost = ListEntry();
    first._guildName = "Wardens";
    second._chrUID += 1;
    second._nickName = "Tamsin";
    second._worldMapTID = 2;
    lost._chrUID += 2;
    lost._nickName = "Nowhere";
    lost._worldMapTID = 424242;
    // With 4 passed here, slots 0 to 3 are open and slot 4 is the first locked one.
    LogIn({first, second, lost}, 4);
    game.RunFrames(3);
    const WorldMapTableData& town = *WorldMapTable::GetProperty(first._worldMapTID);
    // Takes place, mark and zone text together, so one of them left over from the last slot is
    // caught even when the other two are right.
    const auto shown = [] {
        return std::tuple(Ui::Text("Lab_LocationInfo"), Ui::Find("Sprite_FieldIcon")->Get<Sprite>()->SpriteName(),
                          Ui::Text("Lab_FieldDesc"));
    };
    EXPECT_EQ(shown(), std::tuple(town.TownName, std::string("Mark_Map_Town"), GetText("ZoneType_Safety")));
    EXPECT_EQ(Ui::Text("Lab_GuildName"), "Wardens");
    EXPECT_FALSE(Ui::Text("Lab_LoginLatestDay").empty());

    ui.Tap("_slots[1]");
    const WorldMapTableData& field = *WorldMapTable::GetProperty(2);
    EXPECT_EQ(std::get<0>(shown()), field.TownName);
    EXPECT_NE(std::get<1>(shown()), "Mark_Map_Town");
    EXPECT_EQ(Ui::Text("Lab_GuildName"), GetText("Login_CharacterSlot_GuildNone"));
    ui.Tap("_slots[2]");
    // Slot 1 was selected just before, so the three empty strings also show that its details were
    // cleared.
    EXPECT_EQ(shown(), std::tuple(std::string(), std::string(), std::string())) << "a map without a row";

    // A zone the screen has no mark for shows none, rather than the last character's.
    ui.Tap("_slots[0]");
    // Changes the shared table itself, which later tests read as well. The old zone is kept by the
    // exchange and must be put back before the test ends.
    auto& row = const_cast<WorldMapTableData&>(town);
    const ZoneType zone = std::exchange(row.ZoneType, static_cast<ZoneType>(9));
    // Going to slot 1 and back makes slot 0 draw its details again with the changed zone, and
    // leaves another map's mark in place for it to clear.
    ui.Tap("_slots[1]");
    ui.Tap("_slots[0]");
    EXPECT_EQ(shown(), std::tuple(town.TownName, std::string(), std::string()));
    row.ZoneType = zone;

    // A locked slot answers with a toast; there is no pop-up to close.
    ui.Tap("_slots[4]");
    EXPECT_EQ(Ui::Text("ToastMessageUI"), GetText("NoticeMessage_Lobby_CharacterSlotOpen")) << "a locked slot";
    EXPECT_EQ(Ui::Text("_slots[4]/Label_Nicknmae"), GetText("CreateCharacterLock"));
}

TEST_F(FrontEnd, RenamingDeletingAndCancellingADeletionAskFirstAndFollowTheServersAnswer) {
    LightUserCharacterInfo character = ListEntry();
    // One rename is left, so the slot offers its button until that one is used up.
    character._nicknameChange = 1;
    LogIn({character});
    game.RunFrames(3);
    ASSERT_TRUE(Ui::IsShown("_slots[0]/Btn_ChangeNickname")) << "a rename is left";

    // Each refusal of the name is a pop-up, and nothing is sent.
    const std::pair<const char*, std::string> refused[] = {{"", GetText("EnterYourNickname")},
                                                           {"BigNOOB", GetText("SlangTextCheck", "noob")},
                                                           {"Al Bo", GetText("NotNicknameFormat")}};
    // An empty name, a forbidden word and a space. "BigNOOB" is caught although the word is in
    // capitals and inside a longer name, and the message quotes it as "noob".
    for (const auto& [name, text] : refused) {
        ui.Tap("_slots[0]/Btn_ChangeNickname");
        ui.Type("Input_Msg", name);
        ui.Tap("InputMessageBoxUI/_okButton");
        EXPECT_TRUE(PopupSays(text)) << name;
        ui.Tap("Btn_TypeA_Confirm");
    }
    ui.Tap("_slots[0]/Btn_ChangeNickname");
    ui.Type("Input_Msg", "Corvin");
    ui.Tap("InputMessageBoxUI/_okButton");
    EXPECT_TRUE(PopupSays(GetText("MakeNicknameQuestion", "Corvin")));
    // Covers the refusals above too: a message sent by one of them would still be waiting here.
    // The question alone sends nothing either; that takes the confirm button below.
    EXPECT_EQ(server.Pending(), Names{});
    ui.Tap("Btn_TypeB_Confirm");
    CPacket rename = server.Expect(protocol_C2S_ChangeNickname_Send);
    // The request is read back with the server's own layout, which shows that the right character
    // and the new name were sent.
    EXPECT_EQ(Decode(C2S_ChangeNickname_Recv, rename), std::tuple(character._chrUID, std::string("Corvin")));
    server.Push(Encode(S2C_ChangeNickname_Send, 0, character._chrUID, "Corvin", 0), rename.GetSequenceNumber());
    game.RunFrames(2);
    // The slot takes the new name from the answer, without a new login.
    EXPECT_EQ(Ui::Text("_slots[0]/Label_Nicknmae"), "Corvin");
    EXPECT_FALSE(Ui::IsShown("_slots[0]/Btn_ChangeNickname")) << "no rename is left";
    EXPECT_TRUE(PopupSays(GetText("kChangeNickname_Result_Succes")));
    ui.Tap("Btn_TypeA_Confirm");

    ui.Tap("Button_Delete");
    EXPECT_TRUE(PopupSays(GetText("Msg_Delete_Character")));
    ui.Tap("Btn_TypeB_Confirm");
    CPacket deletion = server.Expect(protocol_C2S_Character_Delete_Send);
    EXPECT_EQ(Decode(C2S_Character_Delete_Recv, deletion), std::tuple(character._chrUID));
    // Result 1 refuses the deletion. The client must not have changed the slot in advance, so
    // entering is still possible afterwards.
    server.Push(Encode(S2C_Character_Delete_Send, 1, character._chrUID, 0), deletion.GetSequenceNumber());
    game.RunFrames(2);
    EXPECT_EQ(Ui::Text("ToastMessageUI"), GetText("kCharacter_Delete_Result_LowLevel"));
    EXPECT_TRUE(Ui::IsShown("Button_ConnectGameServer")) << "a refused deletion changes nothing";

    ui.Tap("Button_Delete");
    ui.Tap("Btn_TypeB_Confirm");
    deletion = server.Expect(protocol_C2S_Character_Delete_Send);
    // Result 0 accepts it with a wait of 3600. The character is not removed at once; the slot
    // shows the waiting mark and can no longer be entered.
    server.Push(Encode(S2C_Character_Delete_Send, 0, character._chrUID, 3600), deletion.GetSequenceNumber());
    game.RunFrames(2);
    // The toast holds more than the success text, so it is searched and not compared whole.
    EXPECT_NE(Ui::Text("ToastMessageUI").find(GetText("kCharacter_Delete_Result_Success")), std::string::npos);
    EXPECT_FALSE(Ui::IsShown("Button_ConnectGameServer"));
    EXPECT_TRUE(Ui::IsShown("_slots[0]/Obj_DeleteWait"));

    ui.Tap("Button_DeleteCancel");
    EXPECT_TRUE(PopupSays(GetText("Msg_Delete_Character_Cancel")));
    ui.Tap("Btn_TypeB_Confirm");
    CPacket cancel = server.Expect(protocol_C2S_Character_DeleteCancel_Send);
    EXPECT_EQ(Decode(C2S_Character_DeleteCancel_Recv, cancel), std::tuple(character._chrUID));
    // Accepting the cancellation undoes what the deletion changed: the enter button returns, and
    // the waiting mark and the cancel button go.
    server.Push(Encode(S2C_Character_DeleteCancel_Send, 0, character._chrUID), cancel.GetSequenceNumber());
    game.RunFrames(2);
    EXPECT_TRUE(Ui::IsShown("Button_ConnectGameServer"));
    EXPECT_FALSE(Ui::IsShown("Button_DeleteCancel"));
    EXPECT_FALSE(Ui::IsShown("_slots[0]/Obj_DeleteWait"));
}

class FrontEndQueue : public SandboxGameTest {};

TEST_F(FrontEndQueue, ANewPlayerWaitsInTheQueueAndGoesOnIntoTheWorld) {
    // The player starts second in line, and a place is gained about every ten seconds.
    game.StartSandbox({.queue = 2});
    ReachTitle();
    ui.Tap("Btn_Start");
    game.RunSeconds(1);
    ASSERT_TRUE(Ui::IsShown("LoginWaitCountUI"));
    EXPECT_EQ(Ui::Text("Label_Msg2"), GetText("ConnectStandbyOrder", 2));
    EXPECT_EQ(ui.LayoutFaults("LoginWaitCountUI"), "");
    SavePicture("login-queue");
    // Giving up and trying again starts one new sign-in, at the back of the queue.
    ui.Tap("LoginWaitCountUI/Btn_Close");
    // Eleven seconds would have moved the abandoned sign-in up to place 1. Reading 2 after the
    // next tap therefore shows a new place in line, not the old one taken up again.
    game.RunSeconds(11);
    EXPECT_FALSE(Ui::IsShown("LoginWaitCountUI"));
    ui.Tap("Btn_Start");
    game.RunSeconds(1);
    EXPECT_EQ(Ui::Text("Label_Msg2"), GetText("ConnectStandbyOrder", 2));
    // 1 + 9.5 = 10.5 seconds, so one place has been gained and 1 is left. Ten more make 20.5,
    // which passes the second step and ends the wait.
    game.RunSeconds(9.5);
    EXPECT_EQ(Ui::Text("Label_Msg2"), GetText("ConnectStandbyOrder", 1));
    game.RunSeconds(10);
    EXPECT_FALSE(Ui::IsShown("LoginWaitCountUI"));
    EXPECT_TRUE(Ui::IsShown("CreateCharacterUI"));

    // Goes on from the creation screen reached above, not from the title.
    EnterWorld();
    EXPECT_EQ(TopInfoUI::Instance->CurrentStaet(), TopInfoUI::kMainUI);
}

TEST_F(FrontEndQueue, TheWayIntoTheWorldWaitsInTheQueueAndTakesAFreeName) {
    game.StartSandbox({.queue = 2});
    sandbox::Accounts& accounts = game.GetSandbox().GetAccounts();
    // Another account has to take the name before the player enters, so that "Aldric" is refused
    // and the entry must find a free one, here "Aldric2".
    accounts.CreatePlayer(accounts.FindOrCreate("someone else"), 0, 1, "Aldric");
    EnterWorld();
    EXPECT_EQ(TopInfoUI::Instance->CurrentStaet(), TopInfoUI::kMainUI);
    EXPECT_EQ(MyCharacterInfo::Instance->GetNickname(), "Aldric2");
}

}  // namespace
}  // namespace vosk::test
