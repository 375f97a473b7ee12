/*
 * Lists the experience and items lost in deaths and buys them back. Each list from the server is
 * cached, drives the red dots and, if its tab is open, becomes rows. Ticking a row rebuilds the
 * selection and its totals; the restore button checks them, asks the player, then sends one
 * request per row at a fixed pace. Replies name no entry, so they are matched to requests in the
 * order sent. One routine counts the rows down on a shared clock of seconds, and takes out those
 * whose time is over.
 */
#include "quests/restore/ExpRestoreUI.h"

#include <cmath>

#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/Currencies.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/restore/RestoreUI.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kRestoreExpResults[] = {
    {kDeath_Penalty_RestoreExp_Result_Success, "kDeath_Penalty_RestoreExp_Result_Success"},
    {kDeath_Penalty_RestoreExp_NotFound, "kDeath_Penalty_RestoreExp_NotFound"},
    {kDeath_Penalty_RestoreExp_TimeOver, "kDeath_Penalty_RestoreExp_TimeOver"},
    {kDeath_Penalty_RestoreExp_FreeCountZero, "kDeath_Penalty_RestoreExp_FreeCountZero"},
    {kDeath_Penalty_RestoreExp_NotEnoughGold, "kDeath_Penalty_RestoreExp_NotEnoughGold"},
    {kDeath_Penalty_RestoreExp_NotEnoughRuby, "kDeath_Penalty_RestoreExp_NotEnoughRuby"},
    {kDeath_Penalty_RestoreExp_InvalidAccess, "InvalidAccess"},
};

constexpr ResultText kRestoreItemResults[] = {
    {kDeath_Penalty_RestoreItem_Result_Success, "kDeath_Penalty_RestoreItem_Result_Success"},
    {kDeath_Penalty_RestoreItem_Result_NotFound, "kDeath_Penalty_RestoreItem_Result_NotFound"},
    {kDeath_Penalty_RestoreItem_Result_TimeOver, "kDeath_Penalty_RestoreItem_Result_TimeOver"},
    {kDeath_Penalty_RestoreItem_Result_InventoryFull, "kDeath_Penalty_RestoreItem_Result_InventoryFull"},
    {kDeath_Penalty_RestoreItem_Result_NotEnoughGold, "kDeath_Penalty_RestoreItem_Result_NotEnoughGold"},
    {kDeath_Penalty_RestoreItem_Result_NotEnoughRuby, "kDeath_Penalty_RestoreItem_Result_NotEnoughRuby"},
    {kDeath_Penalty_RestoreItem_Result_InvalidAccess, "InvalidAccess"},
};

constexpr double kRefreshLockSeconds = 3;
constexpr double kRestorePace = 0.2;

// A percentage: at 70, gold brings back 70 of every 100 lost experience.
int32_t GoldRecoveryRate() { return GlobalTable::Note("DeathPenalty_Exp_RecoveryRate_Purcell"); }

// Grades run from 1 to 6 and end the key, as in DeathPenalty_ItemRestorePrice_Dia_3. Anything else
// costs 0, which covers the 0 that Grade() gives for an item without a row.
int32_t ItemPrice(std::string_view currency, int32_t grade) {
    if (grade < 1 || grade > 6) return 0;
    return GlobalTable::Note(fmt::format("DeathPenalty_ItemRestorePrice_{}_{}", currency, grade));
}

int32_t CurrencyOf(DeathRestoreType type) { return type == kDeathRecoveryType_Gold ? kGoldTID : kRubyTID; }

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A row

void ItemRestoreSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_ItemIcon, Obj_ExpIcon, _itemSlot, Label_ItemName, Label_DeleteTime, _priceView, ToggleSlot);
    VOSK_METHODS(OnChangeToggle);
}

