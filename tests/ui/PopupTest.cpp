/*
 * Drives the pop-up window, the message boxes and the toast through their singletons as a player
 * would, by tapping and typing, and then compares the texts on screen with the callbacks that ran.
 * Pop-ups take callables, which append words to one string per test, so a wrong order, a repeat
 * and an unwanted call all show in a single comparison. The boxes are given a component and method
 * names instead, and Asker is that component. Game time moves only when a test runs it, so
 * countdowns are checked to a tenth of a second.
 */
#include "items/data/Currencies.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/notices/ToastMessageUI.h"
#include "ui/popups/InputMessageBoxUI.h"
#include "ui/popups/MessageBoxUI.h"
#include "ui/popups/PaymentMessageUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "widgets/InputField.h"

namespace vosk::test {
namespace {

class Asker : public Component {
    VOSK_COMPONENT(Asker, Component)

public:
    // Pushes the next box while the first one is still handling its tap. The box must therefore
    // not close itself after the call returns, or this new message would vanish with it.
    void Retry() {
        heard += "retry ";
        MessageBoxUI::Instance->PushMessageBox("Still no network.");
    }
    // Reads the field during the callback, so the box may wipe the text only after this has
    // returned.
    void ReadSecret() { heard += InputMessageBoxUI::Instance->Input_Msg->Text(); }

    std::string heard;
};

// The boxes receive plain strings such as "Retry", so a method has to be listed here to be found
// by its name.
void Asker::Declare(ClassInfo& type) { VOSK_METHODS(Retry, ReadSecret); }

class Popups : public InterfaceTest {
protected:
    static PopupMessageNormal& Popup() { return *PopupMessageNormal::Instance; }
    // The action keeps the pointer and not a copy of the word, so pass a literal or something else
    // that outlives the pop-up.
    Action Note(const char* word) {
        return [this, word] { _heard += word; };
    }
    void Check(const char* window, std::string_view picture) {
        EXPECT_EQ(ui.LayoutFaults(window), "") << picture;
        SavePicture(picture);
    }

