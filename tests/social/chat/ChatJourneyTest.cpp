/*
 * Plays chat between the real client and Bo, a second player whose game and chat connections are
 * scripted by the test. Setup puts both side by side in the town and logs both in to chat. The
 * tests then follow a line both ways, through the channels, whispers, the menu behind a name, the
 * bubble over a speaker and the bar on a target, and compare the client's history and widgets with
 * what Bo's connections receive. Nearly every step crosses the network, so the tests run the game
 * until a result shows.
 */
#include "engine/scene/Layouts.h"
#include "engine/text/Markup.h"
#include "foundation/tables/InGameMessageTable.h"
#include "maps/minimap/MinimapPoint.h"
#include "maps/minimap/MinimapUI.h"
#include "maps/worldmap/MinimapDepth.h"
#include "network/ChatClient.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Party.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "social/party/PartyUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "ui/hud/MainUI.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/grid/Cell.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using enum ChattingTypeEnum;

/// The client and Bo, a second player whose game and chat connections the test plays, side by side in the town.
class ChatJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        EnterWorld();
        PutQuestsAside();
        me = MyCharacterInfo::Instance->GetNickname();
        // What the HUD's world step does once the world has loaded.
        MainUI::Instance->IsLogin = true;
        ChatClient::Instance->ConnectChattingServer();
        // The success line in the history is the sign that the client's chat log-in is complete.
        ASSERT_TRUE(game.RunUntil([] { return Shows(GetText("kConnect_ChattingServer_Result_Success")); }));

        // The HUD gives the minimap its place; here it stands alone.
        Layouts::Load("MinimapUI.xml", Ui::Find("Interface"));
        MinimapUI::Instance->UpdateMinimapImage();

        sandbox::Sandbox& sandbox = game.GetSandbox();
        sandbox::Accounts& accounts = sandbox.GetAccounts();
        bo = &accounts.CreatePlayer(accounts.FindOrCreate("Bo"), 0, 2, "Bo");
        sandbox::Player& own = *accounts.FindPlayer(MyCharacterInfo::Instance->GetCharacterUID());
        // Bo is moved before he connects, so he enters on the player's map and in sight: with the
        // player at x 40 he stands at x 42, same z.
        sandbox::Director(sandbox.GetWorld(), *bo)
            .MoveTo(MyCharacterInfo::Instance->_characterInfo._mapNum, {own.cell.x + 2, own.cell.z});
        boGame.Request(C2S_Connect_GameServer_Send, kProtocolVersion, "Bo", "", bo->uid);
        boGame.Expect(VOSK_MESSAGE(S2C_Connect_GameServer));
        // Bo's game connection has to report its map as loaded, as a real client does, for him to
        // take his place in the world.
        boGame.Push(C2S_WorldMap_Loaded_Send);
        boChat.Push(C2S_Connect_ChattingServer_Send, "Bo", "", bo->uid);
        ASSERT_EQ(std::get<0>(boChat.Expect(VOSK_MESSAGE(S2C_Connect_ChattingServer))), 0);
    }

    static std::string GetText(std::string_view key) { return InGameMessageTable::GetText(key); }
    /// Whether a line of the history reads so, without its markup.
    static bool Shows(std::string_view line) {
        const auto& lines = ChattingUI::Instance->Lines();
        return std::ranges::any_of(lines, [&](const ChatLine& chatLine) { return StripMarkup(chatLine.text) == line; });
    }

    // Takes the next chat line Bo receives. His own lines come back to him too, so a test that
    // lets him speak must read that echo before it looks for the player's next line.
    std::tuple<int, std::string, std::string> BoHears() {
        const auto [type, nick, text, kr, cn, en, th, vn, id] = boChat.Expect(VOSK_MESSAGE(S2C_Chat));
        return {type, nick.Text(), text.Text()};
    }

    void Send(int channelToggle, const std::string& text) {
        // The button is pressed only while the window is closed, so Send can be called in any
        // state of it. The toggle's index is also the channel number Bo hears: 0 normal, 1 world,
        // 4 party.
        if (!ChattingUI::Instance->IsWindowOpen()) ChattingUI::Instance->OnClickChattingButton();
        ui.Tap("Btn_ChatType");
        ui.Tap(fmt::format("Toggle_ChatType[{}]", channelToggle));
        ui.Type("Input_Chatting", text);
        ui.Tap("Btn_Send");
    }

    std::string me;
    sandbox::Player* bo = nullptr;
    // Both clients get a callback that runs the game's frames, so the client under test goes on
    // working while Bo waits for a message. The ports are read when the fixture is constructed,
    // before SetUp, so the sandbox must be listening by then.
    ScriptedClient boGame{game.GetSandbox().GamePort(), [this] { game.RunFrames(); }};
    ScriptedClient boChat{game.GetSandbox().ChatPort(), [this] { game.RunFrames(); }};
};