void ItemRestoreSlotUI::SetSlot(DeathRestoreType type, const DeathPenaltyExpInfo& info, ScrollView* scrollView) {
    _slotType = ExpRestoreUI::EXP_RESTORE;
    // A row holds one kind of entry at a time, so the other kind is reset.
    _infoItem = {};
    Obj_ItemIcon->SetActive(false);
    Obj_ExpIcon->SetActive(true);
    _infoExp = info;
    // deleteTime is the time left when the list arrives, turned here into a point on the panel's
    // clock. With 90 seconds left at clock 0 the deadline is 90, and at clock 30 DeleteTime gives
    // 60.
    _deadline = ExpRestoreUI::Instance->Elapsed() + info.deleteTime;
    // The price follows the level at which the character died, not the present one. It must be
    // looked up before SetPriceTypeExp, which reads it.
    _levelData = LevelTable::GetProperty(info.deadLevel);
    SetPriceTypeExp(type);
}

void ItemRestoreSlotUI::SetSlot(DeathRestoreType type, const DeathPenaltyItemInfo& info, ScrollView* scrollView) {
    _slotType = ExpRestoreUI::ITEM_RESTORE;
    _infoExp = {};
    Obj_ItemIcon->SetActive(true);
    Obj_ExpIcon->SetActive(false);
    _infoItem = info;
    _deadline = ExpRestoreUI::Instance->Elapsed() + info.deleteTime;
    // The options stay with the server: the row shows the item as its template and attribute make it.
    const ItemInfo shown{._uid = -1,
                         ._tableID = info.itemTableID,
                         ._itemCount = 1,
                         ._equipSlot = kEquipSlot_None,
                         ._attributeType = info.attributeType,
                         ._attributeEnchant = info.attributeEnchant};
    // The item object is created for the first entry and afterwards only given new contents.
    if (!_item) _item = ClientItemInfo::Create(shown);
    _item->SetIteminfo(shown);
    _itemSlot->SetSlotInfo(_item, scrollView);
    SetPriceTypeItem(type);
}

void ItemRestoreSlotUI::SetPriceTypeExp(DeathRestoreType type) {
    const bool isGold = type == kDeathRecoveryType_Gold;
    _price = !_levelData ? 0 : isGold ? _levelData->ExpRestore_Purcell : _levelData->ExpRestore_Dia;
    // Ruby shows the full loss, gold the recoverable share rounded to a whole number: 1,005
    // experience at a rate of 70 is 703.5, shown as 704.
    const double shown = isGold ? std::round(static_cast<double>(_infoExp.exp) * GoldRecoveryRate() / 100.0)
                                : static_cast<double>(_infoExp.exp);
    Label_ItemName->SetText(FormatAmount(static_cast<int64_t>(shown)));
    _priceView->Show(CurrencyOf(type), _price);
    UpdateDeleteTime();
}

void ItemRestoreSlotUI::SetPriceTypeItem(DeathRestoreType type) {
    Label_ItemName->SetText(_item ? _item->GetName(false) : std::string());
    _price = type == kDeathRecoveryType_Gold ? GetItemRestorePirce_Gold(Grade()) : GetItemRestorePirce_Ruby(Grade());
    _priceView->Show(CurrencyOf(type), _price);
    UpdateDeleteTime();
}

int32_t ItemRestoreSlotUI::Grade() const {
    const ItemTableData* row = ItemTable::GetProperty(_infoItem.itemTableID);
    return row ? row->Grade : 0;
}

void ItemRestoreSlotUI::UpdateDeleteTime() {
    Label_DeleteTime->SetText(SystemUtil::TimeString(static_cast<double>(DeleteTime())));
}

int32_t ItemRestoreSlotUI::DeleteTime() const {
    const int64_t left = _deadline - ExpRestoreUI::Instance->Elapsed();
    // Held at 0 once the deadline has passed, so the text never counts below zero and CountDown
    // sees the row as over.
    return static_cast<int32_t>(std::max<int64_t>(left, 0));
}

bool ItemRestoreSlotUI::IsTicked() const { return ToggleSlot->Value(); }

