/*
 * Drives the client's black list and its macros against the sandbox's chat server. The fixture
 * logs in, records each request of the chat connection and opens the black list tab; a test then
 * types or taps, lets frames run and compares what was asked, what the client shows and what the
 * server's player record holds. Reading the requests empties the record, so each check sees only
 * what came since the one before. The macro test runs on the same fixture under another name.
 */
#include "engine/text/Markup.h"
#include "foundation/tables/InGameMessageTable.h"
#include "network/ChatClient.h"
#include "platform/Settings.h"
#include "sandbox/Sandbox.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Sprite.h"
#include "wire/Catalogue.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// The client on the chat server of the sandbox, where Bo and Cy also have characters; the test reads the chat
/// connection's requests as the sandbox got them.
class BlackListJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        // Set before the world is entered, so that no chat request is missed. The hook sees
        // requests of other stages too; they are left out, and the packet is rebuilt from its
        // buffer so that it can be read after the call.
        game.GetSandbox().onRequest = [this](const sandbox::Session& session, const CPacket& request) {
            if (session.stage == sandbox::Stage::kChat) heard.emplace_back(request.getBuffer());
        };
        EnterWorld();
        PutQuestsAside();
        sandbox::Accounts& accounts = game.GetSandbox().GetAccounts();
        // The server refuses names it does not know, so both need a character before they can be
        // blocked.
        for (const char* name : {"Bo", "Cy"}) accounts.CreatePlayer(accounts.FindOrCreate(name), 0, 2, name);
        me = accounts.FindPlayer(MyCharacterInfo::Instance->GetCharacterUID());
        MainUI::Instance->IsLogin = true;
        ChatClient::Instance->ConnectChattingServer();
        // Logging in to chat asks for the list once. Waiting for that request also takes it out of
        // the record, so the tests start with none pending.
        ASSERT_TRUE(game.RunUntil([this] { return Taken("C2S_Chat_BlackList").size() == 1; }));
        ChattingUI::Instance->OnClickChattingButton();
        ui.Tap("Toggle_MainTab[3]");
    }

    /// The nicknames of the requests of that type since the last call; every request is taken.
    std::vector<std::string> Taken(std::string_view type) {
        std::vector<std::string> names;
        // The exchange empties the record before the loop, so requests of other types are dropped
        // as well. Check one type per action: a second call for another type would find nothing.
        for (CPacket& packet : std::exchange(heard, {})) {
            if (MessageName(packet.getType()) != type) continue;
            if (packet.getType() == PacketType::protocol_C2S_Chat_BlackList_Recv) {
                // A request for the list carries no name; an empty entry keeps the count right.
                names.emplace_back();
            } else {
                // Whatever other type is asked for is decoded in this layout. That suits blocking
                // and unblocking, which both begin with the name; another message would need a
                // branch of its own.
                names.push_back(std::get<0>(Decode(C2S_Chat_BlackList_Regist_Recv, packet)));
            }
        }
        return names;
    }
    /// The newest line of the toasts.
    static std::string LastToast() {
        const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        // Without a line break rfind gives npos, and npos + 1 wraps to 0, so the whole text is
        // returned. With "a\nb" the break is at 1 and "b" is left.
        return text.substr(text.rfind('\n') + 1);
    }
    static std::string GetText(std::string_view key) { return InGameMessageTable::GetText(key); }
    /// The names on the tab, top to bottom.
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        // Counts up until a slot is not shown, so it relies on the shown slots being numbered from
        // 0 without gaps.
        for (int i = 0; Ui::IsShown(fmt::format("_blackListTable/Res_BlackListSlot#{}", i)); ++i) {
            names.push_back(Ui::Text(fmt::format("_blackListTable/Res_BlackListSlot#{}/Label_Nickname", i)));
        }
        return names;
    }
    void Block(const std::string& name) {
        ui.Type("Input_Chatting", name);
        ui.Tap("Btn_Send");
        // Gives the request time to reach the sandbox and the answer time to come back; the checks
        // after a Block read both without waiting further.
        game.RunFrames(3);
    }

    std::vector<CPacket> heard;
    // The server's own record of the player: tests read it to see what was stored and change it to
    // put the client's copy out of date.
    sandbox::Player* me = nullptr;
};

