/*
 * Runs the warehouse window, where items from the bag shelf and the warehouse shelf are gathered
 * in one basket and moved with one request. The mode gives the direction for the whole basket, so
 * picking an item from the other side switches the mode and empties it. The slot handlers reach
 * the window through WarehouseUI::Instance, and OnBasketChanged works out the captions, weight and
 * fee from the basket. Items are not moved locally: after a successful reply the bag and the
 * warehouse are both requested afresh.
 */
#include "items/warehouse/WarehouseUI.h"

#include "foundation/tables/GlobalTable.h"
#include "foundation/util/SystemUtil.h"
#include "items/counter/Basket.h"
#include "items/counter/ItemShelf.h"
#include "items/data/Currencies.h"
#include "items/detail/ItemDetailSmall.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "items/warehouse/WarehouseAutoKeepUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/keypad/KeypadPublic.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "wire/ItemMessages.h"

namespace vosk {
namespace {

// Success, code 0, is handled before these two tables are consulted. The expansion table has an
// entry for 0 because success is toasted there too.
constexpr ResultText kDepositFailures[] = {{1, "kWarehouse_ItemIn_Result_WarehouseFull"}, {2, "InvalidAccess"}};
constexpr ResultText kWithdrawalFailures[] = {{1, "kWarehouse_ItemOut_Result_InventoryFull"},
                                              {2, "kWarehouse_ItemOut_Result_NotEnoughGold"}};
constexpr ResultText kExpansionResults[] = {{0, "kWarehouse_Expand_Result_Success"},
                                            {1, "kWarehouse_Expand_Result_IsMax"},
                                            {2, "NotEnoughRuby"},
                                            {3, "InvalidAccess"}};

/// Equipment first, by grade, enchant level and kind; then the rest by kind, grade and enchant level.
bool ComesBefore(const ItemPtr& x, const ItemPtr& y) {
    // Ranks compare from left to right and the greater comes first. Equipment of grade 3, {1, 3,
    // ...}, precedes equipment of grade 2, {1, 2, ...}, and both precede other items, which start
    // with 0. The sub type is negated so that lower ones lead. An item without table data gets -1
    // and goes last.
    const auto rank = [](const ItemPtr& item) -> std::array<int64_t, 6> {
        const ItemTableData* data = item->TableData();
        if (!data) return {-1};
        if (data->IsEquipment()) return {1, data->Grade, data->Enchant, -int64_t{data->ItemSubType}, data->ID};
        return {0, data->ItemType, -int64_t{data->ItemSubType}, data->Grade, data->Enchant, data->ID};
    };
    // The comparison must be strict, as sorting requires. Items of equal rank keep the order they
    // came in.
    return rank(x) > rank(y);
}

// Greys a slot that is empty, whose item may not be stored by its table row, or whose item is
// being worn.
void GreyUnlessStorable(ItemSlotUI& slot) {
    const ItemTableData* data = slot.ItemData();
    SystemUtil::SetButtonEnable(slot.itemButton, data && data->Warehouse && !slot._item->IsEquipped());
}

/// Offers to move the item in or out, or to take it back out of the basket.
void FollowWarehouseSelection(ItemSlotUI& slot, bool isStored) {
    WarehouseUI& warehouse = *WarehouseUI::Instance;
    // Must come before FollowSelection, which updates _isOnToggle; afterwards the two would be
    // equal and no change would be seen.
    if (slot._item && slot._isOnToggle != slot.IsToggleSelected()) warehouse.ShowItemDetailInfo(slot._item);
    const auto select = [&] {
        const ItemTableData* data = slot.ItemData();
        // The table's Warehouse flag limits only deposits; something already stored may be taken
        // out without it.
        const bool canMove = data && (isStored || data->Warehouse) && !slot._item->IsEquipped();
        const char* move = isStored ? "Btn_Warehouse_Out" : "Btn_Warehouse_In";
        // The empty key makes OfferAction hide the caption and disable the button.
        slot.OfferAction(!canMove ? "" : warehouse.FindWareHouseSlotByuid(slot._item) ? "Warehouse_Remove" : move);
    };
    slot.FollowSelection(select, [&] {
        // FollowSelection has just withdrawn the action, so an item still in the basket gets its
        // mark back.
        if (slot._item && warehouse.FindWareHouseSlotByuid(slot._item)) slot.ShowCaption("SL_Select");
    });
}

void OnChangeToggle_WarehouseInvenItem(ItemSlotUI& slot) { FollowWarehouseSelection(slot, false); }

void OnChangeToggle_WarehouseItem(ItemSlotUI& slot) { FollowWarehouseSelection(slot, true); }

void OnClick_WarehouseInvenItem(ItemSlotUI& slot) {
    // The tap counts only once FollowWarehouseSelection has recorded the slot as selected.
    if (!slot._isOnToggle) return;
    WarehouseUI::Instance->OnClick_ItemInvenSlot(slot, false);
    slot.EndClick();
}

void OnClick_WarehouseItem(ItemSlotUI& slot) {
    if (!slot._isOnToggle) return;
    WarehouseUI::Instance->OnClick_ItemInvenSlot(slot, true);
    slot.EndClick();
}

// The returned action outlives this call, so both handlers are captured by value.
ItemShelf::SlotAction SetUpWith(ItemSlotUI::Handler change, ItemSlotUI::Handler click) {
    return [=](ItemSlotUI& slot) {
        slot.SetItemSlotUIType(ItemSlotUI::kWareHouse);
        slot.SetDetailAction([](ItemSlotUI& shown) { WarehouseUI::Instance->ShowItemDetailInfo(shown._item); });
        slot.SetToggleChangeEvent(change);
        slot.SetButtonClickEvent(click);
    };
}

}  // namespace

void WarehouseUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_bag, Obj_WarehouseInven, Obj_WarehouseInvenSetting, _inOutItemSlots, Label_TotalPrice,
                Label_WarehouseMode, Label_Btn_Warehouse_InOut, SL_AfterWeight, _keyPadUI, _itemDetailSmall);
    VOSK_METHODS(OnCloseButtonClick, OnBasketChanged, BuyItemPlus10, BuyItemPlus100, BuyItemPlus1000, OnClickKeyPad,
                 OnClick_Btn_InOut, OnClick_WarehouseExpand, OnClick_AutoIn, SettingModeActive, OnAutoKeepReset);
}

