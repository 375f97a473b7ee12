/*
 * Runs the item collection window, from picking a tab and a slot to registering an item and taking
 * in the server's answer. The selection is kept as a collection ID and a slot number, and the
 * buttons look up the item templates from it at each use. Registering the main item or a
 * substitute ends in the same request, which also notes the item's UID. A successful reply updates
 * the character's collection data first, then the row and panel on screen, and last takes one unit
 * of the noted item out of the inventory.
 */
#include "upgrades/collection/ItemCollectionUI.h"

#include <algorithm>

#include "combat/settings/NearByTargetSettingUI.h"
#include "items/inventory/ItemInven.h"
#include "items/search/PopupItemSubstituteList.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/quest/PopupMission.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionSlotUI.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "wire/UpgradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kRegistFailures[] = {
    {kItem_Collection_Regist_Result_AlreadyRegist, "kItem_Collection_Regist_Result_AlreadyRegist"},
    {kItem_Collection_Regist_Result_ItemIsLock, "kItem_Collection_Regist_Result_ItemIsLock"},
    {kItem_Collection_Regist_Result_ItemIsEquipped, "kItem_Collection_Regist_Result_ItemIsEquipped"},
    {kItem_Collection_Regist_Result_InvalidAccess, "kItem_Collection_Regist_Result_InvalidAccess"},
};

// SelectedSlotItems returns a reference, so its empty answer has to be an object that outlives the
// call.
const std::vector<int32_t> kNoItems;

}  // namespace

void ItemCollectionUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_itemCollection, Toggles_Tab, RedDot_Sprite);
    VOSK_METHODS(OnClick_Btn_Close, OnChange_MainTab, OnClick_Btn_CollectionRegist, OnClick_Btn_ItemSubstitute,
                 OnClick_Btn_ItemExchange);
}

ItemCollectionUI::ItemCollectionUI() : _redDots(kTabCount, MenuDotFeed(MenuRedDotType::kItemCollection)) {}

void ItemCollectionUI::OnCreate() {
    _tabs.Bind(
        Toggles_Tab, [this](int tab) { ShowTab(tab); }, TabBar::Pick::kLastOn);
    // The group holds the lit state on its own; this brings the sprites in line with it once, and
    // SetRedDot keeps them so afterwards.
    for (int tab = 0; tab < std::ssize(RedDot_Sprite); ++tab) RedDot_Sprite[tab]->SetActive(_redDots.IsLit(tab));
    VOSK_HANDLE(S2C_Item_Collection_Regist);
    SetActive(false);
}

void ItemCollectionUI::SetRedDot(int tab, bool isLit) {
    _redDots.Set(tab, isLit);
    if (tab >= 0 && tab < std::ssize(RedDot_Sprite)) RedDot_Sprite[tab]->SetActive(isLit);
}

void ItemCollectionUI::Show() {
    WindowUI::Show();
    isShow = true;
    // Without this reset, reopening the window on the tab it was closed on would be taken by
    // ShowTab for no change, and the page would not be shown again.
    _currectTab = None;
    _tabs.Open(Grade_1);
    BeginFullScreen();
    if (MainUI::Instance && NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
}

void ItemCollectionUI::Hide() {
    WindowUI::Hide();
    EndFullScreen();
}

void ItemCollectionUI::ShowTab(int tab) {
    if (tab < 0 || tab == _currectTab) return;
    _currectTab = static_cast<Type>(tab);
    // The flag is handed over and cleared in one step: the first tab after opening passes true,
    // later tab changes pass false until Show sets it again.
    _itemCollection->Show(std::exchange(isShow, false));
}

const ItemCollectionTableData* ItemCollectionUI::SelectedRow() const {
    return _currentSelectItemSlot.IsSet() ? ItemCollectionTable::GetProperty(_currentSelectItemSlot.tableID) : nullptr;
}

// Gives an empty list when nothing is selected, the collection has no row, or the slot number is
// outside the row's slots. Callers therefore test only for emptiness before they use front().
const std::vector<int32_t>& ItemCollectionUI::SelectedSlotItems() const {
    const ItemCollectionTableData* row = SelectedRow();
    const int slot = _currentSelectItemSlot.slotNumber;
    if (!row || slot < 0 || slot >= std::ssize(row->CollectionItemList)) return kNoItems;
    return row->CollectionItemList[slot];
}

// The selection is stored first because the substitute check reads it back through
// SelectedSlotItems. Every listed row is told of the new selection, so the row that held the old
// mark drops it.
void ItemCollectionUI::OnChange_SelectItem(const ItemCollectionItemSlotUI& slot) {
    _currentSelectItemSlot = {slot._collectionTableID, slot._slotNumber};
    for (const Ref<ItemCollectionSlotUI>& row : _itemCollection->_itemCollectionList) {
        row->ShowSelection(slot._collectionTableID, slot._slotNumber);
    }
    _itemCollection->Sprite_SubstituteRedDot->SetActive(!slot.IsCollected && CheckCollectionSubsItemInInven());
    _itemCollection->UpdateItemInfo();
}

void ItemCollectionUI::ClearSelection() {
    _currentSelectItemSlot = {};
    // No collection has the ID -1, so each row ends up without a mark.
    for (const Ref<ItemCollectionSlotUI>& row : _itemCollection->_itemCollectionList) row->ShowSelection(-1, -1);
}

bool ItemCollectionUI::CheckCollectionSubsItemInInven() const {
    const std::vector<int32_t>& items = SelectedSlotItems();
    // The first entry is the main template and is left out. For {10, 11, 12} the search covers 11
    // and 12; for {10} or an empty list the start is clamped to the end, and the answer is false.
    return std::any_of(items.begin() + std::min<size_t>(1, items.size()), items.end(),
                       [](int32_t tid) { return ItemInven::Instance->GetItemInfo_Material(tid) != nullptr; });
}

// Offers the main template only; substitutes go through their own list. The popup asks first, and
// its confirmation sends the request.
void ItemCollectionUI::OnClick_Btn_CollectionRegist() {
    const std::vector<int32_t>& items = SelectedSlotItems();
    if (items.empty()) return;
    const ItemPtr item = ItemInven::Instance->GetItemInfo_Material(items.front());
    if (!item) return Toast("NotFound_CollectionItem");
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kItemCollection,
                                        .title = GetText("PopUp_Title_ItemCollectionRegister"),
                                        .item = item,
                                        .confirm = [] { Instance->Send_C2S_Item_Collection_Regist(); }});
}

