/*
 * Fills a window with the refunds of one promotion row, one slot for each entry. Show empties the
 * list, adds the slots and then lays them out.
 */
#include "combat/skills/PopupSkillRankUpFailedReturnWindowUI.h"

#include "combat/skills/SkillPromotionTable.h"
#include "items/data/ClientItemInfo.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"

namespace vosk {

void SkillFailedReturnSlotUI::Declare(ClassInfo& type) { VOSK_FIELDS(_itemSlotUI, Label_ItemName, Label_Count); }

void SkillFailedReturnSlotUI::SetSlot(int32_t itemTID, int32_t count, ScrollView* scrollView) {
    // The icon is shown with a count of 1, as the real count goes into the label. This call must
    // come first, since the item is read back from the slot.
    _itemSlotUI->ShowTemplate(itemTID, 1, scrollView);
    info = _itemSlotUI->_item;
    Label_ItemName->SetText(info->GetName());
    Label_Count->SetText(GetText("PopUp_Guide_FailReturnCount", FormatAmount(count)));
}

void PopupSkillRankUpFailedReturnWindowUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ScrollView_List, Table_List, Res_ItemFailedReturnSlotUI);
    VOSK_METHODS(OnClick_Close);
}

void PopupSkillRankUpFailedReturnWindowUI::OnCreate() {
    _slotList.Bind(Res_ItemFailedReturnSlotUI, Table_List->Object());
    SetActive(false);
}

void PopupSkillRankUpFailedReturnWindowUI::Show(const SkillPromotionTableData& row) {
    WindowUI::Show();
    _slotList.Clear();
    for (const SkillPromotionRefundItem& refund : row.SkillPromotionRefundItemList) {
        // An entry's substitutes all count as one refund; its first id stands for it.
        _slotList.Add().SetSlot(refund.RefundItemID.front(), refund.RefundItemCount, ScrollView_List);
    }
    // Lays out the new rows before the scroll position is reset over them.
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

}  // namespace vosk