void WarehouseUI::OnCreate() {
    SetActive(false);
    _bag->Configure(SetUpWith(&OnChangeToggle_WarehouseInvenItem, &OnClick_WarehouseInvenItem), GreyUnlessStorable);
    Obj_WarehouseInven->Configure(SetUpWith(&OnChangeToggle_WarehouseItem, &OnClick_WarehouseItem), GreyUnlessStorable);
    VOSK_HANDLE(S2C_Warehouse_ItemIn);
    VOSK_HANDLE(S2C_Warehouse_ItemOut);
    VOSK_HANDLE(S2C_Warehouse_Expand);
}

void WarehouseUI::Show(int16_t warehouseSize, const std::vector<ItemInfo>& itemList) {
    // Starts from a closed window, so that selections, the keypad and the details of an earlier
    // opening are not carried over.
    Hide();
    Show();
    SettingModeActive(false);
    Obj_WarehouseInvenSetting->Send_Warehouse_AutoKeep_List();

    std::vector<ItemPtr> stored;
    for (const ItemInfo& record : itemList) {
        // Records beyond kMaxWarehouseItem get no slot, but _storedCount below still counts them.
        if (stored.size() < kMaxWarehouseItem) stored.push_back(ClientItemInfo::Create(record));
    }
    std::stable_sort(stored.begin(), stored.end(), ComesBefore);
    _warehouseSize = warehouseSize;
    _storedCount = itemList.size();
    Obj_WarehouseInven->SetItems(stored);
    Obj_WarehouseInven->Reset();
    UpdateWarehouseCount();
    _bag->UpdateItemList();
    _bag->Reset();
    // Also empties the basket, whose lines could refer to item objects that the refilled shelf no
    // longer holds.
    SetMode(kMode_In);
    BeginFullScreen();
}

void WarehouseUI::Hide() {
    for (const ItemShelf* shelf : {static_cast<ItemShelf*>(_bag), Obj_WarehouseInven.Get()}) {
        for (const Ref<ItemSlotUI>& slot : shelf->Slots()) {
            // Slots outlive the window's closing, so toggles and captions are reset by hand.
            slot->SetToggleValue(false);
            slot->Label_SlotAction->SetActive(false);
        }
    }
    _keyPadUI->Hide();
    _itemDetailSmall->Hide();
    EndFullScreen();
    WindowUI::Hide();
}

void WarehouseUI::UpdateInvenCount() { _bag->UpdateInvenCount(); }

void WarehouseUI::UpdateWarehouseCount() {
    Obj_WarehouseInven->SetCount(static_cast<int64_t>(_storedCount), _warehouseSize);
}

void WarehouseUI::ShowItemDetailInfo(const ItemPtr& item) { _itemDetailSmall->Show(item); }

// Compares the ItemPtr of the lines and not the UID, despite its name. A fresh object for the same
// item is therefore not the same thing to this search.
bool WarehouseUI::FindWareHouseSlotByuid(const ItemPtr& item) const {
    const std::vector<Basket::Line>& lines = _inOutItemSlots->Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const Basket::Line& line) { return line.item == item; });
}

