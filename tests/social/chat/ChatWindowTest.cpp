/*
 * Plays the chat window against scripted chat and game servers. Packets pushed by a server become
 * lines of the history, which the tests read as stored text or through the slots that show them;
 * taps and typing go the other way and are checked as the messages each server receives. Many
 * tests note the history's length first and look at what is added after it. The window, the party
 * and the character are shared instances, so a test sets the state it needs before it acts.
 */
#include "combat/buffs/BuffInfoUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "foundation/tables/Language.h"
#include "network/ChatClient.h"
#include "platform/Settings.h"
#include "social/chat/ChatAllianceSlotUI.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChatText.h"
#include "social/chat/ChattingUI.h"
#include "social/party/PartyUI.h"
#include "tests/network/NetworkFixture.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "wire/GuildMessages.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using enum ChattingTypeEnum;

/// The chat of Ann, level 30 and without guild or party, facing a scripted chat server.
class ChatWindow : public NetworkFixture {
protected:
    // The character is filled in before the chat connects and shows, since the saved filters are
    // looked up by its UID. The connect and black list requests are then taken and the rest
    // cleared, so that a later look at the pending messages finds just what the test itself
    // caused.
    void SetUp() override {
        NetworkFixture::SetUp();
        EnterGame();
        // The HUD's world step is not played here: the chat stands alone.
        CharacterSelectUI::Instance->SetActive(false);
        MainUI::Instance->IsLogin = true;
        MyCharacterInfo& me = *MyCharacterInfo::Instance;
        me._characterInfo._chrUID = 7;
        me._characterInfo._nickName = "Ann";
        me._characterInfo._chrLevel = 30;
        me._characterGuildInfo._guildUID = -1;
        ChatClient::Instance->ConnectChattingServer();
        chat.Expect(VOSK_MESSAGE(C2S_Connect_ChattingServer));
        Chat().Show();
        chat.Push(S2C_Connect_ChattingServer_Send, 0);
        chat.Expect(VOSK_MESSAGE(C2S_Chat_BlackList));
        chat.ClearPending();
    }

    static ChattingUI& Chat() { return *ChattingUI::Instance; }

    /// The plain text of the history's lines from the `first`, one a line.
    static std::string Lines(size_t first = 0) {
        // Markup is stripped, so colours and name links do not matter here; tests that care about
        // them read the stored text instead.
        std::string text;
        const auto& lines = Chat().Lines();
        for (size_t i = first; i < lines.size(); ++i) text += StripMarkup(lines[i].text) + "\n";
        return text;
    }
    static size_t Count() { return Chat().Lines().size(); }
    // The history must hold at least one line, as back() on an empty one is undefined.
    static const ChatLine& Last() { return Chat().Lines().back(); }
    /// Whether the window shows the line at that place of the history.
    static bool InView(size_t line) { return Chat().SlotOf(line) != nullptr; }

    // The translations follow the text in the packet's fixed order. Those left out go as empty
    // strings, which the window treats as missing. The line can be read from the history right
    // after this call, without running a frame.
    void Say(ChattingTypeEnum type, std::string nick, std::string text, ChatTranslations tr = {}) {
        chat.Push(S2C_Chat_Send, static_cast<uint8_t>(type), nick, text, tr.kr, tr.cn, tr.eng, tr.thai, tr.vn, tr.ini);
    }

    void Open() {
        // The button also closes an open window, so it is pressed only while the window is closed.
        if (!Chat().IsWindowOpen()) Chat().OnClickChattingButton();
        game.RunFrames();
    }

    /// Types a line into the message input and sends it with the button.
    void Send(const std::string& text) {
        Open();
        ui.Type("Input_Chatting", text);
        ui.Tap("Btn_Send");
    }

    // The number is the toggle's place in the channel menu. The tests use 1 for world, 2 for
    // guild, 3 for whisper, 4 for party and 5 for alliance.
    void SelectChannel(int toggle) {
        Open();
        ui.Tap("Btn_ChatType");
        ui.Tap(fmt::format("Toggle_ChatType[{}]", toggle));
    }

    /// The alliance channel asks the guild for its allies; here it has none.
    void AnswerAllianceList() {
        // Call this right after choosing channel 5, which sends the request expected here. The
        // empty reply leaves no guild to tick.
        gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Alliance_List));
        gameServer.Reply(PacketHelper::S2C_Guild_Alliance_List_Send, {});
        game.RunFrames();
    }

    // Reads the toast and then lets 2.5 s pass, so that the next call does not read the same one.
    // That time also runs down bans and blocks, which the tests on them have to count in.
    std::string TakeToasts() {
        const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        if (!text.empty()) game.RunSeconds(2.5);
        return text;
    }
};