// This must not raise OnChangeToggle: UpdateSlotList would then rebuild _selectedSlotList while
// ResetSelectedList is still walking it.
void ItemRestoreSlotUI::Untick() { ToggleSlot->ResetSilently(); }

// The totals are computed anew from every ticked row, so nothing has to be added or taken off per
// tick.
void ItemRestoreSlotUI::OnChangeToggle() { ExpRestoreUI::Instance->UpdateSlotList(); }

// ---------------------------------------------------------------------------------------------------------------
// The panel

void ExpRestoreUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_RestoreExp, SL_Tip, Label_FreeCount, _totalCost, Button_Reflesh, Obj_RestoreCost, Obj_RestoreFree,
                Table_SlotList, ScrollVIew_SlotList, Res_ExpRestoreSlot);
    VOSK_METHODS(OnClick_Btn_Restore, OnClick_Btn_Reflesh, OnClick_Btn_ChangePaymentType);
}

void ExpRestoreUI::OnCreate() {
    Instance = this;
    _slotList.Bind(Res_ExpRestoreSlot, Table_SlotList->Object());
    SL_Tip->SetActive(false);
    _totalCost->Show(kRubyTID, 0);
}

void ExpRestoreUI::AddPacket() {
    VOSK_HANDLE(S2C_Death_Penalty_ExpList);
    VOSK_HANDLE(S2C_Death_Penalty_RestoreExp);
    VOSK_HANDLE(S2C_Death_Penalty_ItemList);
    VOSK_HANDLE(S2C_Death_Penalty_RestoreItem);
}

void ExpRestoreUI::SendPacket() {
    Send_C2S_Death_Penalty_ExpList(true);
    Send_C2S_Death_Penalty_ItemList(true);
}

// isWait chooses Network::Request over Network::Send. The panel's own calls pass true, the death
// screen false.
void ExpRestoreUI::Send_C2S_Death_Penalty_ExpList(bool isWait) {
    if (isWait) return Network::Request(PacketHelper::C2S_Death_Penalty_ExpList_Send);
    Network::Send(PacketHelper::C2S_Death_Penalty_ExpList_Send);
}

void ExpRestoreUI::Send_C2S_Death_Penalty_ItemList(bool isWait) {
    if (isWait) return Network::Request(PacketHelper::C2S_Death_Penalty_ItemList_Send);
    Network::Send(PacketHelper::C2S_Death_Penalty_ItemList_Send);
}

void ExpRestoreUI::OnDisable() {
    // Hiding the window stops the sequence, the refresh lock and the rows' countdown.
    StopAllRoutines();
    _currentSelectSlot = nullptr;
}

// Ends a running restore sequence, leaving its remaining entries unsent. The queues of awaited
// replies are kept on purpose, because requests already sent will still be answered.
void ExpRestoreUI::StopSteps() {
    // The rows' countdown runs on: it stops only when the window hides.
    StopRoutine("StartRestore");
    StopRoutine("RefreshLock");
    _currentSelectSlot = nullptr;
}

void ExpRestoreUI::StartCountDown() {
    StopRoutine("CountDown");
    _due = {};
    // Every row is due at once, so the first pass of CountDown writes its text and works out its
    // next turn.
    for (const Ref<ItemRestoreSlotUI>& row : _slotList) ScheduleRow(*row, 0);
    if (!_slotList.empty()) StartRoutine(CountDown(), "CountDown");
}

void ExpRestoreUI::ScheduleRow(ItemRestoreSlotUI& row, int64_t after) {
    // The time left reads in days and hours, hours and minutes, or seconds: the text changes only when its last unit
    // does, so a row is looked at again only then.
    _due.push({_elapsed + after, ++_dueOrder, Ref<ItemRestoreSlotUI>(&row)});
}