void ItemCollectionUI::OnClick_Btn_ItemSubstitute() {
    const std::vector<int32_t>& items = SelectedSlotItems();
    // A list of one holds just the main template, so there is no substitute to choose.
    if (items.size() < 2) return;
    PopupItemSubstituteList::Instance->Show(PopupItemSubstituteList::Type::ItemCollection, items, 0);
}

void ItemCollectionUI::OnClick_Btn_ItemExchange() {
    const std::vector<int32_t>& items = SelectedSlotItems();
    const ItemTableData* data = items.empty() ? nullptr : ItemTable::GetProperty(items.front());
    if (!data) return;
    Hide();
    ItemExchangeUI::Instance->ShowItemSearch(data->ID, data->ItemSubType);
}

// Looks the item up again instead of reusing the one the popup showed, since the inventory or the
// selection may have changed while the popup was open. If no candidate is left, nothing is sent.
void ItemCollectionUI::Send_C2S_Item_Collection_Regist() {
    const std::vector<int32_t>& items = SelectedSlotItems();
    const ItemPtr item = items.empty() ? nullptr : ItemInven::Instance->GetItemInfo_Material(items.front());
    if (item) SendRegistration(item->UID());
}

void ItemCollectionUI::Send_C2S_Item_Collection_Substitute(int64_t itemUID) { SendRegistration(itemUID); }

void ItemCollectionUI::SendRegistration(int64_t itemUID) {
    if (!_currentSelectItemSlot.IsSet()) return;
    Network::Request(PacketHelper::C2S_Item_Collection_Regist_Send, _currentSelectItemSlot.tableID,
                     static_cast<uint8_t>(_currentSelectItemSlot.slotNumber), itemUID);
    // The reply carries no item UID, so the item is remembered here for
    // Recv_S2C_Item_Collection_Regist to take away.
    RegistItemUID = itemUID;
}

void ItemCollectionUI::Recv_S2C_Item_Collection_Regist(int16_t result, int32_t tableID, uint8_t collectionInfo) {
    // A refusal ends here, before the collection data or the inventory is touched.
    if (result != kItem_Collection_Regist_Result_Success) {
        if (ToastResult(kRegistFailures, result)) RegistItemUID = -1;
        return;
    }
    MyCharacterInfo& character = *MyCharacterInfo::Instance;
    // Has to be read before the update below; afterwards a collection that was already complete
    // could not be told from one that this item completed.
    const bool wasComplete = character.CheckCollectionComplete(tableID);
    character.UpdateItemCollectionData(tableID, collectionInfo);
    Toast("kItem_Collection_Regist_Result_Success");
    // A completion is announced once, whichever page shows the collection.
    if (!wasComplete && character.CheckCollectionComplete(tableID) && PopupMission::Instance) {
        PopupMission::Instance->AddCompleteInfo({PopupMission::Type::ItemCollection, tableID});
    }
    // The collection may not be on the current page, and then there is no row to refresh.
    // Otherwise the row is filled anew and its selection mark set again, before the registration
    // mark plays on the selected slot.
    if (ItemCollectionSlotUI* row = _itemCollection->FindShownRow(tableID)) {
        row->SetSlot(tableID, _itemCollection->ScrollView_List, false);
        row->ShowSelection(_currentSelectItemSlot.tableID, _currentSelectItemSlot.slotNumber);
        if (_currentSelectItemSlot.tableID == tableID) {
            if (ItemCollectionItemSlotUI* slot = row->FindSlot(_currentSelectItemSlot.slotNumber)) {
                slot->UpdateInfo(true);
                // A filled slot needs no substitute, so the hint goes out with it.
                if (slot->IsCollected) _itemCollection->Sprite_SubstituteRedDot->SetActive(false);
            }
        }
    }
    if (_currentSelectItemSlot.IsSet() && _itemCollection->Obj_ItemPanel->IsActive()) _itemCollection->UpdateItemInfo();

    // Without a registration waiting, nothing is given up.
    const int64_t uid = std::exchange(RegistItemUID, -1);
    const ItemPtr item = uid == -1 ? nullptr : ItemInven::Instance->GetItemInfoFromUID(uid);
    if (!item) return;
    // A stack of 3 becomes 2 and stays in the inventory, while a single item is removed
    // altogether.
    if (item->Count() > 1) {
        // A stack gives up one unit.
        item->SetCount(item->Count() - 1);
        ItemInven::Instance->SetChangeTime();
        _itemCollection->UpdatePage();
        ItemCollection::Instance->EqualItemCheckInInven({item->TableID()});
    } else {
        ItemInven::Instance->RemoveItemFromUID(uid);
    }
}

}  // namespace vosk