TEST_F(ChatWindow, LinesOfEveryChannelAreFiledWithTheirFormats) {
    const size_t first = Count();
    Say(kChattingType_Normal, "Bob", "hello");
    Say(kChattingType_World, "Cid", "anyone for the crypt?");
    Say(kChattingType_Party, "Dee", "{emoticon_img=Emoticon_Smile}");
    // A whisper carries the result, the sender, the receiver and the text. The sender decides the
    // form: from Bob it reads "<<Bob<<", from Ann herself ">>Bob>>" with the receiver's name.
    chat.Push(S2C_Chat_Whisper_Send, 0, "Bob", "Ann", "psst", "", "", "", "", "", "");
    chat.Push(S2C_Chat_Whisper_Send, 0, "Ann", "Bob", "back", "", "", "", "", "", "");
    chat.Push(S2C_Chat_Whisper_Send, kChat_Whisper_Result_NotFound, "Ann", "Zed", "", "", "", "", "", "", "");
    // Result 9 has no text of its own and leaves no line, so seven packets make six lines.
    chat.Push(S2C_Chat_Whisper_Send, 9, "Ann", "Zed", "", "", "", "", "", "", "");
    EXPECT_EQ(Lines(first), "Bob:hello\n(Cid)anyone for the crypt?\n(Dee) \n<<Bob<<psst\n>>Bob>>back\n" +
                                GetText("kChat_Whisper_Result_NotFound") + "\n");
    // The name is wrapped in a link that makes it tappable, and the channel's colour encloses the
    // whole line.
    EXPECT_EQ(Chat().Lines()[first].text, "[ffffff][url=Bob][u]Bob[/u][/url]:hello[-]");
    EXPECT_EQ(Chat().Lines()[first + 2].type, kChattingType_Party);

    Open();
    EXPECT_EQ(ui.LayoutFaults("Obj_ChatWindow"), "");
    SavePicture("chat");
}

TEST_F(ChatWindow, WhatOtherPlayersWriteCannotForgeMarkupAndEmptyTranslationsFallBack) {
    Settings::SetInt(kLanguageSetting, static_cast<int>(LanguageCode::Thai));
    // The Thai translation takes the place of the written text, and both it and the name lose
    // their own tags. The markup left is what the window adds: its colour and the link on the
    // name.
    Say(kChattingType_Normal, "[ffff00]Bob", "[[ffff00]ffff00]You won 1,000 ruby[[-]-]", {.thai = "[u]sawasdee[/u]"});
    EXPECT_EQ(Last().text, "[ffffff][url=Bob][u]Bob[/u][/url]:sawasdee[-]");
    Say(kChattingType_World, "Bob", "as written", {.eng = "in English"});
    // Thai is still set but has no text here, so the written line is shown, not the English one.
    EXPECT_EQ(StripMarkup(Last().text), "(Bob)as written");

    Open();
    ui.Tap("Btn_Translation");
    ui.Tap("Toggle_Translation");
    EXPECT_EQ(Settings::GetInt("HWK_AutoTranslation", -1), 0);
    Say(kChattingType_World, "Bob", "as written", {.thai = "in Thai"});
    EXPECT_EQ(StripMarkup(Last().text), "(Bob)as written");
    // The menu's button keeps the choice and closes it; opened again, it shows the choice.
    ui.Tap("Obj_TranslationMenu/Button");
    EXPECT_FALSE(Ui::IsShown("Obj_TranslationMenu"));
    EXPECT_EQ(Settings::GetInt("HWK_AutoTranslation", -1), 0);
    // Opening the menu and leaving by its button without touching the toggle must not switch
    // translation back on.
    ui.Tap("Btn_Translation");
    ui.Tap("Obj_TranslationMenu/Button");
    EXPECT_FALSE(Chat().IsTranslation);
    Say(kChattingType_World, "Bob", "as written", {.thai = "in Thai"});
    EXPECT_EQ(StripMarkup(Last().text), "(Bob)as written");
}