int64_t ExpRestoreUI::NextChange(int64_t left) {
    // The unit is the smallest one displayed: an hour from one day up, a minute from one hour up,
    // otherwise a second. With 7,325 seconds left (2 h 2 min 5 s) the result is 5 + 1 = 6, and 6
    // seconds later 7,319 are left, the first moment that reads 2 h 1 min.
    const int64_t unit = left >= 86'400 ? 3'600 : left >= 3'600 ? 60 : 1;
    return left % unit + 1;
}

Routine ExpRestoreUI::CountDown() {
    // One routine for every row, which looks only at the rows whose text changes: a frame costs nothing, and a
    // second a few rows.
    for (;;) {
        std::vector<ItemRestoreSlotUI*> over;
        while (!_due.empty() && _due.top().at <= _elapsed) {
            ItemRestoreSlotUI* row = _due.top().row.Get();
            _due.pop();
            // The row was removed while its turn was still queued; removal doesn't search the
            // queue, so such entries are dropped here.
            if (!row) continue;
            row->UpdateDeleteTime();
            const int64_t left = row->DeleteTime();
            // A row whose entry uid is 0 stands for no entry and goes as well. Rows are gathered
            // first and removed after the queue has been read up to the present second.
            if (left <= 0 || row->EntryUID() == 0) {
                over.push_back(row);
            } else {
                ScheduleRow(*row, NextChange(left));
            }
        }
        for (ItemRestoreSlotUI* row : over) RemoveSlot(*row);
        // Ends by itself with the last row; the next list starts it again through StartCountDown.
        if (_slotList.empty()) co_return;
        co_await Seconds(1);
        // The clock advances only here and returns to 0 in ClearRows. Deadlines and queue times
        // both count on it, so it must not be changed while rows exist.
        ++_elapsed;
    }
}

int32_t ExpRestoreUI::PaymentTID() const { return CurrencyOf(_paymentType); }

void ExpRestoreUI::ClearRows() {
    // Comes first because it unticks rows through the pointers in _selectedSlotList, which need
    // the rows that Clear takes away below.
    ResetSelectedList();
    _currentSelectSlot = nullptr;
    StopRoutine("CountDown");
    _due = {};
    // New rows take their deadlines from this clock, so it has to be reset before any SetSlot of
    // the next list.
    _elapsed = 0;
    _slotList.Clear();
}

void ExpRestoreUI::ResetSelectedList() {
    for (ItemRestoreSlotUI* row : _selectedSlotList) row->Untick();
    _totalPrice = 0;
    _totalExp = 0;
    _totalRate = 0;
    _totalCost->Show(PaymentTID(), _totalPrice);
    _selectedSlotList.clear();
}

void ExpRestoreUI::Show(RestoreTab type) {
    // Rows of the last tab go at once; the new tab stays empty until its list arrives.
    ClearRows();
    TabType = type;
    // The payment type isn't remembered between openings: it starts at ruby, and the total is
    // shown to match.
    _paymentType = kDeathRecoveryType_Ruby;
    _totalCost->Show(kRubyTID, 0);
    SL_Tip->SetActive(false);
    if (type == ITEM_RESTORE) {
        Send_C2S_Death_Penalty_ItemList(true);
        SL_RestoreExp->SetText(GetText("SL_RestoreItem"));
    } else {
        Send_C2S_Death_Penalty_ExpList(true);
        SL_RestoreExp->SetText(GetText("SL_RestoreExp"));
    }
    StopSteps();
    // Stopping RefreshLock midway, here or when the window hides, would leave the button disabled,
    // since the line that enables it again never runs.
    SystemUtil::SetButtonEnable(Button_Reflesh, true);
    // Uses the free count of the last reply; the list handler calls this again with the new one.
    ShowFreeLine();
}

void ExpRestoreUI::Relayout() {
    Table_SlotList->Reposition();
    ScrollVIew_SlotList->ResetPosition();
}

void ExpRestoreUI::ShowEmptyTip() {
    SL_Tip->SetActive(_slotList.empty());
    if (_slotList.empty()) {
        SL_Tip->SetText(GetText(TabType == ITEM_RESTORE ? "SL_RestoreItemEmpty" : "SL_RestoreExpEmpty"));
    }
}

