#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;

/// The keys with which the player types an amount into a label.
class NumberPadUI : public Component {
    VOSK_COMPONENT(NumberPadUI, Component)

public:
    /// `onKey` may be empty; it runs after every key.
    void SetTargetLabel(std::function<void()> onKey, Label& targetLabel, int64_t currentNumber, int64_t min,
                        int64_t max);

    /// Saturates at the ends of 32 bits.
    int32_t CurrentNumber() const;
    int64_t CurrentNumberLong() const { return _currentNumber; }
    /// Leaves the label as it is.
    void SetCurrentNumber(int64_t number) { _currentNumber = number; }
    void UpdateLabel();
    /// What the maximum key does instead of showing the maximum; none restores that.
    void SetMaxKeyAction(std::function<void()> action) { _maxKey = std::move(action); }

    // Typing applies only the maximum, so a value may stay below the minimum.
    void PressNumber(int number);
    void PressBack() { Change(std::max<int64_t>(_currentNumber / 10, 0)); }
    void PressMax() { _maxKey ? _maxKey() : Change(_max); }
    void PressReset() { Change(_min); }
    void PressPlus() { Change(_currentNumber < _max ? _currentNumber + 1 : _max); }
    void PressMinus() { Change(_currentNumber > _min ? _currentNumber - 1 : _min); }

private:
    void OnClick_Btn_NumberPad(Component& key);
    void Change(int64_t number);

    int64_t _currentNumber = 0, _min = 0, _max = 0;
    Ref<Label> _targetLabel;
    std::function<void()> _onKey, _maxKey;
};

}  // namespace vosk