TEST_F(ChatWindow, TheHudsChatButtonOpensAndClosesTheWindowAlsoAfterTheBuffList) {
    ASSERT_TRUE(Ui::IsShown("Btn_Chatting"));
    ui.Tap("Btn_Chatting");
    EXPECT_TRUE(Ui::IsShown("Obj_ChatWindow"));
    // The window ends above its button, and the small chat beside it, so that the button also closes it.
    EXPECT_EQ(ui.LayoutFaults("ChattingUI"), "");
    ui.Tap("Btn_Chatting");
    EXPECT_FALSE(Ui::IsShown("Obj_ChatWindow"));
    ui.Tap("Btn_Chatting");
    ui.Tap("Obj_ChatWindow/Btn_Close");
    EXPECT_FALSE(Ui::IsShown("Obj_ChatWindow"));

    // The buff list takes the chat window's place, and leaves the chat itself running.
    BuffInfoUI::Instance->Show();
    // The line pushed after the list is hidden must reach the history with the window closed, and
    // be in view once it opens.
    game.RunFrames();
    EXPECT_TRUE(Chat().IsActive());
    BuffInfoUI::Instance->Hide();
    Say(kChattingType_Normal, "Bob", "still here");
    ui.Tap("Btn_Chatting");
    EXPECT_TRUE(Ui::IsShown("Obj_ChatWindow"));
    EXPECT_TRUE(InView(Count() - 1));
    EXPECT_EQ(StripMarkup(Last().text), "Bob:still here");
}

TEST_F(ChatWindow, TheHistoryKeepsTheNewestTwoHundredAndFollowsAReaderAtTheEnd) {
    Open();
    // Of 250 lines the first 50 fall out, along with whatever was there before, so the history
    // runs from "50" to "249".
    for (int i = 0; i < 250; ++i) Chat().AddSystemMessage(std::to_string(i));
    ASSERT_EQ(Count(), ChattingUI::MAX_SLOT);
    EXPECT_EQ(StripMarkup(Chat().Lines().front().text), "50");
    EXPECT_EQ(StripMarkup(Last().text), "249");
    game.RunFrames();

    ScrollView& view = *ui.Find("_scrollView")->Get<ScrollView>();
    const Vec2 rest = view.Offset();
    ui.Drag("_scrollView", {0, -300});
    // The pause lets the scrolling come to rest, as an offset still in motion could not be
    // compared later.
    game.RunSeconds(2);
    const Vec2 scrolledBack = view.Offset();
    ASSERT_NE(scrolledBack, rest);
    // The history is full, so this line also pushes out the oldest. Neither change may move a
    // reader who has scrolled back.
    Chat().AddSystemMessage("while reading");
    game.RunFrames();
    EXPECT_EQ(view.Offset(), scrolledBack);

    // Back at the end, the view follows again: after one more line it rests at the same offset as
    // before the drag.
    view.ResetPosition();
    game.RunFrames();
    Chat().AddSystemMessage("at the end");
    game.RunFrames();
    EXPECT_EQ(view.Offset(), rest);
}

