/*
 * Lets the player browse, search and buy the listings of other players. A sub tab or a name search
 * sets nowItemSubType, and Send_Exchange_ListInfo then shows the cached list or asks the server
 * for a new one, which arrives in pages. The list is shown in steps: item families, then the
 * enchant levels of equipment, then single listings that can be bought. _subTypeItemList is the
 * cache behind all steps, so a bought listing has to leave it as well as the screen. Layout waits
 * for OnLateUpdate.
 */
#include "trade/exchange/ItemExchangeSearchUI.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Format.h"
#include "foundation/sdk/AttributionManager.h"
#include "items/data/Currencies.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/exchange/ItemExchangeTabTables.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "trade/exchange/ItmeNameSerachListUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Maps the server's answer to a purchase to its message; 0 is the only success.
constexpr ResultText kBuyResults[] = {
    {0, "kItem_Exchange_Buy_Result_Success"},     {1, "Label_NotEnoughRuby"},
    {2, "kItem_Exchange_Buy_Result_AlreadySell"}, {3, "kItem_Exchange_Buy_Result_SellTimeOver"},
    {4, "kItem_Exchange_Buy_Result_MyItem"},      {5, "ItemExchangeState_BuyRestriction"},
    {6, "ItemExchangeState_BuyLevelRestriction"},
};

/// Main tabs up to this one hold equipment, whose families gather a template's enchant levels.
constexpr int32_t kLastEquipmentGroup = 4;

/// Template ids that differ only in their last two digits are the enchant levels of one item. The market works
/// this out in single precision; content keeps ids below 2^24, where that is exact.
int32_t EnchantFamily(int32_t tableID) { return static_cast<int32_t>(std::floor(static_cast<float>(tableID) * 0.01f)); }

/// A listing of no items is priced as one, so that the order stays an order.
float PerItem(const ExchangeItemInfo& x) {
    // 500 for 5 items gives 100 each, so lots of different sizes can be compared.
    const float price = static_cast<float>(x._price);
    return x._itemCount > 0 ? price / static_cast<float>(x._itemCount) : price;
}

// In group 4 the ids 120305 and 120312 share the key 1203; in group 5 each id is its own key.
int FamilyKey(int32_t tableID, int32_t group) { return group > kLastEquipmentGroup ? tableID : EnchantFamily(tableID); }

int IndexOf(const auto& members, const Component& clicked) {
    for (size_t i = 0; i < members.size(); ++i) {
        // Compares scene objects, not components, because the click may come from another
        // component on the same object. Callers add 1 to the result, so "not found" becomes 0.
        if (&members[i]->Object() == &clicked.Object()) return static_cast<int>(i);
    }
    return -1;
}

/// Groups in the order of their first member.
template <class Key>
std::vector<std::vector<ExchangeItemInfo>> GroupBy(const std::vector<ExchangeItemInfo>& list, Key key,
                                                   std::vector<int>* keys = nullptr) {
    // order[i] is the key of groups[i]. The two grow together, and a caller that passes keys
    // relies on it to find a group by its key.
    std::vector<int> order;
    std::vector<std::vector<ExchangeItemInfo>> groups;
    for (const ExchangeItemInfo& listing : list) {
        const int k = key(listing);
        const auto found = std::find(order.begin(), order.end(), k);
        if (found == order.end()) {
            order.push_back(k);
            groups.push_back({listing});
        } else {
            groups[static_cast<size_t>(found - order.begin())].push_back(listing);
        }
    }
    if (keys) *keys = std::move(order);
    return groups;
}

}  // namespace

void ItemExchangeSearchUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggles_MainTab, Label_MainTab, Toggles_SubTab, Label_SubTab, Obj_Selected, Obj_IndexSub, Obj_SubTab,
                Label_Keyward, ScrollView_ItemExchangeSlot, Table_ItemExchangeSlot, Res_ItemExchangeSlotA,
                Res_ItemExchangeSlotB, SL_Empty, Input_SearchItemName, Sprite_CostArrow);
    VOSK_METHODS(OnClickMainTab, OnClickSubTab, OnClickReflesh, OnClickReset, OnClickCostSort, OnSearchNameSubmit);
}

