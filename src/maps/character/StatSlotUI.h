#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Button;
class Label;
class Sprite;

/// Wisdom comes before intelligence here, and after it in options, records and messages.
enum StatSlotTypeEnum { eNone, eStr, eDex, eCon, eWiz, eInt };

/// One base stat, with the buttons that put bonus points on it. Holding a button repeats it.
class StatSlotUI : public Component {
    VOSK_COMPONENT(StatSlotUI, Component)

public:
    /// A button that cannot step looks faded.
    static constexpr Color kFaded{0.7f, 0.7f, 0.7f, 0.3f};

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { _heldStep = 0; }

    /// Drops the pending points.
    void ResetLabel();
    void UpdateLabel();
    void UpdateButtonState();
    int32_t Total() const { return StatPoint + OptionPoint + PlusPoint; }

    StatSlotTypeEnum SlotType = eNone;
    /// The base value, what options add to it, and the points that are not confirmed yet.
    int32_t StatPoint = 0, OptionPoint = 0, PlusPoint = 0;

private:
    void OnPressPlusButton() { Hold(1); }
    void OnPressMinusButton() { Hold(-1); }
    void OnReleasePlusButton() { _heldStep = 0; }
    void OnReleaseMinusButton() { _heldStep = 0; }
    void OnClick_Btn_Plus() { Tap(1); }
    void OnClick_Btn_Minus() { Tap(-1); }
    void Hold(int step);
    void Tap(int step);
    void Move(int step);
    void UpdateLabel_StatPoint();

    int _heldStep = 0;
    bool _hasRepeated = false;
    /// The real time of the next repeat.
    double _pressTime = 0;

    Ref<Button> Btn_Plus, Btn_Minus;
    /// The buttons' own faces.
    Ref<Sprite> plusSprite, minusSprite;
    Ref<Label> Label_StatPoint, Label_StatValue;
};

}  // namespace vosk