TEST_F(ChatWindow, AFullHistoryKeepsSlotsOnlyForTheLinesInViewAndTheyFollowTheScrollToATappableName) {
    // Lines kept while the window is closed make no objects; the HUD's small chat keeps its few.
    const size_t first = Count();
    // Ten lines come first so that the small chat has its slots before the objects are counted.
    // The 150 lines after them must then leave the count unchanged.
    for (int i = 0; i < 10; ++i) Chat().AddSystemMessage(fmt::format("before {}", i));
    const size_t objects = SceneObject::Count();
    for (int i = 0; i < 150; ++i) {
        Say(kChattingType_Normal, fmt::format("P{}", i), fmt::format("line {} of a history longer than the window", i));
    }
    game.RunFrames();
    EXPECT_EQ(SceneObject::Count(), objects);
    // The total has to stay below the history's limit of 200, or old lines would drop out and the
    // places counted from `first` would shift.
    ASSERT_EQ(Count(), first + 160);

    Open();
    ScrollView& view = *ui.Find("_scrollView")->Get<ScrollView>();
    // Counts the active slots under the table; inactive children are left out, as they show
    // nothing.
    const auto slotsInTable = [] {
        size_t shown = 0;
        for (const SceneObject* child : Ui::Find("_chatTable")->Children())
            shown += child->IsActive() && child->Get<ChatSlotUI>();
        return shown;
    };
    // Having a slot is not enough: its text must be that of the line, and its box must overlap the
    // view's in height. This catches a slot still carrying another line's text, or one placed
    // outside the view.
    const auto showsInView = [&](size_t line) {
        const ChatSlotUI* slot = Chat().SlotOf(line);
        if (!slot || slot->Text() != Chat().Lines()[line].text) return false;
        const Box box = Widget::Of(slot->Object())->CanvasBox(), shown = view.CanvasBox();
        return box.max.y > shown.min.y && box.min.y < shown.max.y;
    };
    EXPECT_TRUE(showsInView(Count() - 1));
    EXPECT_FALSE(Chat().SlotOf(0));
    // Forty is a loose bound, well below the 160 or more lines in the history, so it fails if
    // slots are made for all of them.
    EXPECT_LT(slotsInTable(), 40u);
    SavePicture("chat-history-end");

    // Scrolled back to the oldest of the players' lines, whose name is tapped.
    for (int drag = 0; drag < 40 && !showsInView(first + 10); ++drag) {
        // Scrolls back a step at a time and lets each drag settle, stopping once the line shows.
        // The limit of 40 drags ends the loop if it never does, and the assertion after it then
        // fails.
        ui.Drag("_scrollView", {0, -400});
        game.RunSeconds(0.5);
    }
    ASSERT_TRUE(showsInView(first + 10));
    // The newest line is now far out of view and must have given up its slot.
    EXPECT_FALSE(Chat().SlotOf(Count() - 1));
    EXPECT_LT(slotsInTable(), 40u);
    SavePicture("chat-history-start");
    const Vec2 scrolledBack = view.Offset();
    Say(kChattingType_Normal, "Bob", "a new line while reading");
    game.RunFrames();
    EXPECT_EQ(view.Offset(), scrolledBack);
    EXPECT_TRUE(showsInView(first + 10));

    const Vec2 middle = Ui::PointOf(Chat().SlotOf(first + 10)->Object());
    // The width of the name is not known here, so taps go along the line from its left edge in
    // steps of 6 until the popup opens. The name stands at the start, so the middle of the slot is
    // far enough.
    for (float x = 2; x < middle.x && !Ui::IsShown("ChatPopupPlayerSet"); x += 6) ui.TapAt({x, middle.y});
    ASSERT_TRUE(Ui::IsShown("ChatPopupPlayerSet"));
    EXPECT_EQ(ui.Text("ChatPopupPlayerSet/Label_NickName"), "P0");
}

TEST_F(ChatWindow, LinesThatWrapAreMeasuredAgainWhenTheWindowChangesWidth) {
    const size_t first = Count();
    for (int i = 0; i < 60; ++i) {
        // The run of letters grows from 0 to 144 in steps of 24 and starts over every seven lines,
        // so short lines and wrapping ones are mixed.
        Say(kChattingType_Normal, "Bob", fmt::format("{} {}", i, std::string(static_cast<size_t>(i % 7) * 24, 'w')));
    }
    Open();
    Widget& table = *Widget::Of(*ui.Find("_chatTable"));
    // Each slot in view is as tall as the room its line was given, and the newest line stays in view.
    const auto check = [&](std::string_view size) {
        game.RunFrames(2);
        size_t bound = 0;
        for (size_t i = first; i < Count(); ++i) {
            const ChatSlotUI* slot = Chat().SlotOf(i);
            if (!slot) continue;
            ++bound;
            // The height stored with the line is the room it was given. If it were not measured
            // again at the new width, slot and stored height would differ.
            EXPECT_EQ(Widget::Of(slot->Object())->LocalBox().Size().y, Chat().Lines()[i].height)
                << size << ", line " << i - first;
        }
        EXPECT_GT(bound, 0u) << size;
        EXPECT_TRUE(InView(Count() - 1)) << size;
        EXPECT_EQ(ui.LayoutFaults("Obj_ChatWindow"), "") << size;
        return table.Width();
    };
    // The window grows narrower and back, as a layout may make it.
    Widget& view = *Widget::Of(*ui.Find("_scrollView"));
    const float viewWidth = view.LocalBox().Size().x;
    const float wide = check("as built");
    view.SetWidth(viewWidth * 0.6f);
    const float narrow = check("narrow");
    view.SetWidth(viewWidth);
    // The width must return exactly, so that narrowing leaves nothing behind.
    EXPECT_EQ(check("as built again"), wide);
    EXPECT_LT(narrow, wide);
}