void ItemExchangeSearchUI::OnCreate() {
    ui_ItemNameSearchList = ItmeNameSerachListUI::Instance;
    _slotList.Bind(Res_ItemExchangeSlotB, Table_ItemExchangeSlot->Object());
    VOSK_HANDLE(S2C_Item_Exchange_ListInfo);
    VOSK_HANDLE(S2C_Item_Exchange_Buy);
    // Toggles beyond the table's rows are hidden, so the table can have fewer main tabs than the
    // layout has room for.
    const auto mainTabs = ItemExchangeMainTabTable::TableList();
    for (size_t i = 0; i < Toggles_MainTab.size(); ++i) {
        Toggles_MainTab[i]->SetActive(i < mainTabs.size());
        if (i < mainTabs.size() && i < Label_MainTab.size()) Label_MainTab[i]->SetText(mainTabs[i].Name);
    }
}

void ItemExchangeSearchUI::Show() {
    SetActive(true);
    if (ui_ItemNameSearchList) ui_ItemNameSearchList->Hide();
    costDeSort = false;
    Table_ItemExchangeSlot->SetDirection(TableLayout::Direction::kDown);
    Sprite_CostArrow->Object().SetLocalEuler({0, 0, 0});
    ClearRows();
    SL_Empty->SetActive(true);
    _mainTab = -1;
    if (!Toggles_MainTab.empty()) Toggles_MainTab.front()->SetValue(true);
    // Comes after the first tab is switched on, so the sub tab panel ends up shut whatever that
    // switch set off.
    CloseSubTabs();
    for (const Ref<Widget>& marker : Obj_Selected) marker->SetActive(false);
    _subTab = -1;
    ShowHeaders(false);
    Label_Keyward->SetText(GetText("ItemAll"));
}

void ItemExchangeSearchUI::Hide() {
    // Dropping the cache makes the next opening ask the server again, however recent the lists
    // were.
    _subTypeItemList.clear();
    CloseSubTabs();
    SetActive(false);
}

void ItemExchangeSearchUI::OnClickReset() {
    Show();
    CloseSubTabs();
}

void ItemExchangeSearchUI::CloseSubTabs() { Obj_SubTab->SetActive(false); }

// The first header belongs to single listings, the second to the grouped steps; one of them is
// shown at a time.
void ItemExchangeSearchUI::ShowHeaders(bool isListing) {
    if (Obj_IndexSub.size() < 2) return;
    Obj_IndexSub[0]->SetActive(isListing);
    Obj_IndexSub[1]->SetActive(!isListing);
}

void ItemExchangeSearchUI::ClearRows() {
    _slotList.Clear();
    _isReposition_SlotList = true;
}

void ItemExchangeSearchUI::OnClickMainTab(Component& tab) {
    // Tab numbers in the table start at 1 while _mainTab starts at 0: the third toggle has index
    // 2, so n is 3 and it reads the sub tabs of 3.
    const int n = IndexOf(Toggles_MainTab, tab) + 1;
    if (n <= 0) return;
    if (n == _mainTab + 1) {
        // A click on the tab already open folds or unfolds its sub tabs without loading them
        // again.
        Obj_SubTab->SetActive(!Obj_SubTab->IsActive());
    } else {
        _mainTab = n - 1;
        Obj_SubTab->SetActive(true);
        const ItemExchangeSubTabTable::List rows = ItemExchangeSubTabTable::GetSubTabList(n);
        _subTabRows.assign(rows.begin(), rows.end());
        for (size_t j = 0; j < Toggles_SubTab.size(); ++j) {
            if (j < Obj_Selected.size()) Obj_Selected[j]->SetActive(false);
            Toggles_SubTab[j]->SetActive(j < _subTabRows.size());
            if (j < _subTabRows.size() && j < Label_SubTab.size()) Label_SubTab[j]->SetText(_subTabRows[j]->Name);
        }
    }
    // _mainTab is the tab being looked through, _nowMainTab the one the chosen sub tab belongs to.
    // The marker comes back only where they agree; otherwise the same position under another main
    // tab would look chosen.
    if (_nowMainTab == _mainTab && _subTab >= 0 && _subTab < std::ssize(Obj_Selected))
        Obj_Selected[static_cast<size_t>(_subTab)]->SetActive(true);
}