    std::string _heard;
};

TEST_F(Popups, ANewRequestReplacesTheOldAndAnActionMayAskAgain) {
    Popup().ShowConfirmPopup("Old", "Gone?", Note("old "), Note("old "));
    // Replaces the first request while it is open. Neither of its actions may run, or "old " would
    // turn up in the final string.
    Popup().ShowConfirmPopup("", "Leave the party?", "You can be invited again.",
                             [&] { Popup().ShowMessagePopup("", "You have left.", Note("done")); }, {});
    // The chained note belongs to the current request: the first OK adds "chained ", the second
    // adds "done". Had it outlived its request, "chained " would appear twice.
    Popup().AddChainFunc(PopupMessageNormal::ActionChain_Confirm, Note("chained "));
    Check("PopupMessageNormal", "popup-confirm");
    ui.TapText("OK");
    // The empty title passed above is shown as "Notice".
    EXPECT_EQ(ui.Text("PopupMessageNormal"), "Notice\nYou have left.\nOK");
    ui.TapText("OK");
    EXPECT_EQ(_heard, "chained done");
    EXPECT_FALSE(ui.IsShown("PopupMessageNormal"));
}

TEST_F(Popups, ACountdownCancelsOnlyItsOwnRequest) {
    Popup().ShowTimerPopup("Party", "Mira invites you.", "Level 12 Knight", 60, Note("join "), Note("refuse "));
    game.RunSeconds(20);
    Check("PopupMessageNormal", "popup-timer");
    // 20 + 39.9 = 59.9 seconds, just short of the 60 given; the next 0.2 passes the limit and runs
    // the refusal.
    game.RunSeconds(39.9);
    EXPECT_EQ(_heard, "");
    game.RunSeconds(0.2);
    EXPECT_EQ(_heard, "refuse ");

    Popup().ShowTimerPopup("Party", "Again?", "", 1, {}, {});
    // Takes the place of a request with one second left. Two seconds then pass that old deadline,
    // which must not close or cancel the new question.
    Popup().ShowConfirmPopup("", "Stay?", {}, Note("cancelled"));
    game.RunSeconds(2);
    EXPECT_TRUE(ui.IsShown("PopupMessageNormal"));
}

TEST_F(Popups, AnUnknownPaymentShowsItsOwnPriceAndNeverTheLastOne) {
    Popup().ShowPaymentPopup("Expand", "Add five slots to your bag?", kGoldTID, 12345, {});
    EXPECT_EQ(ui.Text("Cost_TypeC_Price"), "12,345");
    Check("PopupMessageNormal", "popup-payment");
    // -77 is no known payment. Its price of 9 must overwrite the 12,345 left by the last request,
    // and the owned amount reads 0.
    Popup().ShowPaymentPopup("Expand", "Again?", -77, 9, Note("paid"));
    EXPECT_EQ(ui.Text("Cost_TypeC_Price"), "9");
    EXPECT_EQ(ui.Text("Cost_TypeC_Owned"), "0");
    // Closing is not paying, so "paid" must stay out of the string.
    ui.Tap("PopupMessageNormal/Obj_BtnClose");
    EXPECT_EQ(_heard, "");

    PaymentMessageUI::Instance->PushMessageBox("Travel to the town?", kGoldTID, 500, nullptr, "");
    Check("PaymentMessageUI", "box-payment");
    PaymentMessageUI::Instance->PushMessageBox("Again?", -77, 9, nullptr, "");
    EXPECT_EQ(ui.Text("PaymentMessageUI/Cost_PaymentItem"), "9");
}

TEST_F(Popups, AToastStaysClearOfThePopUpThatAskedForIt) {
    Popup().ShowPaymentPopup("Notice", "Add another 10 slots?\nYour inventory can grow to 200 slots.", kGoldTID, 50,
                             {});
    ToastMessageUI::Instance->AddToastMessage("Your inventory has been expanded.");
    game.RunFrames();
    EXPECT_FALSE(ui.Overlap("ToastMessageUI/_banner", "PopupMessageNormal/Frame"));
    SavePicture("popup-payment-toast");

    // A second kind of pop-up, because a toast placed clear of the payment frame could still cover
    // this one.
    Popup().ShowConfirmPopup("Leave", "Leave the party?", "You can be invited again.", {}, {});
    ToastMessageUI::Instance->AddToastMessage("The party is full.");
    game.RunFrames();
    EXPECT_FALSE(ui.Overlap("ToastMessageUI/_banner", "PopupMessageNormal/Frame"));
}

TEST_F(Popups, TheInputKindStartsEmptyAndHandsOverWhatWasTyped) {
    // The second round proves the reset: without it "Mira" would still be in the field when "Oren"
    // is asked for.
    for (const char* name : {"Mira", "Oren"}) {
        Popup().ShowInputPopup("Invite", "Whom?", "Name", "Up to 8 letters.", [&](const auto& text) { _heard += text; },
                               {});
        EXPECT_EQ(ui.Text("Input_TypeD"), "");
        ui.Type("Input_TypeD", name);
        Check("PopupMessageNormal", "popup-input");
        ui.TapText("OK");
    }
    EXPECT_EQ(_heard, "MiraOren");
}

TEST_F(Popups, BoxesCallTheirMethodsByNameAndASecretIsWiped) {
    Asker& asker = SceneObject::Create("asker").Add<Asker>();
    MessageBoxUI::Instance->PushMessageBox("No network.", &asker, "Retry", "Retry");
    Check("MessageBoxUI", "box-message");
    ui.TapText("Retry");
    // The box pushed from inside Retry is the one on show, and without a label of its own its
    // button reads "OK".
    EXPECT_EQ(ui.Text("MessageBoxUI"), "Still no network.\nOK");
    ui.TapText("OK");

    InputMessageBoxUI& box = *InputMessageBoxUI::Instance;
    box.PushMessageBox("Wallet", "Secret", 100, &asker, "ReadSecret", "", nullptr, "", "", true);
    ui.Type("Input_Msg", "hunter2");
    // The drawn text hides the secret, while the field's own Text() still yields it to the
    // callback below.
    EXPECT_EQ(ui.Text("Input_Msg/_inputText").find("hunter2"), std::string::npos);
    Check("InputMessageBoxUI", "box-input");
    ui.TapText("OK");
    // Together these two checks fix the order: the callback saw "hunter2", and the field was
    // emptied afterwards.
    EXPECT_EQ(asker.heard, "retry hunter2");
    EXPECT_EQ(box.Input_Msg->Text(), "");
}

}  // namespace
}  // namespace vosk::test
