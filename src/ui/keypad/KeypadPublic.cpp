/*
 * Asks the player for an amount and hands it to the caller's callback. Show is the 32-bit entry
 * and wraps its callback for ShowLong, which stores the callbacks and sets up the number pad. The
 * pad owns the number while the window is open, and this class reads it back only on confirm.
 * Confirm and cancel both end in Hide, which forgets the callbacks.
 */
#include "ui/keypad/KeypadPublic.h"

#include "ui/keypad/NumberPadUI.h"
#include "widgets/Label.h"

namespace vosk {

void KeypadPublic::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Value, _numberPadUI);
    VOSK_METHODS(OnClickConfirm, OnClickCancel);
}

void KeypadPublic::Hide() {
    WindowUI::Hide();
    // A later OK must not reach an earlier caller.
    actionConfirm = nullptr;
    actionCancel = nullptr;
    _numberPadUI->SetMaxKeyAction(nullptr);
}

void KeypadPublic::Show(std::optional<int64_t> itemCount, std::function<void(int32_t)> confirm,
                        std::function<void()> cancel, int32_t startValue, int32_t maxValue) {
    // A count beyond 32 bits is cut to the largest value: 3,000,000,000 becomes 2,147,483,647.
    if (itemCount && maxValue == 0) maxValue = SaturatingCast<int32_t>(*itemCount);
    const auto narrowed = [confirm = std::move(confirm)](int64_t amount) {
        if (confirm) confirm(SaturatingCast<int32_t>(amount));
    };
    // The count is already part of maxValue, so none is passed on.
    ShowLong(std::nullopt, narrowed, std::move(cancel), startValue, maxValue);
}

void KeypadPublic::ShowLong(std::optional<int64_t> itemCount, std::function<void(int64_t)> confirm,
                            std::function<void()> cancel, int64_t startValue, int64_t maxValue) {
    Show();
    actionConfirm = std::move(confirm);
    actionCancel = std::move(cancel);
    if (itemCount && maxValue == 0) maxValue = *itemCount;
    // The minimum is 1, but startValue is shown as given, even when it lies outside the limits.
    _numberPadUI->SetTargetLabel({}, *Label_Value, startValue, 1, maxValue);
}

void KeypadPublic::SetNumber(int64_t number) {
    _numberPadUI->SetCurrentNumber(number);
    // SetCurrentNumber does not touch the label, so it has to be redrawn here.
    _numberPadUI->UpdateLabel();
}

void KeypadPublic::SetMaxKeyAction(std::function<void()> action) { _numberPadUI->SetMaxKeyAction(std::move(action)); }

void KeypadPublic::OnClickConfirm() {
    // The copy keeps the function alive while it runs, even if it closes the window and so clears
    // the member.
    if (const auto confirm = actionConfirm) confirm(_numberPadUI->CurrentNumberLong());
    Hide();
}

void KeypadPublic::OnClickCancel() {
    if (const auto cancel = actionCancel) cancel();
    Hide();
}

}  // namespace vosk