void ItemExchangeSearchUI::OnClickSubTab(Component& tab) {
    const int n = IndexOf(Toggles_SubTab, tab) + 1;
    // _subTabRows belongs to the main tab last opened, and this check keeps the index below within
    // it.
    if (n <= 0 || n > std::ssize(_subTabRows)) return;
    // The sub tab already chosen is not asked for again from here; OnClickReflesh does that.
    if (_nowMainTab == _mainTab && n == _subTab + 1) return;
    for (size_t j = 0; j < Obj_Selected.size(); ++j) Obj_Selected[j]->SetActive(static_cast<int>(j) == n - 1);
    _subTab = n - 1;
    const ItemExchangeSubTabTableData& row = *_subTabRows[static_cast<size_t>(_subTab)];
    nowItemSubType = static_cast<int>(row.ItemSubType);
    // Recorded only once a sub tab is picked, so merely looking through main tabs does not move
    // the marker.
    _nowMainTab = _mainTab;
    Send_Exchange_ListInfo();
    CloseSubTabs();
    Label_Keyward->SetText(row.Name);
}

void ItemExchangeSearchUI::OnClickReflesh() {
    Send_Exchange_ListInfo();
    CloseSubTabs();
}

// Decides between the cache and the server. Without a sub type there is nothing to ask for.
void ItemExchangeSearchUI::Send_Exchange_ListInfo() {
    if (nowItemSubType < 0) return;
    const auto found = _subTypeItemList.find(nowItemSubType);
    if (found != _subTypeItemList.end()) {
        // A list younger than UPDATE_TIME is shown as it is, which also limits how often
        // refreshing reaches the server.
        if (Time::RealNow() - found->second.updateTime < UPDATE_TIME) return UpdateTableIdList();
        // Arriving pages are appended, so an outdated list must be emptied first or its listings
        // would appear twice.
        found->second._exchangeItemInfoList.clear();
    }
    // Remembered apart from nowItemSubType, which can change before the last page comes.
    _askedSubType = nowItemSubType;
    Network::Request(PacketHelper::C2S_Item_Exchange_ListInfo_Send, nowItemSubType);
}

// Sorts by template, then the higher attribute enchant, then the lower price per item: 10 items
// for 900 come before 1 item for 100, as 90 is less than 100. It must stay a strict order, since
// the sort depends on it.
bool ItemExchangeSearchUI::ListingOrder(const ExchangeItemInfo& x, const ExchangeItemInfo& y) {
    if (x._tableID != y._tableID) return x._tableID < y._tableID;
    if (x._attributeEnchant != y._attributeEnchant) return x._attributeEnchant > y._attributeEnchant;
    return PerItem(x) < PerItem(y);
}

