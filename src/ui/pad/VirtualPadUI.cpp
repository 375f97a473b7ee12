/*
 * Turns touches on the pad into movement, and its buttons into attacks, automatic hunting,
 * targeting, pick-up and the return to town, mostly through `WorldManager`. `OnPadPress` opens the
 * pad to a finger; late updates then follow that finger in `TrackFinger`, and `Steer` moves the
 * knob and the player from its position until `OnPadRelease` forgets it. The two hunting toggles
 * share `SwitchHunting`, which turns one off when the other changes. The return-to-town countdown
 * runs in the same update, with or without a finger.
 */
#include "ui/pad/VirtualPadUI.h"

#include <glm/geometric.hpp>
#include <numbers>

#include "combat/auto/AutoManager.h"
#include "combat/buffs/BuffListUI.h"
#include "combat/buffs/BuffTable.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/settings/HunttingSettingUI.h"
#include "foundation/sound/SoundManager.h"
#include "maps/worldmap/WorldMapTable.h"
#include "platform/Input.h"
#include "ui/notices/WaitUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Canvas.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "world/grid/Cell.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

/// Fingers that land here may take over the pad: the left quarter of the screen, below 40 % of its height.
constexpr float kPadRegionWidth = 0.25f, kPadRegionHeight = 0.4f;
/// What a manual pick-up takes of the items that are not equipment.
constexpr int kOtherItemsGrade = 4;

// False while there is no world or no map data, so the buttons then work as they do outside a
// safety zone.
bool InSafetyZone() {
    const WorldManager* world = WorldManager::Instance;
    return world && world->_currentWorldmapData && world->_currentWorldmapData->ZoneType == kZoneType_Safety;
}

// Drops the slot-click action that the quick slots hold, so that it does not outlive a newer
// command from the pad or the buttons.
void ForgetPendingSkill() {
    if (QuickSlotUI::Instance) QuickSlotUI::Instance->actionClickSkillSlot = nullptr;
}

void SetTouchMove(bool on) {
    if (WorldManager::Instance) WorldManager::Instance->SetIsTouchMove(on);
}

Vec2 ScreenPixels() { return Canvas::ToScreen(Canvas::Size() * 0.5f); }

}  // namespace

void VirtualPadUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Auto, Toggle_Hold, Obj_ToggleHold, _padCenterSprite, _padMoveSprite, Obj_ToggleAuto, Obj_Buttons,
                Obj_ToggleAutoFx, Obj_ToggleHoldFx, Obj_Target, Obj_TargetCancel, Sprite_ReturnTownCoolTime,
                Label_ReturnTownCoolTime);
    VOSK_METHODS(OnPadPress, OnPadRelease, OnBaseAttackButtonClick, OnChangeToggle_Auto, OnChangeToggle_Hold,
                 OnClick_TargetChange, OnClick_GetItem, OnClick_ReturnTown);
}

// Each direction has a sector of 45 degrees. The angle belongs to the vector towards the centre,
// so it is opposite to the finger: 0 means a finger left of the centre, -90 one above it. A shared
// border goes to the sector that starts there, so 22.5 is already left-down. Angles outside the
// range give `eDirectionMax`.
DirectionEnum VirtualPadUI::GetDirectionFromDegree(float degrees) {
    if (degrees >= -22.5f && degrees < 22.5f) return kDirectionLeft;
    if (degrees >= -67.5f && degrees < -22.5f) return kDirectionLeftTop;
    if (degrees >= -112.5f && degrees < -67.5f) return kDirectionTop;
    if (degrees >= -157.5f && degrees < -112.5f) return kDirectionRightTop;
    // Both ends of the range point right: an angle of exactly 180 is as much to the right as -180.
    if ((degrees >= -180 && degrees < -157.5f) || (degrees >= 157.5f && degrees <= 180)) return kDirectionRight;
    if (degrees >= 112.5f && degrees < 157.5f) return kDirectionRightDown;
    if (degrees >= 67.5f && degrees < 112.5f) return kDirectionDown;
    if (degrees >= 22.5f && degrees < 67.5f) return kDirectionLeftDown;
    return eDirectionMax;
}

void VirtualPadUI::OnCreate() {
    // Setting them here keeps their first start from notifying: hunting is not switched, nor its sound played, when
    // the HUD first shows.
    Toggle_Auto->SetValue(false);
    Toggle_Hold->SetValue(false);
    Sprite_ReturnTownCoolTime->SetActive(false);
    Label_ReturnTownCoolTime->SetActive(false);
    if (Obj_ToggleHold) Obj_ToggleHold->SetActive(false);
    Obj_ToggleAutoFx->SetActive(false);
    Obj_ToggleHoldFx->SetActive(false);
    SetTargetOn(false);
}