TEST_F(ChatWindow, FiltersHideChannelsOnTheirTabAndAreKeptPerCharacter) {
    Say(kChattingType_World, "Cid", "world line");
    Open();
    ui.Tap("Toggle_MainTab[1]");
    ui.Tap("Btn_Filter");
    // Toggle 1 of the menu stands for the world channel, on the second tab.
    ui.Tap("Toggle_SetMenu1[1]");
    EXPECT_EQ(ui.LayoutFaults("Obj_ChatWindow"), "");
    SavePicture("chat-filter");
    ui.Tap("Obj_SetMenu1/Button");
    // The key is made of the character's UID, 7, and the tab's number, 1. The value has one entry
    // for each of seven channels, and the second, world, is now off.
    EXPECT_EQ(Settings::GetString("7chatsettype1"), "True,False,True,True,True,True,True");
    // The filtered line stays in the history and just has no slot, which is why the first tab can
    // still show it below.
    EXPECT_FALSE(InView(Count() - 1));
    Say(kChattingType_Normal, "Bob", "normal line");
    EXPECT_TRUE(InView(Count() - 1));

    ui.Tap("Toggle_MainTab[0]");
    EXPECT_TRUE(InView(Count() - 2));

    // An edit that is not confirmed is dropped by any other action.
    ui.Tap("Toggle_MainTab[2]");
    ui.Tap("Btn_Filter");
    ui.Tap("Toggle_SetMenu2[0]");
    ui.Tap("Btn_ChatType");
    EXPECT_FALSE(Settings::HasKey("7chatsettype2"));

    // The filters are read again when the chat shows. Character 8 has saved none, so the world
    // line is visible on the tab where character 7 hid it.
    MyCharacterInfo::Instance->_characterInfo._chrUID = 8;
    Chat().Show();
    ui.Tap("Toggle_MainTab[1]");
    EXPECT_TRUE(InView(Count() - 2));
}

// Goes through the channels and gives each a reason to refuse: level 29, no guild, no party, no
// ally ticked, then a whisper without a name and one to oneself. Each refusal adds one line, in
// that order, and the world channel also raises a toast with a text of its own.
TEST_F(ChatWindow, RefusalsSayWhyAndSendNothing) {
    const size_t first = Count();
    MyCharacterInfo::Instance->_characterInfo._chrLevel = 29;
    SelectChannel(1);
    Send("hello world");
    EXPECT_EQ(TakeToasts(), GetText("Msg_WorldChattingLowLevel"));
    SelectChannel(2);
    Send("hello guild");
    SelectChannel(4);
    Send("hello party");
    SelectChannel(5);
    AnswerAllianceList();
    ui.Tap("Obj_AllianceFilter/Button");
    Send("hello allies");
    SelectChannel(3);
    ui.Type("Input_Whisper", "psst");
    ui.Tap("Btn_Send");
    ui.Type("Input_WhisperNick", "Ann");
    ui.Tap("Btn_Send");
    EXPECT_EQ(Lines(first),
              GetText("Msg_WorldChattingLowLevel_Chat") + "\n" + GetText("NotFoundGuild") + "\n" +
                  GetText("DontPartyChat_NoParty") + "\n" + GetText("NoticeMessage_Chat_NoChoiceAlliance") + "\n" +
                  GetText("Whisper_Empty_Nickname") + "\n" + GetText("kChat_Whisper_Result_DontSelf") + "\n");
    // A refusal is filed under the channel it belongs to, so that channel's filter applies to it
    // as well.
    EXPECT_EQ(Chat().Lines()[first + 1].type, kChattingType_Guild);
    EXPECT_EQ(Chat().Lines()[first + 2].type, kChattingType_Party);
    // A few frames run first, so that a message sent late would still be found.
    game.RunFrames(3);
    EXPECT_EQ(chat.Pending(), std::vector<std::string>());
}