void ItemExchangeSearchUI::Recv_S2C_Item_Exchange_ListInfo(const std::vector<ExchangeItemInfo>& itemList,
                                                           bool isLastList) {
    // Pages belong to the sub type that was asked for, whatever has been chosen since.
    const int subType = _askedSubType >= 0 ? _askedSubType : nowItemSubType;
    // The first page of a sub type creates its entry here, and later pages add to it.
    ExchangeItemInfoList& entry = _subTypeItemList[subType];
    // Renewed with each page. It serves both as the age of the cache and as the start time handed
    // to the listing rows.
    entry.updateTime = Time::RealNow();
    for (const ExchangeItemInfo& listing : itemList) {
        // A listing whose template is unknown cannot be shown or bought here.
        if (ItemTable::GetProperty(listing._tableID)) entry._exchangeItemInfoList.push_back(listing);
    }
    // Earlier pages are only stored; sorting and showing wait until the list is whole.
    if (!isLastList) return;
    // The later steps group in the order of first members and keep the order within a group, so
    // this one sort settles the order on every level. Ties stay as the server sent them.
    std::stable_sort(entry._exchangeItemInfoList.begin(), entry._exchangeItemInfoList.end(), ListingOrder);
    _askedSubType = -1;
    // A list that is no longer wanted, or that comes after the window was closed, stays in the
    // cache without touching the screen.
    if (subType == nowItemSubType && IsActive()) UpdateTableIdList();
}

// One row stands for a whole group. selectType decides what choosing it opens: the single
// listings, or first the enchant levels.
void ItemExchangeSearchUI::AddGroupRow(const std::vector<ExchangeItemInfo>& list, int selectType) {
    ItemExchangeSlotUI& row = _slotList.Add();
    row.onSelect = [this](ItemExchangeSlotUI& group) {
        // A copy: the rows are rebuilt from it.
        const std::vector<ExchangeItemInfo> listings = group.List();
        group.SelectTypeIsListing() ? UpdateSlotList(listings) : UpdateEnchantList(listings);
    };
    row.SetSlot(list, ScrollView_ItemExchangeSlot, selectType);
}

// The first step of the list. Without a name search it shows a row for each family; with one it
// skips ahead to the item that was named.
void ItemExchangeSearchUI::UpdateTableIdList() {
    ShowHeaders(false);
    ClearRows();
    _slotList.Bind(Res_ItemExchangeSlotB, Table_ItemExchangeSlot->Object());
    // A name search is used up by the list it asked for, even one that cannot be shown, so that it never turns the
    // next category into a search for that name.
    const int32_t searched = std::exchange(searchTableID, 0);
    const ItemExchangeSubTabTableData* subTab =
        ItemExchangeSubTabTable::GetItemSubTypeData(static_cast<ItemSubTypeEnum>(nowItemSubType));
    if (!subTab) {
        SL_Empty->SetActive(true);
        return;
    }
    const auto found = _subTypeItemList.find(nowItemSubType);
    // A named empty list lets the reference below bind to either side. A temporary in its place
    // would make the expression copy the cached list.
    static const std::vector<ExchangeItemInfo> kNone;
    const std::vector<ExchangeItemInfo>& listings =
        found == _subTypeItemList.end() ? kNone : found->second._exchangeItemInfoList;
    std::vector<int> keys;
    const int32_t group = subTab->GroupID;
    const auto families = GroupBy(
        listings, [group](const ExchangeItemInfo& x) { return FamilyKey(x._tableID, group); }, &keys);
    if (searched <= 0) {
        // Only equipment has the step with enchant levels; other items go straight to their
        // listings.
        const int selectType =
            group > kLastEquipmentGroup ? ItemExchangeSlotUI::kSelectListing : ItemExchangeSlotUI::kSelectEnchant;
        for (const auto& family : families) AddGroupRow(family, selectType);
        if (families.empty()) Toast("Msg_NotRegistItemExchangeItemName");
        SL_Empty->SetActive(families.empty());
    } else {
        const ItemTableData* data = ItemTable::GetProperty(searched);
        const bool isEquipment = data && data->IsEquipment();
        // A search for equipment finds the whole family: 120305 looks for the key 1203 and so
        // offers its other enchant levels too.
        const int key = isEquipment ? EnchantFamily(searched) : searched;
        const auto at = std::find(keys.begin(), keys.end(), key);
        // An unknown template and a template with no listings end the same way, with a message and
        // the empty text.
        if (!data || at == keys.end()) {
            Toast("Msg_NotRegistItemExchangeItemName");
            SL_Empty->SetActive(true);
        } else {
            SL_Empty->SetActive(false);
            const std::vector<ExchangeItemInfo>& family = families[static_cast<size_t>(at - keys.begin())];
            if (isEquipment) {
                UpdateEnchantList(family);
            } else {
                // A group keyed by family can hold other templates; the search shows the one that was named.
                std::vector<ExchangeItemInfo> named;
                for (const ExchangeItemInfo& x : family) {
                    if (x._tableID == searched) named.push_back(x);
                }
                UpdateSlotList(named.empty() ? family : named);
            }
            // The list methods called above have already set the direction and asked for a new
            // layout.
            return;
        }
    }
    Table_ItemExchangeSlot->SetDirection(TableLayout::Direction::kDown);
    _isReposition_SlotList = true;
}

