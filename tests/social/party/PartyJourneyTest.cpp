/*
 * Plays parties through the HUD against the sandbox server, with a second player who is either a
 * scripted client or a townsperson of the sandbox. The usual path is to enter the world, put the
 * quests aside, let CreateAndInvite send the invitation and wait for the first party row. From
 * there the tests check three views of the same party: the HUD's panel, the client's Party model
 * and the messages or records on the server's side. A change shows in these at different moments,
 * so each step waits for its own sign before the next tap.
 */
#include "combat/buffs/BuffIconUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Townsperson.h"
#include "social/party/PartySettingUI.h"
#include "social/party/PartyUI.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "ui/hud/MainUI.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/SocialMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
// The map number is used twice: the director moves the player there, and the client's own record
// must then report it.
constexpr int32_t kField = 2;

class PartyJourney : public SandboxGameTest {
protected:
    /// Bo, a second player of the sandbox, in the game through `client`.
    sandbox::Player& ConnectBo(ScriptedClient& client) {
        sandbox::Accounts& accounts = game.GetSandbox().GetAccounts();
        // The character has to exist before the connection is made, because the connect request
        // names its uid.
        sandbox::Player& bo = accounts.CreatePlayer(accounts.FindOrCreate("Bo"), 0, 2, "Bo");
        client.Request(C2S_Connect_GameServer_Send, kProtocolVersion, "Bo", "", bo.uid);
        // Waiting for the server's answer makes sure that Bo is in the game before anyone invites
        // him.
        client.Expect(VOSK_MESSAGE(S2C_Connect_GameServer));
        return bo;
    }
    /// Opens the HUD's party tab, creates a party and invites the player of that name.
    void CreateAndInvite(const std::string& name) {
        ui.Tap("Toggle_RightMenu[2]");
        ui.Tap("PartyUI/Btn_CreateParty");
        ui.Tap("Btn_TypeB_Confirm");
        // The invite button appears once the party exists, so it is awaited before the tap. A
        // failed ASSERT leaves just this helper, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("PartyUI/Btn_InviteParty"); }));
        ui.Tap("PartyUI/Btn_InviteParty");
        ui.Type("Input_TypeD", name);
        ui.Tap("Btn_TypeD_Confirm");
    }
};

// Keeps the server's order, so a comparison also checks who comes first.
std::vector<std::string> Names(const std::vector<PartyMemberInfo>& members) {
    std::vector<std::string> names;
    for (const PartyMemberInfo& member : members) names.push_back(member._nickname);
    return names;
}

