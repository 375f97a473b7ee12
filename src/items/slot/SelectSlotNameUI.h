#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class Label;
class Widget;
struct ItemTableData;

/// The name that shows above a selected slot for a moment.
class SelectSlotNameUI : public Component {
    VOSK_COMPONENT(SelectSlotNameUI, Component)

public:
    static inline Ref<SelectSlotNameUI> Instance;

    void OnCreate() override { Hide(); }
    void OnUpdate() override;

    void PushName(ItemSlotUI& slot, bool isEventSlot);
    /// For a row of the sleep screen's list.
    void PushName(Component& sleepSlot, const ItemTableData& data);
    void Hide() { SetActive(false); }

private:
    void ShowAbove(Component& slot, Vec3 worldPoint, std::string_view name);

    Ref<Widget> Obj_Name;
    Ref<Label> Label_Name;
    Ref<Component> _lickSlot;
};

}  // namespace vosk