// Noted at the start: if there is no interface camera then, `Steer` does not run, even if one
// appears later.
void VirtualPadUI::OnStart() { _hasInterfaceCamera = Canvas::InterfaceCamera() != nullptr; }

bool VirtualPadUI::IsHold() const { return Toggle_Hold && Toggle_Hold->Value(); }

// The pad

void VirtualPadUI::OnPadPress() {
    // Lets the first steering of this press clear the world's path again.
    _clearPath = false;
    _pressStartMousePosSave = false;
    _onPadPress = true;
    ForgetPendingSkill();
    SetTouchMove(false);
}

void VirtualPadUI::OnPadRelease() {
    _onPadPress = false;
    _padMoveSprite->SetLocalPosition({0, 0, 0});
    // With no finger tracked, the next late update does not steer, and the knob stays in the
    // centre.
    touchID = -1;
    touchPos = {0, 0};
    _pressStartMousePosSave = false;
    ForgetPendingSkill();
    SetTouchMove(false);
}

void VirtualPadUI::OnLateUpdate() {
    // The finger is brought up to date first, so that one lifted in this frame no longer steers.
    TrackFinger();
    if (touchID != -1 && _hasInterfaceCamera && Canvas::InterfaceCamera()) Steer();
    UpdateReturnTownCoolTime();
}

// Takes up a finger that goes down in the pad's region during a press, or updates the one it has.
// On a screen of 2000 by 1000 pixels it must start at x below 500 and y below 400. Only the start
// is checked, so the finger may then leave the region.
void VirtualPadUI::TrackFinger() {
    const Vec2 screen = ScreenPixels();
    for (const Touch& touch : Input::Touches()) {
        const bool isTracked = touchID != -1 && touch.fingerId == touchID;
        if (touch.phase == TouchPhase::kBegan && touchID == -1 && _onPadPress &&
            touch.position.x < screen.x * kPadRegionWidth && touch.position.y < screen.y * kPadRegionHeight) {
            touchPos = touch.position;
            touchID = touch.fingerId;
            return;
        }
        if (isTracked && (touch.phase == TouchPhase::kMoved || touch.phase == TouchPhase::kStationary)) {
            touchPos = touch.position;
            return;
        }
        if (isTracked && touch.IsOver()) {
            touchPos = {0, 0};
            touchID = -1;
            return;
        }
    }
}

Vec2 VirtualPadUI::CenterPoint() const {
    Widget* center = Widget::Of(*_padCenterSprite);
    return center->CanvasBox().Center();
}

// Beyond the dead zone only the finger's direction counts, not its distance. An offset of (-0.1,
// 0) gives (1, 0) towards the centre, an angle of 0 and the direction left, and the knob goes to
// the full radius at (-0.22, 0).
void VirtualPadUI::Steer() {
    const Vec2 center = CenterPoint();
    const Vec2 finger = Canvas::FromScreen(touchPos);
    WorldManager* world = WorldManager::Instance;
    if (!_pressStartMousePosSave) {
        _pressStartMousePos = Vec3(finger / Canvas::kUnitsPerWorldUnit, 0);
        _pressStartMousePosSave = true;
        if (world && !_clearPath) {
            world->ClearMovePath();
            _clearPath = true;
        }
    }
    // In world units, as the pad's radius is.
    const Vec2 offset = (finger - center) / Canvas::kUnitsPerWorldUnit;
    const float distance = glm::length(offset);
    _padMoveSprite->SetLocalPosition(Vec3(offset * Canvas::kUnitsPerWorldUnit, 0));
    // A finger exactly on the centre has no direction: leaving here avoids a division by zero and
    // keeps the last `_direction`.
    if (distance <= 0) return;
    const Vec2 towardsCenter = -offset / distance;
    _direction = Vec3(towardsCenter, 0);
    if (distance <= kDeadZone) return;
    _padMoveSprite->SetLocalPosition(Vec3(-towardsCenter * kPadRadius * Canvas::kUnitsPerWorldUnit, 0));
    const float degrees = std::atan2(towardsCenter.y, towardsCenter.x) * 180 / std::numbers::pi_v<float>;
    if (world) world->MoveDirection(GetDirectionFromDegree(degrees));
}

// Returning to town

void VirtualPadUI::SetReturnTownCoolTime() {
    // `OnClick_ReturnTown` only sends the request; the countdown starts when this is called.
    Sprite_ReturnTownCoolTime->SetActive(true);
    Label_ReturnTownCoolTime->SetActive(true);
    _currentReturnTownCoolTime = kTownCoolTime;
}

void VirtualPadUI::HideReturnTownCoolTime() {
    Sprite_ReturnTownCoolTime->SetActive(false);
    Label_ReturnTownCoolTime->SetActive(false);
    _currentReturnTownCoolTime = 0;
}

