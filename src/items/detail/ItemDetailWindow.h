/*
 * Holds the item on display and its template row for the windows that derive from it, which call
 * Bind and then DrawDescription.
 */
#pragma once

#include "items/detail/ItemDetailInfoSlotUI.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ClientItemInfo;
class ItemSlotUI;
class ScrollView;
struct ItemTableData;

/// What the two detail windows share: an item's icon, name, grade and description.
class ItemDetailWindow : public WindowUI {
    VOSK_COMPONENT(ItemDetailWindow, WindowUI)

public:
    void OnCreate() override;
    void Hide() override;
    void OnCloseButtonClick() { Hide(); }

    // Shared with the inventory, whose removal of an item resets the record inside this object, so
    // the object can outlive its record.
    std::shared_ptr<ClientItemInfo> _item;
    // Points at a table row that is not owned here; null while nothing is bound.
    const ItemTableData* _itemData = nullptr;

protected:
    void Bind(std::shared_ptr<ClientItemInfo> item, const ItemTableData* data);
    void DrawDescription(bool isCompact);

private:
    RowList<ItemDetailInfoSlotUI> _lines;
    Ref<ItemSlotUI> ItemSlot;
    Ref<Label> Label_ItemName, Label_SafetyEnchant, Label_Grade;
    Ref<ScrollView> ScrollView_OptionPanel;
    Ref<SceneObject> InfoSlot;
    Ref<ItemDetailInfoSlotUI> Res_Line, TooltipSlot;
};

}  // namespace vosk