// The middle step for equipment: one row for each enchant level found in the family. The levels
// come from the item table, not from the id's last digits.
void ItemExchangeSearchUI::UpdateEnchantList(const std::vector<ExchangeItemInfo>& list) {
    ShowHeaders(false);
    ClearRows();
    _slotList.Bind(Res_ItemExchangeSlotB, Table_ItemExchangeSlot->Object());
    const auto levels = GroupBy(list, [](const ExchangeItemInfo& x) {
        const ItemTableData* data = ItemTable::GetProperty(x._tableID);
        return data ? data->Enchant : 0;
    });
    for (const auto& level : levels) AddGroupRow(level, ItemExchangeSlotUI::kSelectListing);
    Table_ItemExchangeSlot->SetDirection(TableLayout::Direction::kDown);
    _isReposition_SlotList = true;
}

// The last step, where each row is a single listing with a buy action. It uses the other row
// template, so the old rows are cleared before the binding changes.
void ItemExchangeSearchUI::UpdateSlotList(const std::vector<ExchangeItemInfo>& list) {
    ShowHeaders(true);
    ClearRows();
    _slotList.Bind(Res_ItemExchangeSlotA, Table_ItemExchangeSlot->Object());
    const auto found = _subTypeItemList.find(nowItemSubType);
    // The rows count from the moment the list came, not from when they are shown, so a list taken
    // from the cache keeps its true age.
    const double startTime = found == _subTypeItemList.end() ? Time::RealNow() : found->second.updateTime;
    for (const ExchangeItemInfo& listing : list) {
        ItemExchangeSlotUI& row = _slotList.Add();
        row.onBuy = [this](ItemExchangeSlotUI& shown) { Buy(shown); };
        row.SetSlot(listing, ScrollView_ItemExchangeSlot, startTime);
    }
    // Rows are added in the same order either way; sorting by cost only turns the direction in
    // which the table lays them out.
    Table_ItemExchangeSlot->SetDirection(costDeSort ? TableLayout::Direction::kUp : TableLayout::Direction::kDown);
    _isReposition_SlotList = true;
}

// Buying takes two answers: the last price comes first and opens the confirmation, and only a yes
// there sends the purchase.
void ItemExchangeSearchUI::Buy(ItemExchangeSlotUI& row) {
    if (!row.HasInfo()) return;
    // A copy, because the row can be gone by the time the price arrives or the player confirms.
    const ExchangeItemInfo listing = row.Info();
    // Saves a request that could not succeed. A balance equal to the price is enough.
    if (MyCharacterInfo::Instance->GetRubyCount() < listing._price) return Toast("Label_NotEnoughRuby");
    Network::Request(PacketHelper::C2S_Item_Exchange_LastPrice_Send, listing._tableID);
    // There is one slot for this action, so a later click on another listing replaces it.
    ItemExchangeUI::Instance->_actionRecvLastPrice = [item = row.Item(), listing](int32_t lastPrice) {
        PopupMessageLarge::Instance->ShowItemExchangePopup(
            GetText("PopUp_Title_TradeCheck"), item, GetText("Label_BuyQuestion"),
            {.paymentTID = kRubyTID, .quantity = listing._itemCount, .price = listing._price, .lastPrice = lastPrice},
            [uid = listing._uid] { Network::Request(PacketHelper::C2S_Item_Exchange_Buy_Send, uid); });
    };
}