// With 7.5 of the 10 seconds left, the fill is 0.75. The frame that ends the countdown sets it to
// zero before the label and the fill are written, so neither gets a negative value.
void VirtualPadUI::UpdateReturnTownCoolTime() {
    if (_currentReturnTownCoolTime <= 0) return;
    _currentReturnTownCoolTime -= Time::Delta();
    if (_currentReturnTownCoolTime <= 0) {
        _currentReturnTownCoolTime = 0;
        Sprite_ReturnTownCoolTime->SetActive(false);
        Label_ReturnTownCoolTime->SetActive(false);
    }
    Label_ReturnTownCoolTime->SetText(fmt::format("{:.0f}", _currentReturnTownCoolTime));
    Sprite_ReturnTownCoolTime->SetFillAmount(_currentReturnTownCoolTime / kTownCoolTime);
}

void VirtualPadUI::OnClick_ReturnTown() {
    ForgetPendingSkill();
    if (BuffListUI::Instance && BuffListUI::Instance->GetActiveBuffFromBuffType(kBuffType_WordLock))
        return Toast("CantReturnTown_ChaosState");
    WorldManager& world = *WorldManager::Instance;
    world.ClearMovePath();
    world.Send_C2S_ReturnTown();
    WaitUI::Show();
    Toggle_Auto->SetValue(false);
}

// The buttons

void VirtualPadUI::OnBaseAttackButtonClick() {
    if (InSafetyZone()) return;
    SetTouchMove(false);
    OnBaseAttack();
}

void VirtualPadUI::OnBaseAttack() {
    ForgetPendingSkill();
    if (WorldManager::Instance) WorldManager::Instance->SetAutoAttack(true);
}

// `changed` already holds its new value. Turning Auto on while Hold is on switches Hold and its
// effect off, then hunting and Auto's effect on; turning Auto off takes the same path with false.
void VirtualPadUI::SwitchHunting(Toggle& changed, Toggle& other, SceneObject& changedFx, SceneObject& otherFx) {
    // The buttons are hidden in a safety zone, and hunting may be switched off there but not on.
    if (InSafetyZone() && changed.Value()) return;
    // Turning the other one off notifies nothing while this handler runs, so its effect is put right here.
    other.SetValue(false);
    otherFx.SetActive(other.Value());
    SoundManager::Instance->PlaySoundUI("BtnSfx_Auto");
    if (AutoManager::Instance) AutoManager::Instance->SetAuto(changed.Value());
    changedFx.SetActive(changed.Value());
    ForgetPendingSkill();
}

void VirtualPadUI::OnChangeToggle_Auto() {
    SwitchHunting(*Toggle_Auto, *Toggle_Hold, *Obj_ToggleAutoFx, *Obj_ToggleHoldFx);
}

void VirtualPadUI::OnChangeToggle_Hold() {
    SwitchHunting(*Toggle_Hold, *Toggle_Auto, *Obj_ToggleHoldFx, *Obj_ToggleAutoFx);
}

void VirtualPadUI::SetAutoToggle(bool on) { Toggle_Auto->SetValue(on); }

// With a target the button drops it; without one it picks the next that the world finds, if there
// is one. `_isTarget` changes only in `SetTargetOn`.
void VirtualPadUI::OnClick_TargetChange() {
    SoundManager::Instance->PlaySoundUI("BtnSfx_Target");
    WorldManager& world = *WorldManager::Instance;
    if (_isTarget) return world.RemoveTarget();
    if (Character* next = world.FindTargetCharacterNext(world.TargetCharacter())) world.SetTargetChracter(next);
}

void VirtualPadUI::SetTargetOn(bool isTarget) {
    _isTarget = isTarget;
    Obj_Target->SetActive(!isTarget);
    Obj_TargetCancel->SetActive(isTarget);
}

void VirtualPadUI::OnClick_GetItem() {
    SoundManager::Instance->PlaySoundUI("BtnSfx_Toggle");
    const int grade = HunttingSettingUI::Instance ? HunttingSettingUI::Instance->ItemPickupNormalGrade() : 1;
    WorldManager::Instance->GetDropItem(grade, false, kOtherItemsGrade);
    ForgetPendingSkill();
}

// `SwitchHunting` refuses only a toggle that is on, so switching off works inside the zone.
// Leaving the zone turns the auto attack on and shows the buttons, but does not turn hunting back
// on.
void VirtualPadUI::UpdateVirtualPadButtons(bool isSafetyZone) {
    if (isSafetyZone) Toggle_Auto->SetValue(false);
    if (WorldManager::Instance) WorldManager::Instance->SetAutoAttack(!isSafetyZone);
    Obj_Buttons->SetActive(!isSafetyZone);
}

}  // namespace vosk
