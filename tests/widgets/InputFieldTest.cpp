/*
 * Drives an input field with typed text, keys, the clipboard and a composition, and compares its
 * value, read by the field's name, with what it displays, read from `_inputText`. The last test
 * covers which entries a text list keeps.
 */
#include "platform/Application.h"
#include "tests/widgets/WidgetTest.h"
#include "widgets/InputField.h"
#include "widgets/TextList.h"

namespace vosk {
namespace {

using Typing = test::WidgetTest;

TEST_F(Typing, EditsByCharacterWithinTheLimitAndSubmits) {
    Show("<Input name='F' width='300' limit='5' placeholderCaption='Name' submit='Note(submit)'/>");
    EXPECT_EQ(ui.Text("_placeholder"), "Name");
    ui.Type("F", "a한\t😀b😀");
    EXPECT_EQ(ui.Text("F"), "a한😀b");
    EXPECT_FALSE(ui.IsShown("_placeholder"));

    // From a한😀b, Left and Backspace take out the whole 😀, then Home and Delete take the a. That
    // leaves 한b with the caret in front, where the paste goes in.
    for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::Backspace, KeyCode::Home, KeyCode::Delete}) ui.Key(key);
    Application::SetClipboard("[b]\xff\xff");
    Input::PushKey(KeyCode::LeftControl, true);
    ui.Key(KeyCode::V);
    EXPECT_EQ(ui.Text("_inputText"), "[b]한b");
    ui.Key(KeyCode::Return);
    EXPECT_EQ(Notes(), "submit");
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(Typing, ShowsACompositionAndNeverAMaskedText) {
    Show("<Input name='F' width='300'/>");
    ui.Type("F", "한");
    Input::PushComposition("그");
    RunFrames();
    EXPECT_EQ(ui.Text("_inputText"), "한그");
    EXPECT_EQ(ui.Text("F"), "한");
    Input::PushText("글");
    RunFrames();
    EXPECT_EQ(ui.Text("_inputText"), "한글");

    Get<InputField>("F").SetMasked(true);
    EXPECT_EQ(ui.Text("_inputText"), "••");
    // A tap away from the field ends its focus, so the text pushed next does not reach it.
    ui.TapAt({10, 10});
    Input::PushText("lost");
    RunFrames();
    EXPECT_EQ(ui.Text("F"), "한글");
}

TEST_F(Typing, TheCaretStaysInsideTheField) {
    Show("<Input name='F' width='200'/><Input name='M' width='200' height='70' multiline='true' position='0 200'/>");
    for (const std::string name : {"F", "M"}) {
        ui.Type(name, std::string(300, 'w'));
        // 300 letters are far wider than the field, so its text has to shift to keep the caret in
        // view, at the end here and at the start after Home.
        EXPECT_TRUE(Get(name).CanvasBox().Contains(Get(name + "/_caret").CanvasBox().Center())) << name;
        ui.Key(KeyCode::Home);
        EXPECT_TRUE(Get(name).CanvasBox().Contains(Get(name + "/_caret").CanvasBox().Center())) << name;
    }
}

using TextLists = test::WidgetTest;

TEST_F(TextLists, KeepTheNewestEntriesEmptyOnesIncluded) {
    Show("<Label name='L' class='TextList' entries='3'/>");
    for (const char* entry : {"one", "two", "", "four"}) Get<TextList>("L").Add(entry);
    // The empty entry counts as one of the three and keeps its blank line, so only "one" has
    // dropped out.
    EXPECT_EQ(ui.Text("L"), "two\n\nfour");
}

}  // namespace
}  // namespace vosk
