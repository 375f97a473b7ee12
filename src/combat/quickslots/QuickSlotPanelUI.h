#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Toggle;

/// The strip of quick-slot pages. A sideways swipe turns the page; a vertical one switches the slot's automatic use.
class QuickSlotPanelUI : public Component {
    VOSK_COMPONENT(QuickSlotPanelUI, Component)

public:
    void OnStart() override;
    void OnLateUpdate() override;

    /// Called while the press of a slot is being delivered.
    void OnPressEvent();
    void OnReleaseEvent();
    int SlotPage() const { return _slotPage; }
    float StripX() const { return Obj_SlotTable->LocalPosition().x; }

private:
    void Drag(Vec2 touchPos);

    Ref<SceneObject> Obj_SlotTable;
    std::vector<Ref<Toggle>> Toggle_SlotPage;

    int _slotPage = 0;
    /// The finger that is followed; -1 for none.
    int touchID = -1;
    bool isDragging = false;
    float _pressStartX = 0;
    /// In pixels.
    Vec2 _mousePressStartMousePos{0}, _mousePressUpdatePos{0};
};

}  // namespace vosk