void ExpRestoreUI::ShowFreeLine() {
    // Free restores exist for experience alone, so the item tab shows the cost whatever the count
    // is.
    const bool isFree = TabType == EXP_RESTORE && _freeCount > 0;
    Obj_RestoreCost->SetActive(!isFree);
    Obj_RestoreFree->SetActive(isFree);
    if (isFree) Label_FreeCount->SetText(GetText("DailyExpRestoreFreeCount", _freeCount));
}

void ExpRestoreUI::Recv_S2C_Death_Penalty_ExpList(uint8_t freeCount, const std::vector<DeathPenaltyExpInfo>& expList) {
    _expInfoList = expList;
    _freeCount = freeCount;
    UpdateRedDots(EXP_RESTORE);
    // The cache and the dot are already up to date at this point. Rows are built only when this
    // tab is in view, so a reply that comes after a tab switch can't fill the wrong list.
    if (!IsActiveInHierarchy() || TabType != EXP_RESTORE) return;
    // A new list replaces the rows entirely, so ticks and totals are lost with them.
    ClearRows();
    for (const DeathPenaltyExpInfo& entry : _expInfoList) {
        _slotList.Add().SetSlot(_paymentType, entry, ScrollVIew_SlotList);
    }
    Relayout();
    ShowEmptyTip();
    ShowFreeLine();
    // Last, because it queues the rows that were just added.
    StartCountDown();
}

void ExpRestoreUI::Recv_S2C_Death_Penalty_ItemList(const std::vector<DeathPenaltyItemInfo>& itemList) {
    _itemInfoList = itemList;
    UpdateRedDots(ITEM_RESTORE);
    // As with experience, a list for the tab out of view updates the cache and dot but builds no
    // rows.
    if (!IsActiveInHierarchy() || TabType != ITEM_RESTORE) return;
    ClearRows();
    for (const DeathPenaltyItemInfo& entry : _itemInfoList) {
        _slotList.Add().SetSlot(_paymentType, entry, ScrollVIew_SlotList);
    }
    Relayout();
    ShowEmptyTip();
    ShowFreeLine();
    StartCountDown();
}

void ExpRestoreUI::UpdateRedDots(RestoreTab kind) {
    const bool isEmpty = kind == EXP_RESTORE ? _expInfoList.empty() : _itemInfoList.empty();
    const RestoreUI::RestoreUI_RedDot dot =
        kind == EXP_RESTORE ? RestoreUI::kRestoreExp_RedDot : RestoreUI::kRestoreItem_RedDot;
    MainUI* hud = MainUI::Instance;
    // Done before the check for RestoreUI, so the HUD button is kept right even when that window
    // doesn't exist. The button follows both lists together, the dot only the list of its kind.
    if (hud && hud->Btn_Restore) hud->Btn_Restore->SetActive(!IsRestoreListEmpty());
    if (!RestoreUI::Instance) return;
    if (isEmpty) {
        RestoreUI::Instance->HideRedDot(dot);
    } else {
        RestoreUI::Instance->ShowRedDot(dot);
    }
}

int32_t ExpRestoreUI::GetItemRestorePirce_Gold(int32_t grade) { return ItemPrice("Purcell", grade); }

int32_t ExpRestoreUI::GetItemRestorePirce_Ruby(int32_t grade) { return ItemPrice("Dia", grade); }

int64_t ExpRestoreUI::GetCurrentSlotPrice(const ItemRestoreSlotUI& row) const {
    const bool isGold = _paymentType == kDeathRecoveryType_Gold;
    // Items are priced by grade, experience by the level at death. A level without a row costs 0,
    // the same as the row itself shows.
    if (row.Kind() == ITEM_RESTORE) {
        return isGold ? GetItemRestorePirce_Gold(row.Grade()) : GetItemRestorePirce_Ruby(row.Grade());
    }
    const LevelTableData* level = row.LevelData();
    if (!level) return 0;
    return isGold ? level->ExpRestore_Purcell : level->ExpRestore_Dia;
}