TEST_F(BlackListJourney, NamesAreBlockedFromTheTabAndUnblockedFromTheirRows) {
    EXPECT_TRUE(ui.IsShown("Obj_BlackListEmpty"));
    Block(MyCharacterInfo::Instance->GetNickname());
    Block("Nobody");
    EXPECT_EQ(Taken("C2S_Chat_BlackList_Regist"), (std::vector<std::string>{"Nobody"})) << "oneself is never asked";
    EXPECT_EQ(LastToast(), GetText("kParty_Invite_Result_NotFoundCharacter"));

    Block("Bo");
    Block("Cy");
    EXPECT_EQ(Taken("C2S_Chat_BlackList_Regist"), (std::vector<std::string>{"Bo", "Cy"}));
    // The request, the rows and the server's record must agree, in the order of blocking.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bo", "Cy"}));
    EXPECT_EQ(me->blackList, (std::vector<std::string>{"Bo", "Cy"}));
    EXPECT_EQ(ui.LayoutFaults("Obj_ChatWindow"), "");
    SavePicture("chat-blacklist");

    Block("Bo");
    EXPECT_TRUE(Taken("C2S_Chat_BlackList_Regist").empty()) << "a listed name is refused at once";

    ui.Tap("_blackListTable/Res_BlackListSlot#0/Btn_Delete");
    game.RunFrames(3);
    EXPECT_EQ(Taken("C2S_Chat_BlackList_UnRegist"), (std::vector<std::string>{"Bo"}));
    // Cy moves up into slot 0, which is why the next deletion taps the same slot.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Cy"}));
    EXPECT_EQ(me->blackList, (std::vector<std::string>{"Cy"}));

    // The server forgot Cy: the name stays until the list is loaded again, at the next chat log-in.
    me->blackList.clear();
    game.RunSeconds(5);
    ui.Tap("_blackListTable/Res_BlackListSlot#0/Btn_Delete");
    game.RunFrames(3);
    EXPECT_EQ(LastToast(), GetText("kParty_Invite_Result_NotFoundCharacter"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Cy"}));
}

TEST_F(BlackListJourney, TheServersLimitDecidesAtTheEdgeAndTheClientRefusesPastIt) {
    const int limit = ChattingUI::Instance->MAX_BLACKLIST;
    ASSERT_EQ(limit, 50);
    sandbox::Accounts& accounts = game.GetSandbox().GetAccounts();
    // 49 names here and Bo after them make exactly 50. They go straight into the server's record,
    // so the client learns of them only when it asks for the list again.
    for (int i = 0; i < limit - 1; ++i) {
        const std::string name = fmt::format("P{}", i);
        accounts.CreatePlayer(accounts.FindOrCreate(name), 0, 1, name);
        me->blackList.push_back(name);
    }
    me->blackList.push_back("Bo");
    // What a new chat log-in asks for.
    ChattingUI::Instance->Send_BlackList();
    ASSERT_TRUE(game.RunUntil([] { return std::ssize(ChattingUI::Instance->BlockedNames()) == 50; }));
    // Called only to empty the record, so that the request for the list is not counted below.
    Taken("");

    Block("Cy");
    EXPECT_EQ(Taken("C2S_Chat_BlackList_Regist"), (std::vector<std::string>{"Cy"})) << "exactly full still asks";
    EXPECT_EQ(LastToast(), GetText("Msg_FullBlackList"));
    EXPECT_EQ(std::ssize(ChattingUI::Instance->BlockedNames()), 50);

    // Written past the server's own check, as no request could bring the list to 51. The client
    // asks at 50 and refuses by itself from 51 on, so its comparison is "more than the limit", not
    // "at least".
    me->blackList.push_back("Dee");
    ChattingUI::Instance->Send_BlackList();
    ASSERT_TRUE(game.RunUntil([] { return std::ssize(ChattingUI::Instance->BlockedNames()) == 51; }));
    Taken("");
    Block("Cy");
    EXPECT_TRUE(Taken("C2S_Chat_BlackList_Regist").empty()) << "past the limit nothing is asked";
    EXPECT_EQ(LastToast(), GetText("Msg_FullBlackList"));
}

}  // namespace
}  // namespace vosk::test

