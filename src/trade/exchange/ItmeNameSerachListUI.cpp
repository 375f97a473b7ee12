/*
 * Lists the tradable items whose name holds the typed text and hands the tapped one to the
 * market's search panel. Show collects and sorts the candidates, fills one slot for each and
 * raises a flag; the next late update lays the rows out. A slot closes the list before it starts
 * the search.
 */
#include "trade/exchange/ItmeNameSerachListUI.h"

#include <algorithm>

#include "trade/exchange/ItemExchangeSearchUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"

namespace vosk {

std::vector<const ItemTableData*> ExchangeNameCandidates(std::string_view text) {
    std::vector<const ItemTableData*> found = ItemTable::GetContainsItemNameExchangeList(text);
    // Grade 3 comes before grade 2, and within one grade id 100 comes before id 205.
    std::stable_sort(found.begin(), found.end(), [](const ItemTableData* x, const ItemTableData* y) {
        return x->Grade != y->Grade ? x->Grade > y->Grade : x->ID < y->ID;
    });
    return found;
}

void ItemSearchListNameSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_ItemName);
    VOSK_METHODS(OnClick_Slot);
}

void ItemSearchListNameSlotUI::SetSlot(const ItemTableData& data, ScrollView*) {
    _itemTableData = &data;
    Label_ItemName->SetText(data.GetName());
}

void ItemSearchListNameSlotUI::OnClick_Slot() {
    const ItemTableData* data = _itemTableData;
    if (TopInfoUI::Instance) {
        TopInfoUI::Instance->PressEscKey();
    } else {
        ItmeNameSerachListUI::Instance->Hide();
    }
    if (data && ItemExchangeUI::Instance)
        ItemExchangeUI::Instance->SearchPanel().SearchFromName(data->ID, data->ItemSubType);
}

void ItmeNameSerachListUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ScrollVIew_NameList, Table_NameList, Res_ItemSearchListNameSlotUI);
    VOSK_METHODS(OnClick_Btn_Close);
}

void ItmeNameSerachListUI::OnCreate() {
    _slotList.Bind(Res_ItemSearchListNameSlotUI, Table_NameList->Object());
    SetActive(false);
}

void ItmeNameSerachListUI::Show(std::string_view searchItemName) {
    // Both refusals return before the rows are cleared, so a search without a match leaves the
    // earlier list as it was.
    if (searchItemName.empty()) return Toast("Msg_Input_SerachItem");
    const std::vector<const ItemTableData*> candidates = ExchangeNameCandidates(searchItemName);
    if (candidates.empty()) return Toast("Msg_CanNotFindItem");
    _slotList.Clear();
    for (const ItemTableData* data : candidates) _slotList.Add().SetSlot(*data, ScrollVIew_NameList);
    WindowUI::Show();
    _isReposition = true;
}

void ItmeNameSerachListUI::OnLateUpdate() {
    if (!_isReposition) return;
    // Lowered so that one Show lays out once. The rows are placed before the scroll view is reset,
    // since its start position depends on where they lie.
    _isReposition = false;
    Table_NameList->Reposition();
    ScrollVIew_NameList->ResetPosition();
}

}  // namespace vosk
