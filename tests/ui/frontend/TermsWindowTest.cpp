/*
 * Takes the terms window through a first showing, a refused and an accepted agreement, and a
 * second showing. Time is run by hand to get past the age note, and the stored settings show what
 * was accepted.
 */
#include "foundation/tables/InGameSystemMessageTable.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/frontend/TermOfServiceUI.h"

namespace vosk::test {
namespace {

// The game's own terms window: nothing in the start-up opens it, so it is shown here directly.
class TermsWindow : public InterfaceTest {
protected:
    static TermOfServiceUI& Window() { return *TermOfServiceUI::Instance; }
    static bool IsAgeNoteShown() { return Ui::IsShown("TermOfServiceUI/Obj_AgeGuide"); }
};

TEST_F(TermsWindow, AsksForBothRequiredTicksAndStoresThePushChoicesAsTicked) {
    Window().Show();
    game.RunFrames();
    EXPECT_TRUE(IsAgeNoteShown()) << "the age note comes first";
    // Outlasts the age note, which is still playing at 3.4 seconds in the second showing below.
    game.RunSeconds(3.6);
    ASSERT_FALSE(IsAgeNoteShown());
    ASSERT_TRUE(Window().IsActive()) << "nothing is accepted yet";
    EXPECT_EQ(ui.LayoutFaults("TermOfServiceUI"), "");
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        game.RunFrames();
        SavePicture(fmt::format("terms-window-{}x{}", width, height));
    }
    Screen::SetSize(1280, 720);

    // One of the two required ticks: the window asks for the rest and stores nothing.
    ui.Tap("TermOfServiceUI/_toggle[0]");
    ui.Tap("TermOfServiceUI/Btn_Agree");
    EXPECT_EQ(ui.Text("PopupMessageNormal/Lab_TypeA_Contents"),
              InGameSystemMessageTable::GetPropertyFromLanguage("PleasePolicyAgree"));
    EXPECT_FALSE(Settings::HasKey("AcceptTerms"));
    ui.Tap("Btn_TypeA_Confirm");

    // Adds the second required tick and one push choice, leaving toggle 2 empty.
    ui.Tap("TermOfServiceUI/_toggle[1]");
    ui.Tap("TermOfServiceUI/_toggle[3]");
    ui.Tap("TermOfServiceUI/Btn_Agree");
    EXPECT_FALSE(Window().IsActive());
    EXPECT_TRUE(Window().IsAceeptTerm());
    EXPECT_EQ(Settings::GetInt("AcceptTerms"), 1);
    // The default of -1 tells a stored 0, a choice left unticked, from a setting that was not
    // written.
    EXPECT_EQ(Settings::GetInt("Push_Agree", -1), 0);
    EXPECT_EQ(Settings::GetInt("Push_NightAgree", -1), 1);

    // Once accepted, the window goes by itself when its age note has played.
    Window().Show();
    game.RunSeconds(3.4);
    EXPECT_TRUE(Window().IsActive());
    // 3.4 + 0.2 = 3.6 seconds, the same span as in the first showing.
    game.RunSeconds(0.2);
    EXPECT_FALSE(Window().IsActive());
}

}  // namespace
}  // namespace vosk::test
