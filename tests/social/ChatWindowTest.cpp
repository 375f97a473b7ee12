/*
 * Fills the chat window with a normal, a world and an emoticon line, then checks its layout and
 * saves pictures of the window, the channel selector and the filter. The fixture shows the window
 * and runs frames before the test adds lines.
 */
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "tests/support/game/InterfaceTest.h"

namespace vosk::test {
namespace {

class ChatWindow : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        chat().Show();
        game.RunFrames();
    }
    static ChattingUI& chat() { return *ChattingUI::Instance; }
};

TEST_F(ChatWindow, Look) {
    chat().AddChatTextList(ChattingTypeEnum::kChattingType_Normal, "[ffffff][url=Bob][u]Bob[/u][/url]:hello there[-]");
    chat().AddChatTextList(ChattingTypeEnum::kChattingType_World, "[56ADDB]([url=Ann][u]Ann[/u][/url])anyone for the crypt?[-]");
    // The emoticon's sprite name travels as an argument of its own, while the text holds only the
    // speaker.
    chat().AddChatTextList(ChattingTypeEnum::kChattingType_Normal, "[ffffff][url=Bob][u]Bob[/u][/url]:[-] ", "Emoticon_Smile");
    chat().OnClickChattingButton();
    game.RunFrames();
    EXPECT_EQ(ui.LayoutFaults("Obj_ChatWindow"), "");
    SavePicture("chat");
    ui.Tap("Btn_ChatType");
    SavePicture("chat-selector");
    ui.Tap("Toggle_MainTab[1]");
    ui.Tap("Btn_Filter");
    SavePicture("chat-filter");
}

}  // namespace
}  // namespace vosk::test