TEST_F(ChatJourney, TwoPlayersSeeEachOtherAndTalkOnEveryChannelThatNeedsNoGuild) {
    // Bo's character reaches the client some frames after he enters, and his point on the minimap
    // hangs on it.
    ASSERT_TRUE(game.RunUntil([this] { return WorldManager::Instance->FindCharacterFromUID(bo->uid); }));
    const MinimapPoint* dot = WorldManager::Instance->FindCharacterFromUID(bo->uid)->_minimapPoint;
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->PointType, MinimapDepth::PC);

    // The picture follows the player, who walks north as a held pad has it.
    const Character& player = *WorldManager::Instance->_playerCharacter;
    const Vec3 start = player.GetRealPos();
    ASSERT_TRUE(game.RunUntil([&] {
        // The direction is given again at each check, as a held pad would, until the player is
        // more than 1.5 units from the start.
        WorldManager::Instance->MoveDirection(kDirectionTop);
        return glm::distance(player.GetRealPos(), start) > 1.5f;
    }));
    const Vec3 at = player.GetRealPos();
    const Vec3 picture = ui.Find("Sprite_Minimap")->LocalPosition();
    const float scale = MinimapUI::Instance->MiniMapScale();
    // The picture moves against the player to keep him in the middle: at (10, 5) with scale 4 it
    // belongs at (-40, -20). Half a world unit is allowed, here 2.
    EXPECT_LT(glm::distance(Vec2(picture), -scale * Vec2(at.x, at.z)), scale * 0.5f);

    Send(0, "hello Bo");
    EXPECT_EQ(BoHears(), std::tuple(0, me, "hello Bo"));
    ASSERT_TRUE(game.RunUntil([this] { return Shows(me + ":hello Bo"); }));
    boChat.Push(C2S_Chat_Send, uint8_t(kChattingType_Normal), "hi there");
    EXPECT_EQ(BoHears(), std::tuple(0, "Bo", "hi there"));
    ASSERT_TRUE(game.RunUntil([] { return Shows("Bo:hi there"); }));

    // The client refuses this line itself. Had it been sent, Bo would hear it first and the check
    // after the next Send would fail.
    Send(1, "too early");
    ASSERT_TRUE(game.RunUntil([] { return Shows(GetText("Msg_WorldChattingLowLevel_Chat")); }));
    // The sandbox leaves the level to the client.
    MyCharacterInfo::Instance->_characterInfo._chrLevel = 30;
    Send(1, "anyone for the crypt?");
    EXPECT_EQ(BoHears(), std::tuple(1, me, "anyone for the crypt?"));

    // Typed in lower case on purpose: the line below must show the name as it is registered, "Bo".
    ChattingUI::Instance->OnChangeWhisperType("bo");
    ui.Type("Input_Whisper", "psst");
    ui.Tap("Btn_Send");
    ASSERT_TRUE(game.RunUntil([] { return Shows(">>Bo>>psst"); }));
    const auto whisper = boChat.Expect(VOSK_MESSAGE(S2C_Chat_Whisper));
    EXPECT_EQ(std::tuple(std::get<1>(whisper), std::get<3>(whisper)), std::tuple(me, std::string("psst")));

    sandbox::Parties& parties = game.GetSandbox().GetParties();
    sandbox::Player& own = *game.GetSandbox().GetAccounts().FindPlayer(me);
    parties.Create(own, 0);
    ASSERT_EQ(parties.Invite(own, "Bo"), sandbox::InviteResult::kSuccess);
    ASSERT_EQ(parties.Answer(*bo, own.partyUID, true), sandbox::AnswerResult::kAccept);
    // The party is made on the server, so the client has to hear of it before it can use the party
    // channel; -1 stands for no party.
    ASSERT_TRUE(game.RunUntil([] { return Party::Instance->_partyUID != -1; }));
    Send(4, "stay close");
    EXPECT_EQ(BoHears(), std::tuple(4, me, "stay close"));
    ASSERT_TRUE(game.RunUntil([this] { return Shows("(" + me + ")stay close"); }));
    SavePicture("chat-journey");
    // The HUD's quest slots are not laid out yet.
    TakeErrors("use of an empty reference to vosk::SceneObject");
}

}  // namespace
}  // namespace vosk::test

