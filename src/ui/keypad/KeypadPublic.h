#pragma once

#include <optional>

#include "ui/shell/WindowUI.h"

namespace vosk {

class Label;
class NumberPadUI;

/// The window that asks for an amount. A feature that needs one holds its own: `<KeypadPublic name="_keypad"/>`.
class KeypadPublic : public WindowUI {
    VOSK_COMPONENT(KeypadPublic, WindowUI)

public:
    using WindowUI::Show;

    void OnCreate() override { SetActive(false); }
    void Hide() override;

    /// With the count of the item it is for and a `maxValue` of 0, that count is the maximum.
    void Show(std::optional<int64_t> itemCount, std::function<void(int32_t)> confirm, std::function<void()> cancel,
              int32_t startValue, int32_t maxValue);
    void ShowLong(std::optional<int64_t> itemCount, std::function<void(int64_t)> confirm, std::function<void()> cancel,
                  int64_t startValue, int64_t maxValue);
    /// Shows another amount, as if typed.
    void SetNumber(int64_t number);
    /// Until it closes, the maximum key does this instead of showing the maximum.
    void SetMaxKeyAction(std::function<void()> action);

private:
    void OnClickConfirm();
    void OnClickCancel();

    Ref<Label> Label_Value;
    Ref<NumberPadUI> _numberPadUI;
    std::function<void(int64_t)> actionConfirm;
    std::function<void()> actionCancel;
};

}  // namespace vosk
