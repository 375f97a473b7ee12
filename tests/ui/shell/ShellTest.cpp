/*
 * Checks the parts of the interface shared by all windows: the window stack that TopInfoUI closes,
 * the toasts and the notice banner. NamedWindow adds its name to the fixture's text whenever it is
 * told to hide, so the order of closing can be read as a string. The timed tests advance the
 * game's clock in steps and look just before and after a message should vanish.
 */
#include "engine/scene/Layouts.h"
#include "network/PacketManager.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/notices/WaitUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/ToolTip.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "wire/SocialMessages.h"

namespace vosk::test {
namespace {

class NamedWindow : public WindowUI {
    VOSK_COMPONENT(NamedWindow, WindowUI)

public:
    // Notes the name before it may refuse, so a refused attempt is recorded too. The pointer must
    // be set before the first call, which Open() does.
    void Hide() override {
        *closed += Object().Name();
        if (!refuses) WindowUI::Hide();
    }

    std::string* closed = nullptr;
    bool refuses = false;
};

void NamedWindow::Declare(ClassInfo&) {}

class Shell : public InterfaceTest {
protected:
    NamedWindow& Open(std::string name) {
        NamedWindow& window = SceneObject::Create(std::move(name)).Add<NamedWindow>();
        window.closed = &_closed;
        window.Show();
        return window;
    }

    std::string _closed;
};

TEST_F(Shell, TheBackKeyClosesThePopupAndThenTheWindowsFromTheTop) {
    TopInfoUI& top = *TopInfoUI::Instance;
    NamedWindow& first = Open("a");
    Open("b");
    // Showing a window again brings it to the top, so the first window closes before the second
    // although it was opened earlier.
    first.Show();
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = "?",
                                        .confirm = [&] { _closed += "yes"; },
                                        .cancel = [&] { _closed += "no"; }});

    WaitUI::Show();
    top.PressEscKey();
    EXPECT_TRUE(ui.IsShown("PopupMessageNormal"));
    WaitUI::Hide();
    top.PressEscKey();
    EXPECT_FALSE(ui.IsShown("PopupMessageNormal"));
    EXPECT_TRUE(top.IsOpenWindow({nullptr, &first}));
    top.PressEscKey();
    top.PressEscKey();
    // Neither "yes" nor "no" is in the text: the back key closed the pop-up without running either
    // callback.
    EXPECT_EQ(_closed, "ab");
}

TEST_F(Shell, ClosingAllWindowsEndsThoughOneRefusesOrIsGone) {
    Open("a");
    Open("gone").Object().DestroyNow();
    NamedWindow& stubborn = Open("b");
    stubborn.refuses = true;
    Open("c");
    TopInfoUI::Instance->AllHideShowWindow();
    // The destroyed window is skipped, and the refusing one is asked once and does not stop the
    // window below it from closing.
    EXPECT_EQ(_closed, "cba");
    EXPECT_FALSE(TopInfoUI::Instance->IsOpenWindow({&stubborn}));
}

TEST_F(Shell, ToastsPileUpAndVanishTwoSecondsAfterTheLast) {
    ToastText("one");
    game.RunSeconds(1.5);
    ToastText("two");
    game.RunSeconds(1.5);
    // Three seconds have passed since the first toast but 1.5 since the second, so both still
    // stand; 0.6 later it is 2.1 and they vanish together.
    EXPECT_EQ(ui.Text("ToastMessageList"), "one\ntwo");
    game.RunSeconds(0.6);
    EXPECT_FALSE(ui.IsShown("ToastMessageList"));
    ToastText("three");
    EXPECT_EQ(ui.Text("ToastMessageList"), "three");
}

TEST_F(Shell, ANewNoticeRestartsTheBannersTime) {
    for (const char* notice : {"Maintenance in ten minutes.", "Maintenance in five minutes."}) {
        PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_InGameNotice_Send, notice));
        game.RunSeconds(5);
    }
    const Widget& banner = *ui.Find("Obj_InGameNotice")->Get<Widget>();
    EXPECT_EQ(ui.Text("Label_InGameNotice"), "Maintenance in five minutes.");
    // Ten seconds after the first notice and five after the second, the banner is still opaque. It
    // is gone at 8.5 seconds after the second, so the first notice's time alone would have run out
    // by now.
    EXPECT_EQ(banner.Alpha(), 1);

    ToastText("Your bag is full.");
    ToolTip& tip = Load<ToolTip>();
    tip.Show(nullptr, "Raises the damage of melee attacks.", {20, 10}, RepositionPvt_LeftCenter);
    SavePicture("notices");
    game.RunSeconds(3.5);
    EXPECT_EQ(banner.Alpha(), 0);
}

}  // namespace
}  // namespace vosk::test