namespace vosk::test {
namespace {

/// Taps along the middle of a chat line from its left end, as a player aims at the name; true once the menu opens.
bool TapNameOf(Ui& ui, const ChatSlotUI* line) {
    if (!line) return false;
    const Vec2 middle = Ui::PointOf(line->Object());
    // The name's width is not known here, so the taps go right in steps of 6 and stop before the
    // middle. With the middle at x = 100 that is 17 taps, from 2 to 98.
    for (float x = 2; x < middle.x; x += 6) {
        ui.TapAt({x, middle.y});
        if (Ui::IsShown("ChatPopupPlayerSet")) return true;
    }
    return false;
}

TEST_F(ChatJourney, ANameInALineOpensThePlayerMenuThatWhispersInvitesAndBlocks) {
    ChattingUI::Instance->OnClickChattingButton();
    Send(0, "my own line");
    boChat.Push(C2S_Chat_Send, uint8_t(kChattingType_Normal), "hi there");
    ASSERT_TRUE(game.RunUntil([] { return Shows("Bo:hi there"); }));
    // The slot that shows a line, in the window as it scrolls.
    const auto lineOf = [](std::string_view text) -> const ChatSlotUI* {
        const auto& lines = ChattingUI::Instance->Lines();
        // Searches from the start of the history, so of two equal lines the first is found. The
        // slot is looked up again before each tap, because slots show different lines as the
        // window scrolls.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (StripMarkup(lines[i].text) == text) return ChattingUI::Instance->SlotOf(i);
        }
        return nullptr;
    };
    EXPECT_FALSE(TapNameOf(ui, lineOf(me + ":my own line"))) << "one's own name opens nothing";

    ASSERT_TRUE(TapNameOf(ui, lineOf("Bo:hi there")));
    EXPECT_EQ(ui.Text("ChatPopupPlayerSet/Label_NickName"), "Bo");
    EXPECT_EQ(ui.LayoutFaults("ChatPopupPlayerSet"), "");
    SavePicture("chat-player-menu");
    ui.Tap("ChatPopupPlayerSet/Btn_Whisper");
    EXPECT_FALSE(Ui::IsShown("ChatPopupPlayerSet"));
    EXPECT_EQ(Ui::Text("Input_WhisperNick"), "Bo");

    // Each choice closes the menu, so it is opened afresh from the same line for the next one.
    ASSERT_TRUE(TapNameOf(ui, lineOf("Bo:hi there")));
    ui.Tap("ChatPopupPlayerSet/Btn_Party");
    const auto [partyUID, rule, inviter] = boGame.Expect(VOSK_MESSAGE(S2C_Party_RecvInvite));
    EXPECT_EQ(inviter.Text(), me);

    ASSERT_TRUE(TapNameOf(ui, lineOf("Bo:hi there")));
    ui.Tap("ChatPopupPlayerSet/Btn_Block");
    ASSERT_TRUE(game.RunUntil([] { return ChattingUI::Instance->IsBlackListed("Bo"); }));
    sandbox::Player& own = *MyPlayer();
    EXPECT_EQ(own.blackList, std::vector<std::string>{"Bo"});
    // Nothing can be waited for when a line must not appear, so a fixed ten frames give it time to
    // arrive. The line from before the block stays in the history and still opens the menu below.
    boChat.Push(C2S_Chat_Send, uint8_t(kChattingType_Normal), "still there?");
    game.RunFrames(10);
    EXPECT_FALSE(Shows("Bo:still there?")) << "a blocked player's lines are dropped";

    ASSERT_TRUE(TapNameOf(ui, lineOf("Bo:hi there")));
    ui.Tap("ChatPopupPlayerSet/Btn_Friend");
    EXPECT_FALSE(Ui::IsShown("ChatPopupPlayerSet"));
    EXPECT_TRUE(Ui::IsShown("PopupMessageNormal"));
}

}  // namespace
}  // namespace vosk::test