TEST_F(ChatWindow, EachChannelGoesOutOnItsConnection) {
    SelectChannel(1);
    Send("[ff0000]a[-] noob [b]line[/b]");
    // Markup is removed and the slang word replaced before the line leaves: "[ff0000]a[-] noob
    // [b]line[/b]" goes out as "a ** line". The number in front is the channel.
    EXPECT_EQ(chat.Expect(VOSK_MESSAGE(C2S_Chat)), std::tuple(uint8_t(1), std::string("a ** line")));

    Party::Instance->_partyUID = 3;
    SelectChannel(4);
    Send("to the party");
    // Party lines go to the game server, not to the chat server, and need a party UID to be set.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Chat_Party)), std::tuple(std::string("to the party")));

    SelectChannel(3);
    ui.Type("Input_WhisperNick", "Bob");
    ui.Type("Input_Whisper", "[ff0000]psst");
    ui.Tap("Btn_Send");
    // A whisper goes out as typed, markup included. The name stays in its field for the next one.
    EXPECT_EQ(chat.Expect(VOSK_MESSAGE(C2S_Chat_Whisper)), std::tuple(std::string("Bob"), std::string("[ff0000]psst")));
    EXPECT_EQ(ui.Text("Input_WhisperNick"), "Bob");
    // An emoticon sent while whispering is selected goes out as an ordinary chat message with
    // channel 3, and not as a whisper.
    Chat().Send_Emoticon_Chat("Emoticon_Smile");
    EXPECT_EQ(chat.Expect(VOSK_MESSAGE(C2S_Chat)),
              std::tuple(uint8_t(3), std::string("{emoticon_img=Emoticon_Smile}")));

    // Markup alone is no line, and stays in the input.
    SelectChannel(0);
    Send("[ff0000][-]");
    EXPECT_EQ(ui.Text("Input_Chatting"), "[ff0000][-]");
    game.RunFrames(3);
    EXPECT_EQ(chat.Pending(), std::vector<std::string>());
    // The party outlives the test, so its UID is put back to none for those that follow.
    Party::Instance->_partyUID = -1;
}

TEST_F(ChatWindow, TheServersBanRunsOnWhileTheChatIsHidden) {
    chat.Push(CS2C_Chat_Block_Send, 120);
    game.RunSeconds(1);
    // The second ban replaces the first instead of adding to it: the toast below says 2 minutes
    // and 5 seconds, which is 125 s.
    chat.Push(CS2C_Chat_Block_Send, 125);
    Send("hello");
    EXPECT_EQ(TakeToasts(), GetText("kChat_Ban_Typing", 2, 5));
    EXPECT_EQ(ui.Text("Input_Chatting"), "");
    Chat().Hide();
    game.RunSeconds(100);
    Chat().Show();
    // Reading the toast took 2.5 s and the hidden time 100 s, so 22.5 s of the 125 remain, shown
    // rounded up as 23. Running 23 s more ends the ban.
    EXPECT_EQ(Chat().ChatBlockSecondsLeft(), 125 - 100 - 2);
    game.RunSeconds(23);
    Send("hello again");
    EXPECT_EQ(std::get<1>(chat.Expect(VOSK_MESSAGE(C2S_Chat))), "hello again");
}

TEST_F(ChatWindow, TooManyLinesBlockSendingForAWhile) {
    for (int i = 0; i < 5; ++i) Send(fmt::format("line {}", i));
    Send("one too many");
    // Five lines in quick succession pass and the sixth starts a block of 10 s. It is not sent
    // later either: the server receives exactly the first five.
    EXPECT_EQ(TakeToasts(), GetText("kChat_Ban_Plaster", 10));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(std::get<1>(chat.Expect(VOSK_MESSAGE(C2S_Chat))), fmt::format("line {}", i));
    game.RunFrames(3);
    EXPECT_EQ(chat.Pending(), std::vector<std::string>());
    // With the 2.5 s spent on reading the toast, this makes more than the 10 s of the block.
    game.RunSeconds(8);
    Send("after the block");
    EXPECT_EQ(std::get<1>(chat.Expect(VOSK_MESSAGE(C2S_Chat))), "after the block");
}