namespace vosk::test {
namespace {

using MacroJourney = BlackListJourney;

TEST_F(MacroJourney, EmoticonsGoToTheChannelAndMacrosToTheGuildThreeSecondsApart) {
    ui.Tap("Btn_Macro");
    ASSERT_TRUE(ui.IsShown("ChatPopupMacro"));
    EXPECT_EQ(ui.Text("Label_Emoticon[0]"), GetText("SL_Emoticon_0"));
    EXPECT_EQ(ui.LayoutFaults("ChatPopupMacro"), "");
    SavePicture("chat-macros");

    // A macro: markup goes before it is stored; slang is refused.
    ui.Type("Input_Macro[0]", "[ff0000]Crypt at nine[-]");
    ui.Key(KeyCode::Return);
    // The key starts with the character's UID, so each character keeps macros of its own: UID 12
    // stores its first one under "12chatsetmacrotype0".
    const std::string key = fmt::format("{}chatsetmacrotype0", MyCharacterInfo::Instance->GetCharacterUID());
    EXPECT_EQ(Settings::GetString(key), "Crypt at nine");
    EXPECT_EQ(Ui::Find("Sprite_MacroBtn[0]")->Get<Sprite>()->SpriteName(), "Img_Write");
    ui.Type("Input_Macro[1]", "you noob");
    ui.Key(KeyCode::Return);
    EXPECT_EQ(LastToast(), GetText("Macro_Add_Error"));
    EXPECT_EQ(Settings::GetString(fmt::format("{}chatsetmacrotype1", MyCharacterInfo::Instance->GetCharacterUID())),
              "");

    ui.Tap("Btn_Macro01");
    EXPECT_EQ(LastToast(), GetText("NotFoundGuild"));
    // Only the client's copy is changed; that is enough to pass its check for a guild and send the
    // request.
    MyCharacterInfo::Instance->_characterInfo._guildUID = 77;
    Taken("");
    ui.Tap("Btn_Emoticon[1]");
    game.RunFrames(3);
    // Taken would give names only, and the test needs the packet itself to decode its channel and
    // text.
    std::vector<CPacket> said = std::exchange(heard, {});
    ASSERT_EQ(said.size(), 1u);
    const auto [channel, text] = Decode(C2S_Chat_Recv, said[0]);
    EXPECT_EQ(std::tuple(channel, text), std::tuple(uint8_t(0), std::string("{emoticon_img=Emoticon_Laugh}")));

    // Emoticons and macros share one delay. After 2.2 s, 0.8 s of the three remain, which the
    // toast shows as 1. The refused tap does not start the delay anew, or the macro would still be
    // refused 0.8 s later.
    game.RunSeconds(2.2);
    ui.Tap("Btn_Macro01");
    EXPECT_EQ(LastToast(), Format(GetText("Message_Macro_DelayTime"), 1)) << "2.2 s after the emoticon";
    game.RunSeconds(0.8);
    Taken("");
    ui.Tap("Btn_Macro01");
    game.RunFrames(3);
    said = std::exchange(heard, {});
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(MessageName(said[0].getType()), "C2S_Guild_Chatting") << "whatever channel is selected";
    EXPECT_EQ(std::get<0>(Decode(C2S_Guild_Chatting_Recv, said[0])), "Crypt at nine");
}

}  // namespace
}  // namespace vosk::test