namespace vosk::test {
namespace {

TEST_F(ChatJourney, ANormalLineShowsOverItsSpeakerUntilThreeSecondsAfterTheLast) {
    ASSERT_TRUE(game.RunUntil([this] { return WorldManager::Instance->FindCharacterFromUID(bo->uid); }));
    // Looked up at each use, since the bubble is created and removed while the test runs and a
    // kept pointer could outlive it.
    const auto bubble = [] { return Ui::Find("Res_ChatBubbleUI"); };
    boChat.Push(C2S_Chat_Send, uint8_t(kChattingType_Normal), "hi there");
    ASSERT_TRUE(game.RunUntil([&] { return bubble() != nullptr; }));
    EXPECT_EQ(Ui::Text("Res_ChatBubbleUI/Label_Chat"), "Bo: hi there");
    SavePicture("chat-bubble");
    // The second line comes 2 s after the first. At 4 s the bubble is still there, though the
    // first line alone would have ended at 3 s; at 5.5 s, 3.5 s after the second, it is gone.
    game.RunSeconds(2);
    boChat.Push(C2S_Chat_Send, uint8_t(kChattingType_Normal), "{emoticon_img=Emoticon_Smile}");
    game.RunSeconds(2);
    ASSERT_TRUE(bubble());
    EXPECT_TRUE(Ui::IsShown("Res_ChatBubbleUI/Sprite_Emoticon"));
    // An emoticon replaces the text label: the sprite and a label with the speaker's name show
    // instead.
    EXPECT_FALSE(Ui::IsShown("Res_ChatBubbleUI/Label_Chat"));
    EXPECT_EQ(Ui::Text("Res_ChatBubbleUI/Label_EmoticonName"), "Bo: ");
    game.RunSeconds(1.5);
    EXPECT_FALSE(bubble()) << "3 s after the last line";
}

}  // namespace
}  // namespace vosk::test

namespace vosk::test {
namespace {

TEST_F(ChatJourney, TheInteractionBarOnATargetedPlayerBlocksWhispersAndInvites) {
    ASSERT_TRUE(game.RunUntil([this] { return WorldManager::Instance->FindCharacterFromUID(bo->uid); }));
    Character* target = WorldManager::Instance->FindCharacterFromUID(bo->uid);
    // The character may exist before its move info has come; the test waits for it before making
    // him the target.
    ASSERT_TRUE(game.RunUntil([&] { return target->_characterMoveInfo.has_value(); }));
    WorldManager::Instance->SetTargetChracter(target);
    ASSERT_TRUE(Ui::IsShown("InteractionBarUI/Label_TargetName"));
    EXPECT_EQ(Ui::Text("InteractionBarUI/Label_TargetName"), "Bo");
    EXPECT_FALSE(Ui::IsShown("InteractionBarUI/Label_GuildName"));
    EXPECT_EQ(ui.LayoutFaults("InteractionBarUI"), "");
    SavePicture("interaction-bar");

    ui.Tap("InteractionBarUI/Btn_Party");
    const auto [partyUID, rule, inviter] = boGame.Expect(VOSK_MESSAGE(S2C_Party_RecvInvite));
    EXPECT_EQ(inviter.Text(), me);
    // The touch ends during these frames, and that hides the bar. This is why the target is set
    // again before each of the buttons below.
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("InteractionBarUI/Label_TargetName")) << "the end of a touch hides it";

    WorldManager::Instance->SetTargetChracter(target);
    ui.Tap("InteractionBarUI/Btn_Whisper");
    EXPECT_TRUE(ChattingUI::Instance->IsWindowOpen());
    EXPECT_EQ(Ui::Text("Input_WhisperNick"), "Bo");

    WorldManager::Instance->SetTargetChracter(target);
    ui.Tap("InteractionBarUI/Btn_Block");
    ASSERT_TRUE(game.RunUntil([] { return ChattingUI::Instance->IsBlackListed("Bo"); }));
    sandbox::Player& own = *MyPlayer();
    EXPECT_EQ(own.blackList, std::vector<std::string>{"Bo"});

    // Left alone, it hides after 10 seconds; a dropped target hides it at once.
    WorldManager::Instance->SetTargetChracter(target);
    // The two checks, at 9.5 s and 10.5 s, stand on either side of the 10 seconds.
    game.RunSeconds(9.5);
    EXPECT_TRUE(Ui::IsShown("InteractionBarUI/Label_TargetName"));
    game.RunSeconds(1);
    EXPECT_FALSE(Ui::IsShown("InteractionBarUI/Label_TargetName"));
    WorldManager::Instance->SetTargetChracter(target);
    // No frame runs between this call and the check, so the bar has to hide within the call
    // itself.
    WorldManager::Instance->RemoveTarget();
    EXPECT_FALSE(Ui::IsShown("InteractionBarUI/Label_TargetName"));
}

}  // namespace
}  // namespace vosk::test
