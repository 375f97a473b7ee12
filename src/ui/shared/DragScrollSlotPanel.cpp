/*
 * Moves a strip of slot pages with the finger and slides it to rest on one page. A press marks the
 * start, each late update then finds and follows the finger, and the release picks the page and
 * starts the slide. The press and release handlers and the silent page setter cope with an empty
 * offset list, in which case no drag ever starts.
 */
#include "ui/shared/DragScrollSlotPanel.h"

#include <algorithm>

#include "platform/Input.h"
#include "widgets/Canvas.h"
#include "widgets/Toggle.h"
#include "widgets/Tween.h"

namespace vosk {
namespace {

/// A shorter drag neither moves the content nor turns the page.
constexpr float kDeadZone = 20;
// Gives 990, so a slide of 495 units takes half a second and a shorter one proportionally less.
constexpr float kUnitsPerSecond = 495 / 0.5f;

}  // namespace

void DragScrollSlotPanel::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_SlotTable, _slotPageOffset);
    VOSK_OPTIONAL_FIELDS(Toggle_SlotPage);
    VOSK_METHODS(OnPressEvent, OnReleaseEvent);
}

void DragScrollSlotPanel::ResetPosition() { SlideTo(0, 0.1f); }

void DragScrollSlotPanel::MovePage(int page) {
    if (page != _slotPage && page >= 0 && page < std::ssize(_slotPageOffset)) SlideTo(page);
}

void DragScrollSlotPanel::SlideTo(int page) {
    SlideTo(page, std::abs(ContentX() - _slotPageOffset[page]) / kUnitsPerSecond);
}

void DragScrollSlotPanel::SlideTo(int page, float seconds) {
    _slotPage = page;
    // The toggles are optional, so a page may have none to switch on.
    if (page < std::ssize(Toggle_SlotPage)) Toggle_SlotPage[page]->SetValue(true);
    if (_slotPageOffset.empty()) return;
    Vec3 position = Obj_SlotTable->LocalPosition();
    position.x = _slotPageOffset[page];
    TweenPosition::Begin(*Obj_SlotTable, seconds, position);
}

void DragScrollSlotPanel::OnPressEvent() {
    if (_slotPageOffset.empty()) return;
    _isOnMousePress = true;
    _mousePressStartObjX = ContentX();
}

void DragScrollSlotPanel::OnLateUpdate() {
    if (!_isOnMousePress) return;
    for (const Touch& touch : Input::Touches()) {
        // The press event names no finger, so the first touch that begins while pressed is adopted
        // and later ones are ignored.
        if (touchID < 0 && touch.phase == TouchPhase::kBegan) {
            touchID = touch.fingerId;
            _mousePressStartX = _mousePressUpdateX = touch.position.x;
        }
    }
    const Touch* touch = Input::FindTouch(touchID);
    // Inside the dead zone _mousePressUpdateX stays put, so the first move beyond it covers the
    // whole distance since the press.
    if (!touch || std::abs(touch->position.x - _mousePressStartX) <= kDeadZone) return;
    // A slide still running would pull the content away from the finger.
    if (auto* slide = Obj_SlotTable->Get<TweenPosition>()) slide->SetEnabled(false);
    Vec3 position = Obj_SlotTable->LocalPosition();
    position.x += (touch->position.x - std::exchange(_mousePressUpdateX, touch->position.x)) / Canvas::PixelsPerUnit();
    // The offsets fall, so the first page has the largest x and the last the smallest.
    position.x = std::max(std::min(position.x, _slotPageOffset.front()), _slotPageOffset.back());
    Obj_SlotTable->SetLocalPosition(position);
}

void DragScrollSlotPanel::OnReleaseEvent() {
    if (_slotPageOffset.empty()) return;
    SlotReleased();
    _isOnMousePress = false;
    touchID = -1;
    SlideTo(PageAfterDrag());
}

// The nearest page wins if it is a new one; otherwise a drag past the dead zone still turns one
// page. With offsets 0 and -495, a drag from page 0 to x = -100 is nearest to page 0, but moved is
// -100, so page 1 is chosen.
int DragScrollSlotPanel::PageAfterDrag() const {
    const auto nearer = [x = ContentX()](float a, float b) { return std::abs(x - a) < std::abs(x - b); };
    const auto nearest = std::min_element(_slotPageOffset.begin(), _slotPageOffset.end(), nearer);
    const auto page = static_cast<int>(nearest - _slotPageOffset.begin());
    if (page != _slotPage) return page;
    const float moved = ContentX() - _mousePressStartObjX;
    const int turn = moved > kDeadZone ? -1 : moved < -kDeadZone ? 1 : 0;
    return std::clamp<int>(page + turn, 0, std::ssize(_slotPageOffset) - 1);
}

}  // namespace vosk
