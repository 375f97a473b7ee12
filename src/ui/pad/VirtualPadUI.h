#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;
class Toggle;
enum DirectionEnum : int32_t;

/// The movement pad and the action buttons.
class VirtualPadUI : public Component {
    VOSK_COMPONENT(VirtualPadUI, Component)

public:
    static inline Ref<VirtualPadUI> Instance;

    /// In the interface camera's world units: how far the knob sits from the centre while steering, and how far the
    /// finger must be from it before the player moves.
    static constexpr float kPadRadius = 0.22f, kDeadZone = 0.022f;
    static constexpr float kTownCoolTime = 10;

    /// The direction of the finger as seen from the pad's centre, for an angle of the vector from the finger to the
    /// centre, in degrees from -180 to 180.
    static DirectionEnum GetDirectionFromDegree(float degrees);

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    bool IsPress() const { return _onPadPress; }
    /// Automatic hunting that does not move the player.
    bool IsHold() const;
    /// Of the last steering: the unit vector from the knob to the centre.
    Vec3 Direction() const { return _direction; }
    /// The finger that steers, or -1.
    int TrackedFinger() const { return touchID; }
    float ReturnTownCoolTime() const { return _currentReturnTownCoolTime; }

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
    void SwitchHunting(Toggle& changed, Toggle& other, SceneObject& changedFx, SceneObject& otherFx);
    void TrackFinger();
    void Steer();
    void UpdateReturnTownCoolTime();
    /// The pad's centre, in canvas units.
    Vec2 CenterPoint() const;

    Ref<SceneObject> _padCenterSprite, _padMoveSprite;
    Ref<SceneObject> Obj_ToggleAuto, Obj_Buttons, Obj_ToggleAutoFx, Obj_ToggleHoldFx, Obj_Target, Obj_TargetCancel;
    Ref<Sprite> Sprite_ReturnTownCoolTime;
    Ref<Label> Label_ReturnTownCoolTime;
    bool _hasInterfaceCamera = false;

    bool _isTarget = false, _onPadPress = false;
    /// The world's path has been cleared for this press.
    bool _clearPath = false;
    /// The finger that steers, or -1, and where it is in pixels; zero while none is tracked.
    int touchID = -1;
    Vec2 touchPos{0};
    bool _pressStartMousePosSave = false;
    Vec3 _pressStartMousePos{0};
    Vec3 _direction{0};
    float _currentReturnTownCoolTime = 0;
};

}  // namespace vosk
