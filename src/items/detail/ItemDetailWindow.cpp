/*
 * Draws an item's description for the windows built on this class. Bind stores the item with its
 * template row and fills the icon, DrawDescription writes the labels and option rows from both,
 * and Hide lets go of them. Bind has to come first, because DrawDescription dereferences both
 * pointers without a test.
 */
#include "items/detail/ItemDetailWindow.h"

#include "items/detail/ItemDescription.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"

namespace vosk {

void ItemDetailWindow::Declare(ClassInfo& type) {
    VOSK_FIELDS(ItemSlot, Label_ItemName, Label_SafetyEnchant, Label_Grade);
    VOSK_FIELDS(ScrollView_OptionPanel, InfoSlot, Res_Line, TooltipSlot);
    VOSK_METHODS(OnCloseButtonClick);
}

void ItemDetailWindow::OnCreate() {
    _lines.Bind(Res_Line, *InfoSlot);
    ItemSlot->SetOnlyIcon();
    SetActive(false);
}

void ItemDetailWindow::Hide() {
    WindowUI::Hide();
    _item = nullptr;
    _itemData = nullptr;
}

void ItemDetailWindow::Bind(ItemPtr item, const ItemTableData* data) {
    _item = std::move(item);
    _itemData = data;
    ItemSlot->SetSlotInfo(_item);
    // A newly bound item starts at the top of its options, wherever the last one was scrolled to.
    ScrollView_OptionPanel->ResetPosition();
}

void ItemDetailWindow::DrawDescription(bool isCompact) {
    const ItemTableData& data = *_itemData;
    Label_ItemName->SetText(_item->GetName());
    Label_Grade->SetText(GradeLine(data, isCompact));
    // Equipment whose EnchantGroup is 0 has this label hidden, as do items that are not equipment.
    Label_SafetyEnchant->SetActive(data.IsEquipment() && data.EnchantGroup > 0);
    Label_SafetyEnchant->SetText(SafeEnchantLine(data));

    // A row for each line keeps titles beside their values when a value wraps.
    _lines.Resize(0);
    for (const auto& [title, value] : DescribeItem(*_item, data, isCompact)) _lines.Add().Set(title, value);
    TooltipSlot->SetActive(!data.ToolTip.empty());
    TooltipSlot->Set(GetText("SL_Descript"), data.ToolTip);
}

}  // namespace vosk