TEST_F(PartyJourney, TwoPlayersFormAPartySeeEachOtherAndLeaveIt) {
    EnterWorld();
    // The first quest greets a new character; it can wait.
    PutQuestsAside();
    const std::string me = MyCharacterInfo::Instance->_characterInfo._nickName;
    // The callback lets the scripted client run the game's frames, so that the game goes on while
    // the client waits for a message.
    ScriptedClient other(game.GetSandbox().GamePort(), [this] { game.RunFrames(); });
    sandbox::Player& bo = ConnectBo(other);
    // The HUD's party tab shows the panel.
    ASSERT_NO_FATAL_FAILURE(CreateAndInvite("bo"));
    const auto [partyUID, rule, inviter] = other.Expect(VOSK_MESSAGE(S2C_Party_RecvInvite));
    EXPECT_EQ(inviter, me);
    // The answer repeats the party's uid from the invitation, which tells the server which party
    // Bo joins.
    other.Push(C2S_Party_AnswerInvite_Send, partyUID, true);
    const auto [uid, master, loot, members] = other.Expect(VOSK_MESSAGE(S2C_Party_Info));
    EXPECT_EQ(Names(members), (std::vector<std::string>{me, "Bo"}));
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("PartyUI/_slots[0]"); }));
    // The server's list holds both players, but the first row shows Bo, because the player has no
    // row of their own.
    EXPECT_EQ(Ui::Text("PartyUI/_slots[0]/Label_Nickname"), "Bo");
    EXPECT_TRUE(PartyUI::Instance->IsPartyMember(bo.info._chrUID));
    EXPECT_EQ(ui.LayoutFaults("PartyUI"), "");
    SavePicture("party");

    // Only the first world load after a login starts without a party.
    ASSERT_TRUE(game.RunUntil([] { return MainUI::Instance->IsLogin; }, 30));
    sandbox::Director(game.GetSandbox().GetWorld(), *MyPlayer()).MoveTo(kField, {48, 16});
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_characterInfo._mapNum == kField; }, 20));
    // The map number can change while the loading screens are still up, and those have to go
    // before the HUD can be tapped. The two seconds after that give anything that might still
    // reset the party time to do so.
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("LoadingUI") && !Ui::IsShown("WaitUI"); }, 20));
    game.RunSeconds(2);
    EXPECT_EQ(Party::Instance->_partyUID, uid);
    EXPECT_TRUE(PartyUI::Instance->IsPartyMember(bo.info._chrUID));
    PutQuestsAside();
    // The tap is made just when the panel is hidden after the load, so that it does not switch an
    // open tab.
    if (!Ui::IsShown("PartyUI")) ui.Tap("Toggle_RightMenu[2]");

    // The leader's leaving ends the party for both.
    ui.Tap("PartyUI/Obj_Btn_PartyLeave");
    ui.Tap("Btn_TypeB_Confirm");
    // The message names who left. Here that is the leader's uid, which Bo knows from the party
    // list. In the client a party uid of -1 stands for no party.
    EXPECT_EQ(other.Expect(VOSK_MESSAGE(S2C_Party_Leave)), std::tuple(master));
    ASSERT_TRUE(game.RunUntil([] { return Party::Instance->_partyUID == -1; }));
    EXPECT_TRUE(Ui::IsShown("PartyUI/Btn_CreateParty"));

    // Invited in turn, the player joins and leaves again.
    other.ClearPending();
    other.Request(C2S_Party_Invite_Send, me);
    other.Expect(VOSK_MESSAGE(S2C_Party_Invite));
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("Btn_TypeT_Confirm"); }));
    ui.Tap("Btn_TypeT_Confirm");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("PartyUI/_slots[0]"); }));
    EXPECT_EQ(Ui::Text("PartyUI/_slots[0]/Label_Nickname"), "Bo");
    // Bo sent this invitation, so the master's mark is now on his row.
    EXPECT_TRUE(Ui::IsShown("PartyUI/_slots[0]/Sprite_Master"));
    ui.Tap("PartyUI/Obj_Btn_PartyLeave");
    ui.Tap("Btn_TypeB_Confirm");
    // This time the uid is the player's own, as a member who leaves. The player's model still goes
    // back to -1.
    EXPECT_EQ(other.Expect(VOSK_MESSAGE(S2C_Party_Leave)), std::tuple(MyCharacterInfo::Instance->GetCharacterUID()));
    ASSERT_TRUE(game.RunUntil([] { return Party::Instance->_partyUID == -1; }));
    // The party panel lived through a map change and two partings, and none of that may have
    // logged the use of an empty scene object reference.
    EXPECT_EQ(TakeErrors("use of an empty reference to vosk::SceneObject"), 0);
}

