#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/Hook.h"

namespace vosk {

class Toggle;

/// Pages of slots side by side. A sideways drag moves them, and they settle on a page when the finger lifts.
class DragScrollSlotPanel : public Component {
    VOSK_COMPONENT(DragScrollSlotPanel, Component)

public:
    void OnEnable() override { ResetPosition(); }
    void OnLateUpdate() override;

    void ResetPosition();
    /// A page that does not exist is ignored.
    void MovePage(int page);
    int Page() const { return _slotPage; }

    /// The slots report their own presses here.
    void OnPressEvent();
    void OnReleaseEvent();
    /// What a finger lifted from any panel's slot ends besides the drag, declared by the features that follow presses.
    static inline Hooks<> SlotReleased;

private:
    float ContentX() const { return Obj_SlotTable->LocalPosition().x; }
    int PageAfterDrag() const;
    void SlideTo(int page, float seconds);
    void SlideTo(int page);

    Ref<SceneObject> Obj_SlotTable;
    std::vector<Ref<Toggle>> Toggle_SlotPage;
    /// The content's x for each page, falling.
    std::vector<float> _slotPageOffset;

    int _slotPage = 0;
    bool _isOnMousePress = false;
    float _mousePressStartObjX = 0;
    /// The finger being followed, or -1; where it began and where the content last followed it, in pixels.
    int touchID = -1;
    float _mousePressStartX = 0, _mousePressUpdateX = 0;
};

}  // namespace vosk