// Sets the direction with its labels and starts an empty basket, since one request cannot mix
// deposits and withdrawals.
void WarehouseUI::SetMode(WarehouseMode mode) {
    _warehouseModeInOut = mode;
    const bool isOut = mode == kMode_Out;
    SL_AfterWeight->SetText(GetText(isOut ? "kWarehouse_Weight" : "kWarehouse_Weight_Input"));
    Label_Btn_Warehouse_InOut->SetText(GetText(isOut ? "Btn_Warehouse_Out" : "Btn_Warehouse_In"));
    Label_WarehouseMode->SetText(GetText(isOut ? "kWarehouse_ItemOut_Title" : "Btn_Warehouse_In"));
    // Comes after the mode is stored, so that a reaction to the emptied basket, such as Fee,
    // already reads the new direction.
    _inOutItemSlots->Clear();
}

// Works as a switch: an item already in the basket is taken out, another goes in with a count of
// 1. The count can be raised afterwards with the plus buttons or the keypad.
void WarehouseUI::OnClick_ItemInvenSlot(ItemSlotUI& slot, bool isWarehouseItem) {
    const ItemPtr item = slot._item;
    if (!item) return;
    const WarehouseMode mode = isWarehouseItem ? kMode_Out : kMode_In;
    // Must precede the search below, because switching the mode empties the basket.
    if (mode != _warehouseModeInOut) SetMode(mode);
    if (const int index = _inOutItemSlots->IndexOf(item->UID()); index >= 0) return _inOutItemSlots->Remove(index);
    Queue(item, 1);
}

// Passes the count to move along with the size of the whole stack. When the basket does not accept
// the line, the player is told that the limit for this direction is reached.
void WarehouseUI::Queue(const ItemPtr& item, int64_t count) {
    if (_inOutItemSlots->Add({item, item->UID(), count, item->Count()})) return;
    Toast(_warehouseModeInOut == kMode_Out ? "kWarehouseOutItemMax" : "kWarehouseInItemMax");
}

void WarehouseUI::OnBasketChanged() {
    const int64_t moved = _inOutItemSlots->Weight();
    // A withdrawal adds to the carried weight and a deposit lowers it: with 500 carried and 30 in
    // the basket, the result is 530 or 470.
    _inOutItemSlots->ShowWeightAfter(ItemInven::Instance->GetTotalWeight() +
                                     (_warehouseModeInOut == kMode_Out ? moved : -moved));
    Label_TotalPrice->Show(kGoldTID, Fee());

    // A slot's caption says whether its item is queued, or for the selected one what the next tap does.
    for (const ItemShelf* shelf : {static_cast<ItemShelf*>(_bag), Obj_WarehouseInven.Get()}) {
        const char* offer = shelf == _bag ? "Btn_Warehouse_In" : "Btn_Warehouse_Out";
        for (const Ref<ItemSlotUI>& slot : shelf->Slots()) {
            const bool isQueued = FindWareHouseSlotByuid(slot->_item);
            // The button state tells whether OfferAction found something to offer, so a selected
            // slot that cannot be moved does not count.
            const bool isOffered = slot->IsToggleSelected() && slot->itemButton->IsEnabled();
            slot->Label_SlotAction->SetActive(isQueued || isOffered);
            // A queued slot that is not selected reads SL_Select. A selected one offers removal if
            // it is queued, and otherwise the move for its shelf. If neither holds, the caption is
            // hidden and its text does not matter.
            slot->Label_SlotAction->SetText(GetText(!isOffered ? "SL_Select" : isQueued ? "Warehouse_Remove" : offer));
        }
    }
}

// The fee is per line, not per unit: three lines at a rate of 100 cost 300, whatever their counts.
// Deposits are free.
int64_t WarehouseUI::Fee() const {
    if (_warehouseModeInOut != kMode_Out) return 0;
    return std::ssize(_inOutItemSlots->Lines()) * GlobalTable::Note("WarehouseGetItem_Gold");
}

void WarehouseUI::BuyItemPlus10() { _inOutItemSlots->AddToSelected(10); }

void WarehouseUI::BuyItemPlus100() { _inOutItemSlots->AddToSelected(100); }

void WarehouseUI::BuyItemPlus1000() { _inOutItemSlots->AddToSelected(9999); }

void WarehouseUI::OnClickKeyPad() {
    const Basket::Line* line = _inOutItemSlots->Selected();
    if (!line) return;
    const auto confirm = [this](int32_t count) {
        // An entry of zero leaves the line as it was. The count goes to the line selected when the
        // player confirms.
        if (count > 0) _inOutItemSlots->SetSelectedCount(count);
    };
    const auto count = line->item ? std::optional(line->item->Count()) : std::nullopt;
    _keyPadUI->Show(count, confirm, {}, 0, 0);
}