int64_t ExpRestoreUI::GetCurrentSlotExp(const ItemRestoreSlotUI& row) const {
    const int64_t exp = row.ExpEntry().exp;
    // Ruby and free restores give back everything. Only gold without free restores left is cut to
    // the recovery rate, and the fraction is dropped: 1,005 at 70 counts as 703.
    if (_paymentType == kDeathRecoveryType_Ruby || _freeCount > 0) return exp;
    return static_cast<int64_t>(static_cast<double>(exp) * GoldRecoveryRate() / 100.0);
}

void ExpRestoreUI::UpdateSlotList() {
    _selectedSlotList.clear();
    for (const Ref<ItemRestoreSlotUI>& row : _slotList) {
        if (row->IsTicked()) _selectedSlotList.push_back(row);
    }
    _totalPrice = 0;
    _totalExp = 0;
    for (const ItemRestoreSlotUI* row : _selectedSlotList) {
        _totalPrice += GetCurrentSlotPrice(*row);
        // Items add no experience, so on their tab the total and the rate stay 0.
        if (TabType == EXP_RESTORE) _totalExp += GetCurrentSlotExp(*row);
    }
    // A level without a row, or with nothing to gain, gives no rate.
    const LevelTableData* level = LevelTable::GetProperty(MyCharacterInfo::Instance->_characterInfo._chrLevel);
    // The gain as a percentage of what the present level needs. For 2,500 out of 20,000 that is
    // 12.5, and nearbyint in its default mode rounds halves to the even number, giving 12.
    _totalRate = level && level->LevelUpExp > 0
                     ? static_cast<int32_t>(std::nearbyint(static_cast<double>(_totalExp) /
                                                           static_cast<double>(level->LevelUpExp) * 100.0))
                     : 0;
    _totalCost->Show(PaymentTID(), _totalPrice);
}

void ExpRestoreUI::OnClick_Btn_ChangePaymentType() {
    _paymentType = _paymentType == kDeathRecoveryType_Ruby ? kDeathRecoveryType_Gold : kDeathRecoveryType_Ruby;
    // Rows keep their ticks; only prices and amounts change. The totals follow afterwards in the
    // new currency.
    for (const Ref<ItemRestoreSlotUI>& row : _slotList) {
        if (TabType == EXP_RESTORE) {
            row->SetPriceTypeExp(_paymentType);
        } else {
            row->SetPriceTypeItem(_paymentType);
        }
    }
    UpdateSlotList();
}

void ExpRestoreUI::OnClick_Btn_Reflesh() {
    if (TabType == ITEM_RESTORE) {
        Send_C2S_Death_Penalty_ItemList(true);
    } else {
        Send_C2S_Death_Penalty_ExpList(true);
    }
    // Also ends an earlier lock, so the one started next runs its full time. A restore sequence
    // still sending is cut off here too.
    StopSteps();
    StartRoutine(RefreshLock(), "RefreshLock");
}

Routine ExpRestoreUI::RefreshLock() {
    SystemUtil::SetButtonEnable(Button_Reflesh, false);
    co_await Seconds(kRefreshLockSeconds);
    SystemUtil::SetButtonEnable(Button_Reflesh, true);
}