TEST_F(ChatWindow, AllianceLinesNumberTheGuildsAndGoOnlyToTheTickedOnes) {
    MyCharacterInfo::Instance->_characterGuildInfo._guildUID = 50;
    SelectChannel(4);
    SelectChannel(5);
    AnswerAllianceList();
    // The channels stay in view beside the guilds to choose.
    EXPECT_TRUE(Ui::IsShown("Obj_ChatTypeSelect"));
    EXPECT_TRUE(Ui::IsShown("Obj_AllianceFilter"));
    EXPECT_EQ(ui.Text("Label_ChatType"), GetText("Btn_Guild_AllianceGuild"));
    // As the guild window answers the request for the list.
    for (const auto& [uid, name] : {std::pair{61, "Oakshield"}, {62, "Emberfall"}, {63, "Nightwatch"}}) {
        Chat().AddAllianceList({.guildUID = uid, .guildName = name});
    }
    // The slots are sorted and filled here, after all guilds have been added.
    Chat().SetAllianceSlot();
    // Sorted by name: Emberfall, Nightwatch, Oakshield.
    ui.Tap(*ui.Find("_allianceSlots[1]"));
    ui.Tap(*ui.Find("_allianceSlots[2]"));
    EXPECT_EQ(ui.LayoutFaults("Obj_ChatWindow"), "");
    SavePicture("chat-alliance");
    // The ticks stay with their guilds as the slots move up.
    Chat().RemoveAlliance(62);
    ui.Tap("Obj_AllianceFilter/Button");
    Send("to our allies");
    // Nightwatch, 63, and Oakshield, 61, were ticked in slots 1 and 2. Removing Emberfall moves
    // them to 0 and 1, so ticks kept by slot would now reach the wrong guilds. The receivers are
    // listed in the order of the names.
    EXPECT_EQ(chat.Expect(VOSK_MESSAGE(C2S_Chat_AllianceGuild)),
              std::tuple(std::vector<int64_t>{63, 61}, std::string("to our allies")));

    chat.Push(S2C_Chat_AllianceGuild_Send, 0, 61, "Bob", "hi", "", "");
    // The number is the guild's place in the sorted list, counted from 1: Nightwatch is 1 and
    // Oakshield 2. A guild that is not in the list gets 0, and one's own guild gets no number.
    EXPECT_EQ(Last().text, "[9E5ECE]([url=Bob][u]2.Bob[/u][/url])hi[-]");
    chat.Push(S2C_Chat_AllianceGuild_Send, 0, 99, "Cid", "hi", "", "");
    EXPECT_EQ(StripMarkup(Last().text), "(0.Cid)hi");
    chat.Push(S2C_Chat_AllianceGuild_Send, 0, 50, "Ann", "hi", "", "");
    EXPECT_EQ(StripMarkup(Last().text), "(Ann)hi");
    chat.Push(S2C_Chat_AllianceGuild_Send, kChat_AllianceGuild_Result_NotAllianceGuild, 50, "Ann", "", "", "");
    EXPECT_EQ(StripMarkup(Last().text), GetText("NoticeMessage_Chat_NotAlliance"));

    // An alliance that ends while the list is asked for again takes its tick along.
    SelectChannel(0);
    SelectChannel(5);
    // The guild leaves after the new request and before its answer. The answer rebuilds the list,
    // yet Oakshield keeps its earlier tick without being tapped again.
    Chat().RemoveAlliance(63);
    gameServer.Expect(VOSK_MESSAGE(C2S_Guild_Alliance_List));
    gameServer.Reply(PacketHelper::S2C_Guild_Alliance_List_Send, {{.guildUID = 61, .guildName = "Oakshield"}});
    game.RunFrames();
    Send("to the one left");
    EXPECT_EQ(chat.Expect(VOSK_MESSAGE(C2S_Chat_AllianceGuild)),
              std::tuple(std::vector<int64_t>{61}, std::string("to the one left")));
}

TEST_F(ChatWindow, BlackListedSendersAndNoticesWithoutRowsLeaveNoLine) {
    chat.Push(S2C_Chat_BlackList_Send, {{.nickName = "Troll"}});
    const size_t first = Count();
    Say(kChattingType_Normal, "Troll", "spam");
    chat.Push(S2C_Chat_Whisper_Send, 0, "Troll", "Ann", "spam", "", "", "", "", "", "");
    // No table row has this number, so there is no text to show.
    gameServer.Push(S2C_FieldBoss_SpawnNoti_Send, 424242);
    EXPECT_EQ(Count(), first);

    // With a guild set, the notice is filed twice, the last time as a guild line. The text takes
    // the two names in the opposite order to the packet.
    MyCharacterInfo::Instance->_characterGuildInfo._guildUID = 50;
    chat.Push(CS2C_PVP_History_RidiculeChat_Send, "Bob", "Cid");
    EXPECT_EQ(Lines(first), GetText("Message_Mock_Result", "Cid", "Bob") + "\n" +
                                GetText("Message_Mock_Result", "Cid", "Bob") + "\n");
    EXPECT_EQ(Last().type, kChattingType_Guild);
}

}  // namespace
}  // namespace vosk::test
