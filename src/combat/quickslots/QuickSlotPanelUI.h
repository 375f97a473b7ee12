#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Toggle;

/// The strip of quick-slot pages. A sideways swipe turns the page; a vertical one switches the slot's automatic use.
class QuickSlotPanelUI : public Component {
    VOSK_COMPONENT(QuickSlotPanelUI, Component)

public:
    /// A finger must move this far, in pixels, before a swipe counts.
    static constexpr float kSwipeDown = 30, kDragStart = 20;
    /// In canvas units.
    static constexpr float kMaxStepPerFrame = 150, kPageTurn = 20;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    /// Called while the press of a slot is being delivered.
    void OnPressEvent();
    void OnReleaseEvent();
    int SlotPage() const { return _slotPage; }
    /// At once, without sliding: its toggle on and the strip at its place.
    void ShowFirstPage();
    int PageCount() const { return static_cast<int>(_slotPageOffset.size()); }
    float StripX() const { return Obj_SlotTable->LocalPosition().x; }
    bool IsDragging() const { return isDragging; }

private:
    void Follow(Vec2 touchPos);
    void SlideTo(int page);

    Ref<SceneObject> Obj_SlotTable;
    std::vector<Ref<Toggle>> Toggle_SlotPage;
    /// The strip's x for each page, and the bounds of a drag.
    std::vector<float> _slotPageOffset{-201, -601, -1005, -1405};
    float kSlotStartX = 0, kSlotEndX = -1605;

    int _slotPage = 0;
    bool _isOnMousePress = false, _isTouchStart = false, isDragging = false;
    float _mousePressStartObjX = 0;
    /// The finger that is followed; -1 for none.
    int touchID = -1;
    /// In pixels.
    Vec2 _mousePressStartMousePos{0}, _mousePressUpdatePos{0};
};

}  // namespace vosk
