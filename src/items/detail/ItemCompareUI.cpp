/*
 * Shows two items side by side and lets the player swap them. `Show` takes copies, `Draw` has
 * `ItemComparison` work out the lines of both, and each side puts its lines into rows. The equip
 * button sends the requests, exchanges the copies and draws again, so the left side keeps standing
 * for the worn item.
 */
#include "items/detail/ItemCompareUI.h"

#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "wire/ItemMessages.h"

namespace vosk {

void ItemCompareLineUI::Declare(ClassInfo& type) { VOSK_FIELDS(Label_Diff_Res); }

void ItemCompareSideUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(iSlot, Label_ItemName, Label_ItemGrade, Label_SafeEnhance, _optionPanel, _optionTable, Res_Line);
}

void ItemCompareSideUI::OnCreate() {
    // `Show` adds its rows through this binding, so it has to be made before the first item is
    // shown.
    _lines.Bind(Res_Line, *_optionTable);
    iSlot->SetOnlyIcon();
}

void ItemCompareSideUI::Show(const ItemPtr& item, const std::vector<ItemComparison::Line>& lines) {
    const ItemTableData& data = *item->TableData();
    iSlot->SetSlotInfo(item);
    Label_ItemName->SetText(data.GetName());
    Label_ItemGrade->SetText(GradeLine(data));
    Label_SafeEnhance->SetText(SafeEnchantLine(data));
    // The rows of the item shown before go first; otherwise the new lines would be added below
    // them.
    _lines.Resize(0);
    for (const ItemComparison::Line& line : lines) {
        ItemCompareLineUI& row = _lines.Add();
        row.Set(line.title, line.value);
        row.Label_Diff_Res->SetText(line.difference);
    }
    _optionPanel->ResetPosition();
}

void ItemCompareUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Left_Origin, Right_Target);
    VOSK_METHODS(OnClick_Close, OnClick_Btn_Equip);
}

void ItemCompareUI::Show(const ItemPtr& Equipitem, const ItemPtr& TargetItem) {
    const auto isWhole = [](const ItemPtr& item) { return item && item->_itemInfo && item->TableData(); };
    // Checked before anything changes, because `Draw` and `ItemComparison` use the records and
    // templates without a test.
    if (!isWhole(Equipitem) || !isWhole(TargetItem)) return;
    WindowUI::Show();
    _Item_L = ClientItemInfo::Create(*Equipitem->_itemInfo);
    _Item_R = ClientItemInfo::Create(*TargetItem->_itemInfo);
    Draw();
}

void ItemCompareUI::Hide() {
    WindowUI::Hide();
    _Item_L = _Item_R = nullptr;
}

void ItemCompareUI::Draw() {
    const ItemComparison comparison(*_Item_L, *_Item_R);
    Left_Origin->Show(_Item_L, comparison.left);
    Right_Target->Show(_Item_R, comparison.right);
}

void ItemCompareUI::OnClick_Btn_Equip() {
    // `Hide` clears both items, so a click that comes after it does nothing.
    if (!_Item_L || !_Item_R) return;
    // The worn item is taken off before the other is put on, as both are for the same place.
    Network::Request(PacketHelper::C2S_Item_UnEquip_Send, _Item_L->UID());
    Network::Request(PacketHelper::C2S_Item_Equip_Send, _Item_R->UID());
    // The sides change without waiting; a refusal comes as the inventory's toast.
    std::swap(_Item_L->_itemInfo->_equipSlot, _Item_R->_itemInfo->_equipSlot);
    // With the copies exchanged, another click sends the opposite requests and brings back the
    // first state.
    std::swap(_Item_L, _Item_R);
    Draw();
}

}  // namespace vosk
