#include "ui/keypad/KeypadPublic.h"

#include "items/data/ClientItemInfo.h"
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
}

void KeypadPublic::Show(const ClientItemInfo* item, std::function<void(int32_t)> confirm, std::function<void()> cancel,
                        int32_t startValue, int32_t maxValue) {
    if (item && maxValue == 0) maxValue = SaturatingCast<int32_t>(item->Count());
    const auto narrowed = [confirm = std::move(confirm)](int64_t amount) {
        if (confirm) confirm(SaturatingCast<int32_t>(amount));
    };
    ShowLong(nullptr, narrowed, std::move(cancel), startValue, maxValue);
}

void KeypadPublic::ShowLong(const ClientItemInfo* item, std::function<void(int64_t)> confirm,
                            std::function<void()> cancel, int64_t startValue, int64_t maxValue) {
    Show();
    actionConfirm = std::move(confirm);
    actionCancel = std::move(cancel);
    if (item && maxValue == 0) maxValue = item->Count();
    _numberPadUI->SetTargetLabel({}, *Label_Value, startValue, 1, maxValue);
}

void KeypadPublic::OnClickConfirm() {
    if (const auto confirm = actionConfirm) confirm(_numberPadUI->CurrentNumberLong());
    Hide();
}

void KeypadPublic::OnClickCancel() {
    if (const auto cancel = actionCancel) cancel();
    Hide();
}

}  // namespace vosk
