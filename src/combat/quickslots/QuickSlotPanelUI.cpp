/*
 * Turns the movement of one finger into a page turn or a switch of the pressed slot's automatic
 * use. OnPressEvent arms the tracking, OnLateUpdate picks the finger and hands its moves to
 * Follow, and OnReleaseEvent settles the strip on a page and resets the state for the next press.
 * Without a press, the late update does nothing.
 */
#include "combat/quickslots/QuickSlotPanelUI.h"

#include "combat/quickslots/QuickSlot.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "platform/Input.h"
#include "widgets/Canvas.h"
#include "widgets/HitBox.h"
#include "widgets/Toggle.h"
#include "widgets/Tween.h"

namespace vosk {
namespace {

// A page 400 units away is reached in about 0.4 seconds.
constexpr float kUnitsPerSecond = 495 / 0.5f;

}  // namespace

void QuickSlotPanelUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_SlotTable, Toggle_SlotPage, _slotPageOffset, kSlotStartX, kSlotEndX);
}

void QuickSlotPanelUI::OnCreate() {
    // The dots only show the page.
    for (const Ref<Toggle>& toggle : Toggle_SlotPage) {
        if (auto* box = toggle->Object().Get<HitBox>()) box->SetEnabled(false);
    }
}

void QuickSlotPanelUI::OnStart() {
    if (!Toggle_SlotPage.empty()) Toggle_SlotPage.front()->SetValue(true);
}

void QuickSlotPanelUI::OnPressEvent() {
    _isOnMousePress = true;
    _mousePressStartObjX = StripX();
}

void QuickSlotPanelUI::OnLateUpdate() {
    if (!_isOnMousePress) return;
    std::optional<Vec2> moved;
    for (const Touch& touch : Input::Touches()) {
        // Taken while no finger is followed, so a second one cannot take over before the release
        // sets touchID back to -1.
        if (touch.phase == TouchPhase::kBegan && touchID < 0) {
            touchID = touch.fingerId;
            _mousePressStartMousePos = _mousePressUpdatePos = touch.position;
            _isTouchStart = true;
            break;
        }
        if (touch.fingerId == touchID && touch.phase == TouchPhase::kMoved) {
            moved = touch.position;
            break;
        }
    }
    if (_isTouchStart && moved) Follow(*moved);
}

void QuickSlotPanelUI::Follow(Vec2 touchPos) {
    if (!isDragging) {
        const float down = _mousePressStartMousePos.y - touchPos.y;
        // Tested until a drag begins; after that, height no longer matters. A touch that went from
        // y 400 to 360 gives 40, which is over 30 and switches automatic use on; a move to 440
        // switches it off.
        if (std::abs(down) > kSwipeDown) {
            QuickSlot* slot = QuickSlotUI::Instance ? QuickSlotUI::Instance->CurrentClickSlot().Get() : nullptr;
            if (slot && slot->IsAutoable()) slot->SetAuto(down > 0, true);
            return;
        }
    }
    if (std::abs(touchPos.x - _mousePressStartMousePos.x) <= kDragStart) return;
    isDragging = true;
    // A slide that is still running would pull the strip against the finger.
    if (auto* slide = Obj_SlotTable->Get<TweenPosition>()) slide->SetEnabled(false);
    const float step = (touchPos.x - _mousePressUpdatePos.x) / Canvas::PixelsPerUnit();
    Vec3 position = Obj_SlotTable->LocalPosition();
    position.x += std::clamp(step, -kMaxStepPerFrame, kMaxStepPerFrame);
    position.x = std::max(std::min(position.x, kSlotStartX), kSlotEndX);
    Obj_SlotTable->SetLocalPosition(position);
    _mousePressUpdatePos = touchPos;
}

void QuickSlotPanelUI::OnReleaseEvent() {
    if (QuickSlotUI::Instance) QuickSlotUI::Instance->OnReleaseSlot();
    _isOnMousePress = false;
    // With page 1 at -601, a release at -570 gives 31 and turns back to page 0; one at -615 keeps
    // page 1, and the slide returns the strip to -601.
    const float moved = StripX() - _mousePressStartObjX;
    int page = _slotPage;
    if (page > 0 && moved > kPageTurn) {
        --page;
    } else if (moved < -kPageTurn && page < PageCount() - 1) {
        ++page;
    }
    SlideTo(page);
    touchID = -1;
    _isTouchStart = false;
    isDragging = false;
}

void QuickSlotPanelUI::ShowFirstPage() {
    if (_slotPageOffset.empty()) return;
    _slotPage = 0;
    if (!Toggle_SlotPage.empty()) Toggle_SlotPage[0]->SetValue(true);
    Vec3 position = Obj_SlotTable->LocalPosition();
    position.x = _slotPageOffset[0];
    Obj_SlotTable->SetLocalPosition(position);
}

void QuickSlotPanelUI::SlideTo(int page) {
    if (page < 0 || page >= PageCount()) return;
    _slotPage = page;
    if (page < std::ssize(Toggle_SlotPage)) Toggle_SlotPage[page]->SetValue(true);
    Vec3 position = Obj_SlotTable->LocalPosition();
    const float seconds = std::abs(position.x - _slotPageOffset[page]) / kUnitsPerSecond;
    position.x = _slotPageOffset[page];
    TweenPosition::Begin(*Obj_SlotTable, seconds, position);
}

}  // namespace vosk