TEST_F(PartyJourney, TheLeaderHandsOverTheLeadAndTheLootRuleAndSeesAMembersBuffs) {
    std::vector<CPacket> heard;
    // Listening starts before the world is entered. What gathers until the settings are opened is
    // cleared further down.
    HearGameRequests(heard);
    EnterWorld();
    PutQuestsAside();
    ScriptedClient other(game.GetSandbox().GamePort(), [this] { game.RunFrames(); });
    sandbox::Player& bo = ConnectBo(other);
    ASSERT_NO_FATAL_FAILURE(CreateAndInvite("Bo"));
    const auto [partyUID, rule, inviter] = other.Expect(VOSK_MESSAGE(S2C_Party_RecvInvite));
    other.Push(C2S_Party_AnswerInvite_Send, partyUID, true);
    other.Expect(VOSK_MESSAGE(S2C_Party_Info));
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("PartyUI/_slots[0]"); }));

    // A buff that the member gains reaches the leader's row of that member.
    sandbox::Director(game.GetSandbox().GetWorld(), bo).AddBuff(1);
    // Reads the table anew at each call, so that RunUntil sees icons that arrive later. Inactive
    // children are skipped because a table can hold icons that are not shown.
    const auto icons = [] {
        const SceneObject* table = Ui::Find("PartyUI/_slots[0]/MainSlot_BuffTable");
        std::vector<int32_t> ids;
        for (const SceneObject* child : table->Children()) {
            if (child->IsActive()) ids.push_back(child->Get<BuffIconUI>()->_buffinfo.tableID);
        }
        return ids;
    };
    ASSERT_TRUE(game.RunUntil([&] { return icons() == std::vector<int32_t>{1}; }));

    // Both records are emptied here, so that what follows comes from the settings window alone.
    heard.clear();
    other.ClearPending();
    ui.Tap("PartyUI/Obj_Btn_partySetting");
    EXPECT_EQ(Ui::Text("PartySettingUI/Btn_PartyMember1"), "Bo");
    // Two members give 5%.
    EXPECT_EQ(Ui::Text("PartySettingUI/Label_PartyBuff"), "5%");
    ui.Tap("PartySettingUI/Btn_ItemRandom");
    ui.Tap("PartySettingUI/Btn_PartyMember1");
    // The two choices before this tap mark the window only; saving sends them.
    ui.Tap("PartySettingUI/Btn_Save");
    // The first value is the result, 0 for accepted, and the second is the new rule. The next
    // message has the same form with the new master's uid.
    EXPECT_EQ(other.Expect(VOSK_MESSAGE(S2C_Party_Change_ItemGetType)), std::tuple(uint8_t{0}, uint8_t{1}));
    EXPECT_EQ(other.Expect(VOSK_MESSAGE(S2C_Party_Change_PartyMaster)), std::tuple(uint8_t{0}, bo.info._chrUID));
    std::vector<std::string> sent;
    for (CPacket& packet : heard) {
        if (packet.getType() == PacketType::protocol_C2S_Party_Change_ItemGetType_Recv) {
            EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 1);
            sent.push_back(fmt::format("rule {}", std::get<0>(Decode(C2S_Party_Change_ItemGetType_Recv, packet))));
        } else if (packet.getType() == PacketType::protocol_C2S_Party_Change_PartyMaster_Recv) {
            EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 8);
            sent.push_back(fmt::format("master {}", std::get<0>(Decode(C2S_Party_Change_PartyMaster_Recv, packet))));
        }
    }
    // The loot rule has to go out before the lead. After the second request the player is a plain
    // member, for whom the settings are read-only.
    EXPECT_EQ(sent, (std::vector<std::string>{"rule 1", fmt::format("master {}", bo.info._chrUID)}));
    // Bo may have his message before the player's client has handled its own, so the model is
    // awaited instead of read at once.
    ASSERT_TRUE(game.RunUntil([&] { return Party::Instance->_masterUID == bo.info._chrUID; }));
    EXPECT_EQ(Party::Instance->_itemGetType, Party::ItemGetType::Random);
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("PartyUI/_slots[0]/Sprite_Master"); }));
    // Inviting is the leader's right, so the button goes with the lead, although the party still
    // has room.
    EXPECT_FALSE(Ui::IsShown("PartyUI/Btn_InviteParty"));

    // Now a member, the player opens the same window to read it, and the guide from it.
    ui.Tap("PartyUI/Obj_Btn_partySetting");
    EXPECT_EQ(Ui::Text("PartySettingUI/SL_Btn_Save"), "OK");
    EXPECT_TRUE(Ui::IsShown("PartySettingUI/Obj_ItemGetSelect[1]"));
    EXPECT_EQ(ui.LayoutFaults("PartySettingUI"), "");
    SavePicture("PartySettingMember");
    ui.Tap("PartySettingUI/Btn_Guide");
    EXPECT_EQ(game.OpenedUrls(), std::vector<std::string>{"https://guide.vosk.example/party"});
    // For a member the same button just closes the window.
    ui.Tap("PartySettingUI/Btn_Save");
    EXPECT_FALSE(Ui::IsShown("PartySettingUI"));
}

