#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;
class Toggle;

/// The movement pad and the action buttons.
class VirtualPadUI : public Component {
    VOSK_COMPONENT(VirtualPadUI, Component)

public:
    static inline Ref<VirtualPadUI> Instance;

    void OnCreate() override;
    void OnLateUpdate() override;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    bool IsPress() const { return _onPadPress; }
    /// Automatic hunting that does not move the player.
    bool IsHold() const;
    /// Of the last steering: the unit vector from the knob to the centre.
    Vec3 Direction() const { return _direction; }

    void OnBaseAttackButtonClick();
    void OnBaseAttack();
    void OnChangeToggle_Auto();
    void OnChangeToggle_Hold();
    void SetAutoToggle(bool on);
    void OnClick_TargetChange();
    void SetTargetOn(bool isTarget);
    void SetReturnTownCoolTime();
    void HideReturnTownCoolTime();
    void UpdateVirtualPadButtons(bool isSafetyZone);

    Ref<Toggle> Toggle_Auto, Toggle_Hold;
    /// Shown on siege maps only.
    Ref<SceneObject> Obj_ToggleHold;

private:
    void OnPadPress();
    void OnPadRelease();
    void OnClick_GetItem();
    void OnClick_ReturnTown();
    void SwitchHunting(Toggle& changed, Toggle& other);
    void Steer();
    void UpdateReturnTownCoolTime();

    Ref<SceneObject> _padCenterSprite, _padMoveSprite;
    Ref<SceneObject> Obj_Buttons, Obj_ToggleAutoFx, Obj_ToggleHoldFx, Obj_Target, Obj_TargetCancel;
    Ref<Sprite> Sprite_ReturnTownCoolTime;
    Ref<Label> Label_ReturnTownCoolTime;

    bool _isTarget = false, _onPadPress = false;
    /// The world's path has been cleared for this press.
    bool _clearPath = false;
    /// The finger that steers, or -1.
    int touchID = -1;
    Vec3 _direction{0};
    float _currentReturnTownCoolTime = 0;
};

}  // namespace vosk