void ExpRestoreUI::OnClick_Btn_Restore() {
    if (_selectedSlotList.empty()) {
        return Toast(TabType == ITEM_RESTORE ? "SL_SelectRestoreItem" : "SL_SelectRestoreExp");
    }
    const bool isGold = _paymentType == kDeathRecoveryType_Gold;
    const MyCharacterInfo& me = *MyCharacterInfo::Instance;
    const int64_t balance = isGold ? me.GetGoldCount() : me.GetRubyCount();
    // Captured by value in the confirm callbacks, so the requests use the currency the question
    // was asked in, even if _paymentType changes before the answer.
    const DeathRestoreType paidType = isGold ? kDeathRecoveryType_Gold : kDeathRecoveryType_Ruby;
    const std::string question = GetText("ItemRestoreQuestion_Cost", _totalExp, _totalRate);
    if (TabType == ITEM_RESTORE) {
        if (balance < _totalPrice) {
            return Toast(isGold ? "kDeath_Penalty_RestoreItem_Result_NotEnoughGold"
                                : "kDeath_Penalty_RestoreItem_Result_NotEnoughRuby");
        }
        const auto confirm = [this, paidType] { StartRoutine(StartRestore(paidType), "StartRestore"); };
        // A single item gets the purchase popup with the item itself on display; several get a
        // payment popup with the total.
        if (_selectedSlotList.size() == 1) {
            _currentSelectSlot = _selectedSlotList.front();
            return PopupMessageNormal::Instance->Show({.kind = PopupRequest::kItemBuy,
                                                       .text = GetText("ItemRestoreQuestion_Cost"),
                                                       .item = _currentSelectSlot->Item(),
                                                       .payment = {PaymentTID(), _totalPrice},
                                                       .confirm = confirm});
        }
        return PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                                   .text = question,
                                                   .payment = {PaymentTID(), _totalPrice},
                                                   .confirm = confirm});
    }
    // Free restores take precedence over the chosen currency, and the balance isn't checked for
    // them.
    if (_freeCount > 0) {
        // It is all or nothing: with two free restores and three ticked rows nothing is sent, and
        // no mix of free and paid is offered.
        if (_freeCount < _selectedSlotList.size()) return Toast("kDeath_Penalty_RestoreExp_NotEnoughFree");
        return PopupMessageNormal::Instance->Show(
            {.kind = PopupRequest::kConfirm,
             .text = GetText("ExpRestoreFreeQuestion", _totalExp, _totalRate),
             .confirm = [this] { StartRoutine(StartRestore(kDeathRecoveryType_Free), "StartRestore"); }});
    }
    if (balance < _totalPrice) {
        return Toast(isGold ? "kDeath_Penalty_RestoreExp_NotEnoughGold" : "kDeath_Penalty_RestoreExp_NotEnoughRuby");
    }
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kPayment,
         .text = GetText("ExpRestoreQuestion_Cost", _totalExp, _totalRate),
         .payment = {PaymentTID(), _totalPrice},
         .confirm = [this, paidType] { StartRoutine(StartRestore(paidType), "StartRestore"); }});
}

Routine ExpRestoreUI::StartRestore(DeathRestoreType restoreType) {
    // By entry, since a reply may remove a row before the next is sent; from the last ticked row to the first.
    std::vector<std::pair<RestoreTab, int64_t>> entries;
    for (const ItemRestoreSlotUI* row : _selectedSlotList) entries.emplace_back(row->Kind(), row->EntryUID());
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        ItemRestoreSlotUI* row = FindRow(entry->first, entry->second);
        // The entry may have run out or been restored during the waits between requests.
        if (!row) continue;
        _currentSelectSlot = row;
        const auto type = static_cast<uint8_t>(restoreType);
        if (entry->first == EXP_RESTORE) {
            // Queued before the request goes out, so that a reply finds it. Experience and items
            // have a queue each because their replies are separate messages.
            _waitingExp.push_back(entry->second);
            Network::Request(PacketHelper::C2S_Death_Penalty_RestoreExp_Send, entry->second, type);
        } else {
            _waitingItem.push_back(entry->second);
            Network::Request(PacketHelper::C2S_Death_Penalty_RestoreItem_Send, entry->second, type);
        }
        // Spaces the requests out: five rows are sent 0.2 seconds apart, the last 0.8 seconds
        // after the first.
        co_await Seconds(kRestorePace);
    }
    UpdateSlotList();
}

