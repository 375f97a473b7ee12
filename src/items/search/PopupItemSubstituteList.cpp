/*
 * Lists acceptable materials and routes the confirmed one to the feature that asked. `Show` stores
 * the type, which then decides the count text, the red dot and the receiver in `OnClickConfirm`.
 * Each row keeps its table id, with which confirming looks up an owned item, and its position in
 * the given list. Crafting, grace and skill rank-up receive that position, while a collection
 * registration sends the owned item's UID.
 */
#include "items/search/PopupItemSubstituteList.h"

#include "combat/skills/SkillRankUpBasicUI.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "upgrades/grace/GracePhaseUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Toggle.h"

namespace vosk {

void ItemSubstituteSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_selection, _itemSlotUI, Label_ItemName, Label_ItemCount, Sprite_RedDot);
}

void ItemSubstituteSlotUI::SetSlot(const ItemTableData& data, int idx, std::string_view countText, bool hasRedDot) {
    _tableID = data.ID;
    _idx = idx;
    _itemSlotUI->ShowTemplate(data.ID);
    // The handler reads the slot's item at the time of the click, so it follows whatever a later
    // `SetSlot` puts there.
    _itemSlotUI->SetButtonClickEvent([this] { ItemDetailInfoUI::Instance->Show(_itemSlotUI->_item, true); });
    Label_ItemName->SetText(data.GetName());
    Label_ItemCount->SetText(countText);
    Sprite_RedDot->SetActive(hasRedDot);
}

bool ItemSubstituteSlotUI::IsSelected() const { return _selection->Value(); }

void PopupItemSubstituteList::Declare(ClassInfo& type) {
    VOSK_FIELDS(ScrollView_List, Table_List, Res_ItemSubstituteSlot);
    VOSK_METHODS(OnClickConfirm);
}

void PopupItemSubstituteList::OnCreate() {
    _itemList.Bind(Res_ItemSubstituteSlot, *Table_List);
    SetActive(false);
}

void PopupItemSubstituteList::Hide() {
    WindowUI::Hide();
    // Drops the crafting action with the window, so that one left from this showing cannot run for
    // a later one.
    _actionItemCreate = nullptr;
}

void PopupItemSubstituteList::Show(Type type, const std::vector<int32_t>& ItemTID, int64_t maxCount) {
    Show();
    // Must be set before the rows are filled, because `CountText` reads it.
    _type = type;
    _itemList.Clear();
    for (int idx = 0; idx < std::ssize(ItemTID); ++idx) {
        const ItemTableData* data = ItemTable::GetProperty(ItemTID[idx]);
        // An id without a table row is left out, but `idx` still advances. With three ids of which
        // the second is unknown, the rows carry 0 and 2, which still match the caller's list.
        if (!data) continue;
        const bool isRegistrable = type == Type::ItemCollection && ItemInven::Instance->GetItemInfo_Material(data->ID);
        _itemList.Add().SetSlot(*data, idx, CountText(data->ID, maxCount), isRegistrable);
    }
    ScrollView_List->ResetPosition();
}

// A collection counts the separate inventory entries, crafting compares the stock with the need,
// and the other types show the count of one item, or 0 without one. For crafting, a stock of 3
// against a `maxCount` of 5 takes the red format, and 5 against 5 the plain one.
std::string PopupItemSubstituteList::CountText(int32_t tableID, int64_t maxCount) const {
    const ItemInven& inventory = *ItemInven::Instance;
    if (_type == Type::ItemCollection) {
        return GetText("PopUp_Collection_InvenCount", inventory.GetItemInfo_MaterialAll(tableID).size());
    }
    if (_type == Type::ItemCreate) {
        const int64_t stock = inventory.GetMaterialItemCount(tableID);
        return Format(stock < maxCount ? "[ff0000]{0}/{1}[-]" : "{0}/{1}", FormatAmount(stock), FormatAmount(maxCount));
    }
    const ItemPtr item = inventory.GetItemInfoFromTableID(tableID);
    return GetText("PopUp_Collection_InvenCount", FormatAmount(item ? item->Count() : 0));
}

void PopupItemSubstituteList::OnClickConfirm() {
    const ItemSubstituteSlotUI* chosen =
        _itemList.Find([](const ItemSubstituteSlotUI& row) { return row.IsSelected(); });
    if (!chosen) return Toast("NoticeMessage_ItemCollection_ChooseSubstitutionItem");
    // Rows are listed whether or not the player owns the material, so ownership is checked here.
    // Both early returns leave the window open for another pick.
    const ItemPtr item = ItemInven::Instance->GetItemInfo_Material(chosen->TableID());
    if (!item) return Toast("NoticeMessage_ItemCollection_NotHasSubstitutionItem");

    switch (_type) {
        case Type::ItemCollection:
            PopupMessageNormal::Instance->Show({.kind = PopupRequest::kItemCollection,
                                                .title = GetText("PopUp_Title_ItemCollectionRegister"),
                                                .item = item,
                                                .confirm = [uid = item->UID()] {
                                                    // The closure holds only the UID, so it needs
                                                    // neither this window nor its rows when it runs.
                                                    ItemCollectionUI::Instance->Send_C2S_Item_Collection_Substitute(
                                                        uid);
                                                }});
            break;
        case Type::ItemCreate:
            // Runs a copy, since a `Hide` from inside the action would clear the member while it
            // is being called. The position is passed as 8 bits, so it has to lie within 0 to 255.
            if (const auto action = _actionItemCreate) action(static_cast<uint8_t>(chosen->Index()));
            break;
        case Type::Grace:
            GracePhaseUI::Instance->ReplaceMaterial(chosen->Index());
            break;
        case Type::SKillRankUp:
            if (SkillRankUpBasicUI::Instance) SkillRankUpBasicUI::Instance->ReplaceMaterial(*item, chosen->Index());
            break;
    }
    // Reached by every type once an owned item is chosen, and comes after the switch because it
    // also clears the crafting action.
    Hide();
}

}  // namespace vosk
