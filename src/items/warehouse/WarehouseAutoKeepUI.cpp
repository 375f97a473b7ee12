/*
 * Lets the player tick kinds of items and keeps the resulting marks in step with the server. The
 * check boxes are a draft: ShowMarks copies the marks into them, and only confirming turns the
 * differences back into marks and sends them. The server's reply replaces the marks as a whole.
 * Slots are built on the first Show and reused, so the marks can arrive before there are slots.
 */
#include "items/warehouse/WarehouseAutoKeepUI.h"

#include "items/counter/ItemShelf.h"
#include "items/slot/ItemSlotUI.h"
#include "items/warehouse/WarehouseTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/ItemMessages.h"

namespace vosk {

void WarehouseSettingSlotUI::Declare(ClassInfo& type) { VOSK_FIELDS(_itemSlotUI, label_Name, _check); }

// Keeps a pointer to the row, so the row must outlive the slot. Data may be called only after
// this.
void WarehouseSettingSlotUI::Init(const WarehouseTableData& data) {
    _data = &data;
    _itemSlotUI->ShowTemplate(data.ItemID);
    _itemSlotUI->SetOnlyIcon();
    if (const ItemTableData* item = _itemSlotUI->ItemData()) label_Name->SetText(item->GetNameNonColor());
}

bool WarehouseSettingSlotUI::IsCheck() const { return _check->Value(); }

void WarehouseSettingSlotUI::EnableCheck(bool isCheck) { _check->SetValue(isCheck); }

void WarehouseAutoKeepUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_WarehouseSetting, Table_WarehouseSettingItemList, Res_SettingSlot, Label_WarehouseInvenSetCount,
                _onReset);
    VOSK_METHODS(OnChangeWarehouseSetting, OnClick_Btn_AutoSettingConfirm, OnClick_Btn_AutoSettingReset);
}

void WarehouseAutoKeepUI::OnCreate() {
    _warehouseSettingItemSlotList.Bind(Res_SettingSlot, *Table_WarehouseSettingItemList);
    VOSK_HANDLE(S2C_Warehouse_AutoKeep_List);
}

void WarehouseAutoKeepUI::Show() {
    if (_warehouseSettingItemSlotList.empty()) CreateSlots();
    SetActive(true);
    Toggle_WarehouseSetting->Select(0);
    // Called directly, so the filter is applied even if the first tab was selected already.
    OnChangeWarehouseSetting();
    // Ticks left unconfirmed at the last visit are discarded here.
    ShowMarks();
}

void WarehouseAutoKeepUI::CreateSlots() {
    auto rows = WarehouseTable::All([](const WarehouseTableData& row) { return row.IsShow; });
    const auto materialsFirst = [](const WarehouseTableData* row) {
        const ItemTableData* item = ItemTable::GetProperty(row->ItemID);
        // False sorts before true, so a material in row 7, (false, 7), comes before a non-material
        // in row 3, (true, 3). A row whose item is unknown sorts with the non-materials.
        return std::pair(!item || !item->IsMaterial(), row->ID);
    };
    std::ranges::stable_sort(rows, {}, materialsFirst);
    for (const WarehouseTableData* row : rows) _warehouseSettingItemSlotList.Add().Init(*row);
}

void WarehouseAutoKeepUI::ShowMarks() {
    for (const Ref<WarehouseSettingSlotUI>& slot : _warehouseSettingItemSlotList)
        slot->EnableCheck(IsMarked(slot->Data().ID));
    // The first number counts the marks held, not the boxes ticked at the moment.
    Label_WarehouseInvenSetCount->SetText(
        Format("{0}/{1}", _warehouseAutoKeepItemTIDList.size(), _warehouseSettingItemSlotList.size()));
}

bool WarehouseAutoKeepUI::IsMarked(int32_t rowID) const {
    return std::ranges::count(_warehouseAutoKeepItemTIDList, rowID) > 0;
}

std::vector<int32_t> WarehouseAutoKeepUI::MarkedTemplates() const {
    std::vector<int32_t> templates;
    for (const int32_t rowID : _warehouseAutoKeepItemTIDList) {
        // A mark whose row is not in the table is left out, so the result can be shorter than the
        // list of marks.
        if (const WarehouseTableData* row = WarehouseTable::GetProperty(rowID)) templates.push_back(row->ItemID);
    }
    return templates;
}

// Slots outside the tab are only hidden. They keep their ticks, and confirming still takes them
// into account.
void WarehouseAutoKeepUI::OnChangeWarehouseSetting() {
    for (const Ref<WarehouseSettingSlotUI>& slot : _warehouseSettingItemSlotList) {
        slot->SetActive(
            PassesItemTab(Toggle_WarehouseSetting->SelectedIndex(), ItemTable::GetProperty(slot->Data().ItemID)));
    }
}

// Sends only what changed. With marks 3 and 5 and ticks on 5 and 8, it sends 3 as off and 8 as on,
// and the marks become 5 and 8. The local list is updated at once, without waiting for a reply.
void WarehouseAutoKeepUI::OnClick_Btn_AutoSettingConfirm() {
    std::vector<WarehouseAutoKeepInfo> changes;
    for (const Ref<WarehouseSettingSlotUI>& slot : _warehouseSettingItemSlotList) {
        const int32_t rowID = slot->Data().ID;
        if (slot->IsCheck() == IsMarked(rowID)) continue;
        changes.push_back({rowID, slot->IsCheck()});
        std::erase(_warehouseAutoKeepItemTIDList, rowID);
        if (slot->IsCheck()) _warehouseAutoKeepItemTIDList.push_back(rowID);
    }
    if (!changes.empty()) Network::Send(PacketHelper::C2S_Warehouse_AutoKeep_Set_Send, changes);
}

void WarehouseAutoKeepUI::OnClick_Btn_AutoSettingReset() {
    if (!_warehouseAutoKeepItemTIDList.empty()) {
        Network::Send(PacketHelper::C2S_Warehouse_AutoKeep_Reset_Send);
        // Emptied before the event, so a listener that asks for the marks finds none.
        _warehouseAutoKeepItemTIDList.clear();
        _onReset.Invoke(*this);
    }
    // Also runs when there were no marks, to clear ticks that were never confirmed.
    ShowMarks();
    Toast("Warehouse_Reset");
}

void WarehouseAutoKeepUI::Send_Warehouse_AutoKeep_List() {
    Network::Request(PacketHelper::C2S_Warehouse_AutoKeep_List_Send);
}

void WarehouseAutoKeepUI::Recv_S2C_Warehouse_AutoKeep_List(std::vector<int32_t> marks) {
    _warehouseAutoKeepItemTIDList = std::move(marks);
    // Before the first Show there are no slots, so two marks read as 2/0 until Show calls this
    // again.
    ShowMarks();
}

}  // namespace vosk