ItemRestoreSlotUI* ExpRestoreUI::FindRow(RestoreTab kind, int64_t uid) const {
    // The kind is compared along with the uid, so an item entry is never taken for an experience
    // entry with the same number.
    return _slotList.Find([&](const ItemRestoreSlotUI& row) { return row.Kind() == kind && row.EntryUID() == uid; });
}

ItemRestoreSlotUI* ExpRestoreUI::TakeAnswered(RestoreTab kind) {
    std::deque<int64_t>& waiting = kind == EXP_RESTORE ? _waitingExp : _waitingItem;
    if (waiting.empty()) return nullptr;
    const int64_t uid = waiting.front();
    // The uid leaves the queue even if its row is gone or the restore failed; otherwise each later
    // reply would be matched to the request before its own.
    waiting.pop_front();
    return FindRow(kind, uid);
}

void ExpRestoreUI::Recv_S2C_Death_Penalty_RestoreExp(int16_t result, uint8_t freeCount) {
    // Taken from every reply, whether or not the restore succeeded.
    _freeCount = freeCount;
    // Noted before TakeAnswered removes it, since a null row no longer tells which entry was
    // answered. 0 means that no request was waiting.
    const int64_t answered = _waitingExp.empty() ? 0 : _waitingExp.front();
    ItemRestoreSlotUI* row = TakeAnswered(EXP_RESTORE);
    ToastResult(kRestoreExpResults, result);
    if (result == kDeath_Penalty_RestoreExp_Result_Success) {
        if (row) {
            RemoveSlot(*row);
        } else if (answered != 0) {
            // The row has gone already (a tab switch); its entry goes all the same.
            std::erase_if(_expInfoList, [&](const DeathPenaltyExpInfo& e) { return e.uid == answered; });
            UpdateRedDots(EXP_RESTORE);
        }
    }
    if (IsActiveInHierarchy()) ShowFreeLine();
}

void ExpRestoreUI::Recv_S2C_Death_Penalty_RestoreItem(int16_t result) {
    const int64_t answered = _waitingItem.empty() ? 0 : _waitingItem.front();
    ItemRestoreSlotUI* row = TakeAnswered(ITEM_RESTORE);
    ToastResult(kRestoreItemResults, result);
    // After a failure the entry and its row stay, so the player can try again.
    if (result != kDeath_Penalty_RestoreItem_Result_Success) return;
    if (row) return RemoveSlot(*row);
    if (answered == 0) return;
    // Without its row the entry has to be taken out of the cache here, or the red dot would stay
    // lit for it.
    std::erase_if(_itemInfoList, [&](const DeathPenaltyItemInfo& e) { return e.uid == answered; });
    UpdateRedDots(ITEM_RESTORE);
}

void ExpRestoreUI::RemoveSlot(ItemRestoreSlotUI& row) {
    // Copied first: the row can't be asked for them once RemoveIf has taken it out.
    const RestoreTab kind = row.Kind();
    const int64_t uid = row.EntryUID();
    if (kind == EXP_RESTORE) {
        std::erase_if(_expInfoList, [&](const DeathPenaltyExpInfo& e) { return e.uid == uid; });
    } else {
        std::erase_if(_itemInfoList, [&](const DeathPenaltyItemInfo& e) { return e.uid == uid; });
    }
    if (_currentSelectSlot == &row) _currentSelectSlot = nullptr;
    // The pointers to the row are dropped before the row goes, so neither the selection nor the
    // current slot refers to one that is gone.
    std::erase(_selectedSlotList, &row);
    _slotList.RemoveIf([&](const ItemRestoreSlotUI& shown) { return &shown == &row; });
    Relayout();
    // Runs after the removal, so the totals no longer count this row.
    UpdateSlotList();
    ShowEmptyTip();
    // Reads the cached list, from which the entry was erased above, so the dot goes out with the
    // last one.
    UpdateRedDots(kind);
}

}  // namespace vosk
