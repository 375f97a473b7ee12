/*
 * Follows one meeting with the sandbox's own player, Wren, from her first words to being blocked.
 * Here the sandbox answers instead of a scripted server, so each step waits for a condition with a
 * time limit rather than for a fixed number of frames. What she does is read from the chat's
 * history, the bubble over her head and the party. The steps share one world and build on each
 * other, so their order matters.
 */
#include "engine/text/Markup.h"
#include "foundation/tables/InGameMessageTable.h"
#include "network/ChatClient.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Townsperson.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "social/party/PartyUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/hud/MainUI.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using Townsperson = sandbox::Townsperson;

/// A new character in the town where the sandbox's own player stands about.
class TownspersonJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        EnterWorld();
        PutQuestsAside();
        MainUI::Instance->IsLogin = true;
        ChatClient::Instance->ConnectChattingServer();
        // The chat must be connected before Wren is called, or her first line could be missed. The
        // success notice in the history is the sign for it.
        ASSERT_TRUE(
            game.RunUntil([] { return Shows(InGameMessageTable::GetText("kConnect_ChattingServer_Result_Success")); }));
        wren = &sandbox::Director(game.GetSandbox()).CallTownsperson().GetPlayer();
        // The sandbox knows her at once, but the client has to receive her first; until then she
        // cannot be found by UID or targeted.
        ASSERT_TRUE(game.RunUntil([this] { return WorldManager::Instance->FindCharacterFromUID(wren->uid); }));
    }

    // Looks for the text anywhere in a line. Markup is stripped first, because the name's link
    // would otherwise split "Wren:Lovely".
    static bool Shows(std::string_view line) {
        return std::ranges::any_of(ChattingUI::Instance->Lines(), [&](const ChatLine& chatLine) {
            return StripMarkup(chatLine.text).find(line) != std::string::npos;
        });
    }

    // Points to the sandbox's player and is not owned here; null until SetUp has called her.
    sandbox::Player* wren = nullptr;
};

TEST_F(TownspersonJourney, ItSpeaksAndSendsEmoticonsAndAnswersAWhisperAnInvitationAndABlock) {
    // Its first line comes after a while, over its head.
    const auto bubble = [] { return Ui::Find("Res_ChatBubbleUI"); };
    // The two seconds above her talking interval leave room for the line to arrive and the bubble
    // to appear.
    ASSERT_TRUE(game.RunUntil([&] { return bubble() != nullptr; }, Townsperson::kTalkSeconds + 2));
    EXPECT_EQ(Ui::Text("Res_ChatBubbleUI/Label_Chat"), "Wren: Lovely weather in Hearthvale today.");
    EXPECT_TRUE(Shows("Wren:Lovely weather in Hearthvale today."));
    SavePicture("townsperson-bubble");
    ASSERT_TRUE(
        game.RunUntil([] { return Ui::IsShown("Res_ChatBubbleUI/Sprite_Emoticon"); }, Townsperson::kTalkSeconds + 2));
    // An emoticon's bubble names the speaker in a separate label, with no text after the colon.
    EXPECT_EQ(Ui::Text("Res_ChatBubbleUI/Label_EmoticonName"), "Wren: ");

    // Targeted, it offers the interaction bar; a whisper is answered.
    Character* target = WorldManager::Instance->FindCharacterFromUID(wren->uid);
    WorldManager::Instance->SetTargetChracter(target);
    ASSERT_TRUE(Ui::IsShown("InteractionBarUI/Label_TargetName"));
    EXPECT_EQ(Ui::Text("InteractionBarUI/Label_TargetName"), "Wren");
    ui.Tap("InteractionBarUI/Btn_Whisper");
    EXPECT_EQ(Ui::Text("Input_WhisperNick"), "Wren");
    ui.Type("Input_Whisper", "hello there");
    ui.Tap("Btn_Send");
    ASSERT_TRUE(game.RunUntil([] { return Shows(">>Wren>>hello there"); }));
    ASSERT_TRUE(game.RunUntil([] { return Shows(std::string(Townsperson::kWhisperReply)); }));

    // An invitation is accepted after a moment.
    ChattingUI::Instance->OnClickChattingButton();
    WorldManager::Instance->SetTargetChracter(target);
    ui.Tap("InteractionBarUI/Btn_Party");
    ASSERT_TRUE(game.RunUntil([this] { return PartyUI::Instance->IsPartyMember(wren->uid); }, 5));
    // Client and sandbox must agree: after the member shows on the client, the sandbox's party has
    // to hold exactly two.
    EXPECT_EQ(game.GetSandbox().GetParties().Find(wren->partyUID)->members.size(), 2u);

    // Blocked, its lines are no longer shown.
    WorldManager::Instance->SetTargetChracter(target);
    ui.Tap("InteractionBarUI/Btn_Block");
    ASSERT_TRUE(game.RunUntil([] { return ChattingUI::Instance->IsBlackListed("Wren"); }));
    const size_t lines = ChattingUI::Instance->Lines().size();
    // Waits longer than one talking interval, so she has had a turn to speak. The count is taken
    // after the block has arrived, as a line shown before that would be kept.
    game.RunSeconds(Townsperson::kTalkSeconds + 1);
    EXPECT_EQ(ChattingUI::Instance->Lines().size(), lines);
}

}  // namespace
}  // namespace vosk::test