void ItemExchangeSearchUI::Recv_S2C_Item_Exchange_Buy(int16_t result, int64_t exchangeUID) {
    if (result == 0) {
        bool isRowFound = false;
        _slotList.RemoveIf([&](const ItemExchangeSlotUI& row) {
            // Once a row has been found the rest are kept, so at most one row goes. Rows without
            // listing info, such as groups, are never matched.
            if (isRowFound || !row.HasInfo() || row.Info()._uid != exchangeUID) return false;
            return isRowFound = true;
        });
        _isReposition_SlotList = true;
        // The listing must leave the cache too, or it would come back when the same list is shown
        // again within UPDATE_TIME. The search stops at the first match, so erasing does not
        // disturb the loop.
        for (auto& [subType, entry] : _subTypeItemList) {
            auto& list = entry._exchangeItemInfoList;
            const auto at = std::find_if(list.begin(), list.end(),
                                         [&](const ExchangeItemInfo& x) { return x._uid == exchangeUID; });
            if (at != list.end()) {
                list.erase(at);
                break;
            }
        }
        if (AttributionManager::Instance) AttributionManager::Instance->Event_ExchangeBuy();
    }
    // Shown for failures as well; those leave the rows and the cache as they were.
    ToastResult(kBuyResults, result);
}

// Turns the table's direction and the arrow together; the rows themselves are not sorted again.
void ItemExchangeSearchUI::OnClickCostSort() {
    costDeSort = !costDeSort;
    Table_ItemExchangeSlot->SetDirection(costDeSort ? TableLayout::Direction::kUp : TableLayout::Direction::kDown);
    Sprite_CostArrow->Object().SetLocalEuler({costDeSort ? 180.0f : 0.0f, 0, 0});
    _isReposition_SlotList = true;
}

void ItemExchangeSearchUI::OnSearchNameSubmit() {
    // While the list of names is open, submitting again neither restarts it nor changes the
    // keyword label.
    if (!ui_ItemNameSearchList->IsActive()) {
        const std::string text = Input_SearchItemName->Text();
        Label_Keyward->SetText(text);
        ui_ItemNameSearchList->Show(text);
    }
    CloseSubTabs();
}

void ItemExchangeSearchUI::SearchFromName(int32_t itemTableID_Start, ItemSubTypeEnum subType) {
    nowItemSubType = static_cast<int>(subType);
    // Must be set before the request: a fresh cached list is shown during that very call, and
    // UpdateTableIdList uses the id up there.
    searchTableID = itemTableID_Start;
    Send_Exchange_ListInfo();
    Input_SearchItemName->SetText("");
    if (const ItemTableData* data = ItemTable::GetProperty(itemTableID_Start)) Label_Keyward->SetText(data->Name);
}

// Changes made in a frame only raise the flag, so several of them cost one layout. The order is
// fixed: place the rows, reset the scroll, then work out which rows are in view.
void ItemExchangeSearchUI::OnLateUpdate() {
    if (_isReposition_SlotList) {
        _isReposition_SlotList = false;
        Table_ItemExchangeSlot->Reposition();
        ScrollView_ItemExchangeSlot->ResetPosition();
        _inView.Follow(*ScrollView_ItemExchangeSlot, _slotList, true);
    } else if (ScrollView_ItemExchangeSlot->Offset() != _followedOffset) {
        _inView.Follow(*ScrollView_ItemExchangeSlot, _slotList, false);
    }
    // Read after the reset above, so that the jump back to the start does not count as scrolling
    // in the next frame.
    _followedOffset = ScrollView_ItemExchangeSlot->Offset();
}

}  // namespace vosk