// Queues the bag's stacks of the marked kinds in full. A kind that already has a line in the
// basket is skipped, so pressing again does not add it twice.
void WarehouseUI::OnClick_AutoIn() {
    for (const int32_t tableID : Obj_WarehouseInvenSetting->MarkedTemplates()) {
        const std::vector<Basket::Line>& lines = _inOutItemSlots->Lines();
        const auto isOfKind = [&](const Basket::Line& line) { return line.item->TableID() == tableID; };
        // Tested once per kind and before its slots are walked; inside the inner loop, the first
        // stack queued would shut out the other stacks of that kind.
        if (std::any_of(lines.begin(), lines.end(), isOfKind)) continue;
        for (const Ref<ItemSlotUI>& slot : _bag->Slots()) {
            // An inactive slot is passed over even if it still holds an item.
            if (!slot->IsActive() || !slot->_item || slot->_item->TableID() != tableID) continue;
            // The mode changes only when there is something to queue, so a press that finds
            // nothing leaves a withdrawal basket intact.
            if (_warehouseModeInOut != kMode_In) SetMode(kMode_In);
            Queue(slot->_item, slot->_item->Count());
        }
    }
}

// The stored items and the settings view take turns. Show refreshes the ticks from the marks,
// while closing merely hides the view.
void WarehouseUI::SettingModeActive(bool active) {
    Obj_WarehouseInven->SetActive(!active);
    active ? Obj_WarehouseInvenSetting->Show() : Obj_WarehouseInvenSetting->SetActive(false);
}

// Clears the whole basket, including lines that were queued by hand.
void WarehouseUI::OnAutoKeepReset() { _inOutItemSlots->Clear(); }

std::vector<WarehouseInOutItemInfo> WarehouseUI::QueuedLines() const {
    std::vector<WarehouseInOutItemInfo> records;
    for (const Basket::Line& line : _inOutItemSlots->Lines()) records.push_back({line.id, line.count});
    return records;
}

void WarehouseUI::OnClick_Btn_InOut() {
    if (_inOutItemSlots->Lines().empty()) return;
    // A deposit costs nothing and is sent without asking; a withdrawal first has to be confirmed
    // with its fee.
    if (_warehouseModeInOut == kMode_In)
        return Network::Request(PacketHelper::C2S_Warehouse_ItemIn_Send, QueuedLines());
    // The lines are copied when the popup opens, so the request matches the fee shown even if the
    // basket changes in the meantime.
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kPayment,
         .text = GetText("Warehouse_Item_Out_Question"),
         .payment = {kGoldTID, Fee()},
         .confirm = [lines = QueuedLines()] { Network::Request(PacketHelper::C2S_Warehouse_ItemOut_Send, lines); }});
}

// The flag changes only the wording. The price and the request are the same for a first and a
// repeated expansion.
void WarehouseUI::OfferExpansion(bool isRepeat) {
    const std::string question = GetText(isRepeat ? "Warehouse_Expand_Question_Re" : "Warehouse_Expand_Question",
                                         GlobalTable::Note("WarehouseExpand_Slot"), kMaxWarehouseItem);
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = question,
                                        .payment = {kRubyTID, GlobalTable::Note("WarehouseExpand_Ruby")},
                                        .confirmText = isRepeat ? GetText("Warehouse_Expand_ReBtn") : "",
                                        .confirm = [] { Network::Request(PacketHelper::C2S_Warehouse_Expand_Send); }});
}

// A move changes both sides, so both lists are fetched again.
void WarehouseUI::RequestContents() {
    ItemInven::Instance->Send_C2S_ItemInven();
    Network::Request(PacketHelper::C2S_Warehouse_ItemList_Send);
}

void WarehouseUI::Recv_S2C_Warehouse_ItemIn(int16_t result, const std::vector<WarehouseInOutItemInfo>&) {
    if (result == 0) return RequestContents();
    // After a failure nothing is fetched and the basket is not touched here, so the player can
    // adjust it and try again.
    ToastResult(kDepositFailures, result);
}

void WarehouseUI::Recv_S2C_Warehouse_ItemOut(int16_t result) {
    if (result == 0) return RequestContents();
    ToastResult(kWithdrawalFailures, result);
}

void WarehouseUI::Recv_S2C_Warehouse_Expand(int16_t result, int16_t warehouseSize, int64_t) {
    _warehouseSize = warehouseSize;
    // Toasted before the result is tested, because success has a message of its own.
    ToastResult(kExpansionResults, result);
    if (result != 0) return;
    UpdateWarehouseCount();
    // A success leads straight to the next offer. The chain ends when the player declines or the
    // server answers with another result, such as the maximum size.
    OfferExpansion(true);
}

}  // namespace vosk
