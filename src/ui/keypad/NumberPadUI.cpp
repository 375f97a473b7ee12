/*
 * Turns key presses into a 64-bit amount and shows it in a label that the owner supplies.
 * SetTargetLabel must come first, since it sets the label and the limits. A click is matched by
 * the name of the key's object, and the built-in keys end in Change, which stores the number and
 * redraws the label. The owner's key callback runs last and so sees the new number.
 */
#include "ui/keypad/NumberPadUI.h"

#include "engine/text/Format.h"
#include "widgets/Label.h"

namespace vosk {

void NumberPadUI::Declare(ClassInfo& type) { VOSK_METHODS(OnClick_Btn_NumberPad); }

void NumberPadUI::SetTargetLabel(std::function<void()> onKey, Label& targetLabel, int64_t currentNumber, int64_t min,
                                 int64_t max) {
    _onKey = std::move(onKey);
    _targetLabel = targetLabel;
    _min = min;
    _max = max;
    Change(currentNumber);
}

int32_t NumberPadUI::CurrentNumber() const { return SaturatingCast<int32_t>(_currentNumber); }

void NumberPadUI::UpdateLabel() {
    if (_targetLabel) _targetLabel->SetText(FormatAmount(_currentNumber));
}

// Appends a digit: 12 and then 5 gives 125, or 100 when the maximum is 100. A result too large for
// 64 bits also gives the maximum, because the wrapped value in typed can't be compared.
void NumberPadUI::PressNumber(int number) {
    int64_t typed = 0;
    const bool overflows =
        __builtin_mul_overflow(_currentNumber, 10, &typed) || __builtin_add_overflow(typed, number, &typed);
    Change(overflows ? _max : std::min(typed, _max));
}

void NumberPadUI::OnClick_Btn_NumberPad(Component& key) {
    // These names, like Btn_0 to Btn_9 below, must match the object names in the scene; a key with
    // another name changes nothing, yet still runs the callback.
    static constexpr std::pair<std::string_view, void (NumberPadUI::*)()> kCommands[] = {
        {"Btn_Max", &Self::PressMax},     {"Btn_Back", &Self::PressBack}, {"Btn_Reset", &Self::PressReset},
        {"Btn_Minus", &Self::PressMinus}, {"Btn_Plus", &Self::PressPlus},
    };
    const std::string& name = key.Object().Name();
    for (const auto& [keyName, press] : kCommands) {
        if (name == keyName) (this->*press)();
    }
    for (int digit = 0; digit <= 9; ++digit) {
        if (name == Format("Btn_{0}", digit)) PressNumber(digit);
    }
    // Copied first, because the callback may call SetTargetLabel, which replaces _onKey.
    if (const auto onKey = _onKey) onKey();
}

void NumberPadUI::Change(int64_t number) {
    _currentNumber = number;
    UpdateLabel();
}

}  // namespace vosk
