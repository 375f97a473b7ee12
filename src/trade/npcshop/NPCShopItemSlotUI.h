#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class CostView;
class ItemSlotUI;
class Label;
struct NPCShopTableData;

/// One line of a shop's list.
class NPCShopItemSlotUI : public Component {
    VOSK_COMPONENT(NPCShopItemSlotUI, Component)

public:
    void SetSlot(const NPCShopTableData& line);
    const NPCShopTableData& Line() const { return *_line; }
    /// Checks level, class and skill, and adds one piece to the order.
    void OnClick_ThisSlot();

private:
    /// The key of the reason why the line is no use to this character, or null.
    const char* Refusal() const;
    void OnClick_DetailInfo();

    const NPCShopTableData* _line = nullptr;
    Ref<ItemSlotUI> _itemSlot;
    Ref<Label> Label_Name, Label_Reason;
    Ref<CostView> _price;
    Ref<SceneObject> Obj_Overlay;
};

}  // namespace vosk