TEST_F(PartyJourney, TheLeaderTargetsAMemberByTheRowAndRemovesThemByItsButton) {
    std::vector<CPacket> heard;
    game.GetSandbox().onRequest = [&](const sandbox::Session& session, const CPacket& request) {
        // Keeps just the removal requests of connections that are in the game, so the count
        // checked below is not disturbed by other traffic.
        if (session.stage == sandbox::Stage::kGame && request.getType() == PacketType::protocol_C2S_Party_Ban_Recv)
            heard.emplace_back(request.getBuffer());
    };
    EnterWorld();
    PutQuestsAside();
    const sandbox::Player& wren = sandbox::Director(game.GetSandbox()).CallTownsperson().GetPlayer();
    // The character must be known to the client's world before the row is tapped, because a member
    // out of sight cannot be targeted.
    ASSERT_TRUE(game.RunUntil([&] { return WorldManager::Instance->FindCharacterFromUID(wren.uid); }));
    ASSERT_NO_FATAL_FAILURE(CreateAndInvite(std::string(sandbox::Townsperson::kNickname)));
    // No test code accepts here: the townsperson answers the invitation without help, and five
    // seconds are allowed for it.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("PartyUI/_slots[0]"); }, 5));

    // The member's row picks the member as the target.
    WorldManager::Instance->RemoveTarget();
    ui.Tap("PartyUI/_slots[0]");
    ASSERT_TRUE(WorldManager::Instance->TargetCharacter());
    EXPECT_EQ(WorldManager::Instance->TargetCharacter()->GetUID(), wren.uid);

    // The leader's remove button asks first, naming the member, and the request waits for its answer.
    ASSERT_TRUE(Ui::IsShown("PartyUI/_slots[0]/Btn_Leave"));
    ui.Tap("PartyUI/_slots[0]/Btn_Leave");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_NE(Ui::Text("PopupMessageNormal").find("Wren\n\nRemove this member from your party?"), std::string::npos)
        << Ui::Text("PopupMessageNormal");
    ui.Tap("Btn_TypeB_Confirm");
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("PartyUI/_slots[0]"); }));
    // Exactly one request was sent, and the ASSERT keeps heard[0] below from reading an empty
    // list.
    ASSERT_EQ(heard.size(), 1u);
    // Apart from the header, the request holds one 8-byte uid.
    EXPECT_EQ(heard[0].getSize(), CPacket::_headerSize + 8);
    EXPECT_NE(heard[0].GetSequenceNumber(), 0) << "sent through the wait queue";
    EXPECT_EQ(std::get<0>(Decode(C2S_Party_Ban_Recv, heard[0])), wren.uid);
    EXPECT_FALSE(PartyUI::Instance->CheckPartyMember(wren.uid));
    const std::string toasts = Ui::Text("ToastMessageUI");
    // Earlier toasts may still stand above this one, so just the last line is compared. The
    // leading line break makes sure that it is a whole line.
    EXPECT_TRUE(toasts.ends_with("\nWren was removed from the party.")) << toasts;
    // On the server the party lives on with its leader alone: removing the last other member does
    // not disband it.
    EXPECT_EQ(game.GetSandbox().GetParties().Find(Party::Instance->_partyUID)->members.size(), 1u);
}

}  // namespace
}  // namespace vosk::test
