#pragma once

#include <deque>
#include <queue>

#include "engine/scene/Component.h"
#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "wire/DeathPenaltyExpInfo.h"
#include "wire/DeathPenaltyItemInfo.h"

namespace vosk {

class Button;
class CostView;
class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;
class Toggle;
struct LevelTableData;

/// How a loss is paid for; one byte on the wire.
enum DeathRestoreType : int32_t { kDeathRecoveryType_Free, kDeathRecoveryType_Gold, kDeathRecoveryType_Ruby };

enum Death_Penalty_RestoreExp_Result : int16_t {
    kDeath_Penalty_RestoreExp_Result_Success,
    kDeath_Penalty_RestoreExp_NotFound,
    kDeath_Penalty_RestoreExp_TimeOver,
    kDeath_Penalty_RestoreExp_FreeCountZero,
    kDeath_Penalty_RestoreExp_NotEnoughGold,
    kDeath_Penalty_RestoreExp_NotEnoughRuby,
    kDeath_Penalty_RestoreExp_InvalidAccess,
};

enum Death_Penalty_RestoreItem_Result : int16_t {
    kDeath_Penalty_RestoreItem_Result_Success,
    kDeath_Penalty_RestoreItem_Result_NotFound,
    kDeath_Penalty_RestoreItem_Result_TimeOver,
    kDeath_Penalty_RestoreItem_Result_InventoryFull,
    kDeath_Penalty_RestoreItem_Result_NotEnoughGold,
    kDeath_Penalty_RestoreItem_Result_NotEnoughRuby,
    kDeath_Penalty_RestoreItem_Result_InvalidAccess,
};

class ItemRestoreSlotUI;

/// The experience and the items that deaths took, which the server keeps for a while and sells back. It lives with
/// the restore window, and its lists are kept while the window is closed, for the red dots and the HUD's button.
class ExpRestoreUI : public Component {
    VOSK_COMPONENT(ExpRestoreUI, Component)

public:
    enum RestoreTab : int32_t { EXP_RESTORE, ITEM_RESTORE };

    static inline Ref<ExpRestoreUI> Instance;

    void OnCreate() override;
    void OnDisable() override;

    /// Called once by the window, as it is created.
    void AddPacket();
    /// Asks for both lists; called by the window when it first opens.
    void SendPacket();
    /// Through the wait queue, or at once.
    void Send_C2S_Death_Penalty_ExpList(bool isWait);
    void Send_C2S_Death_Penalty_ItemList(bool isWait);

    void Show(RestoreTab type);
    bool IsRestoreListEmpty() const { return _expInfoList.empty() && _itemInfoList.empty(); }
    void UpdateSlotList();
    /// Removes one row and its entry, and brings the selection, the totals, the tip and the dots up to date.
    void RemoveSlot(ItemRestoreSlotUI& row);

    void OnClick_Btn_Restore();
    void OnClick_Btn_Reflesh();
    void OnClick_Btn_ChangePaymentType();

    static int32_t GetItemRestorePirce_Gold(int32_t grade);
    static int32_t GetItemRestorePirce_Ruby(int32_t grade);
    int64_t GetCurrentSlotPrice(const ItemRestoreSlotUI& row) const;
    int64_t GetCurrentSlotExp(const ItemRestoreSlotUI& row) const;

    RestoreTab TabType = EXP_RESTORE;
    DeathRestoreType PaymentType() const { return _paymentType; }
    uint8_t FreeCount() const { return _freeCount; }
    int64_t TotalPrice() const { return _totalPrice; }
    int64_t TotalExp() const { return _totalExp; }
    int32_t TotalRate() const { return _totalRate; }
    const std::vector<DeathPenaltyExpInfo>& ExpInfoList() const { return _expInfoList; }
    const std::vector<DeathPenaltyItemInfo>& ItemInfoList() const { return _itemInfoList; }
    size_t RowCount() const { return _slotList.size(); }
    size_t SelectedCount() const { return _selectedSlotList.size(); }
    /// Whole seconds since the rows were built, which their times left count from.
    int64_t Elapsed() const { return _elapsed; }

private:
    void Recv_S2C_Death_Penalty_ExpList(uint8_t freeCount, const std::vector<DeathPenaltyExpInfo>& expList);
    void Recv_S2C_Death_Penalty_RestoreExp(int16_t result, uint8_t freeCount);
    void Recv_S2C_Death_Penalty_ItemList(const std::vector<DeathPenaltyItemInfo>& itemList);
    void Recv_S2C_Death_Penalty_RestoreItem(int16_t result);

    void ResetSelectedList();
    void ClearRows();
    void ShowEmptyTip();
    void ShowFreeLine();
    void UpdateRedDots(RestoreTab kind);
    void StopSteps();
    void Relayout();
    Routine RefreshLock();
    void StartCountDown();
    void ScheduleRow(ItemRestoreSlotUI& row, int64_t after);
    static int64_t NextChange(int64_t left);
    Routine CountDown();
    Routine StartRestore(DeathRestoreType restoreType);
    /// The oldest row waiting for a reply of that kind; null when its entry has gone meanwhile.
    ItemRestoreSlotUI* TakeAnswered(RestoreTab kind);
    ItemRestoreSlotUI* FindRow(RestoreTab kind, int64_t uid) const;
    int32_t PaymentTID() const;

    Ref<Label> SL_RestoreExp, SL_Tip, Label_FreeCount;
    Ref<CostView> _totalCost;
    Ref<Button> Button_Reflesh;
    Ref<SceneObject> Obj_RestoreCost, Obj_RestoreFree;
    Ref<TableLayout> Table_SlotList;
    Ref<ScrollView> ScrollVIew_SlotList;
    Ref<ItemRestoreSlotUI> Res_ExpRestoreSlot;

    RowList<ItemRestoreSlotUI> _slotList;
    std::vector<ItemRestoreSlotUI*> _selectedSlotList;
    DeathRestoreType _paymentType = kDeathRecoveryType_Ruby;
    int64_t _totalPrice = 0;
    int64_t _totalExp = 0;
    int32_t _totalRate = 0;
    uint8_t _freeCount = 0;
    ItemRestoreSlotUI* _currentSelectSlot = nullptr;
    std::vector<DeathPenaltyExpInfo> _expInfoList;
    std::vector<DeathPenaltyItemInfo> _itemInfoList;
    /// The entries of the restore requests that wait for their replies, oldest first, by kind.
    std::deque<int64_t> _waitingExp, _waitingItem;
    /// When each row's time-left text next changes, soonest first.
    struct Due {
        int64_t at;
        uint64_t order;
        Ref<ItemRestoreSlotUI> row;
        bool operator>(const Due& other) const { return std::tie(at, order) > std::tie(other.at, other.order); }
    };
    std::priority_queue<Due, std::vector<Due>, std::greater<>> _due;
    uint64_t _dueOrder = 0;
    int64_t _elapsed = 0;
};

/// One entry of either list: what it gives back, its price in the chosen payment and the time left.
class ItemRestoreSlotUI : public Component {
    VOSK_COMPONENT(ItemRestoreSlotUI, Component)

public:
    void SetSlot(DeathRestoreType type, const DeathPenaltyExpInfo& info, ScrollView* scrollView);
    void SetSlot(DeathRestoreType type, const DeathPenaltyItemInfo& info, ScrollView* scrollView);
    void SetPriceTypeExp(DeathRestoreType type);
    void SetPriceTypeItem(DeathRestoreType type);
    void OnChangeToggle();

    bool IsTicked() const;
    void Untick();
    ExpRestoreUI::RestoreTab Kind() const { return _slotType; }
    int64_t EntryUID() const { return _slotType == ExpRestoreUI::EXP_RESTORE ? _infoExp.uid : _infoItem.uid; }
    const DeathPenaltyExpInfo& ExpEntry() const { return _infoExp; }
    const DeathPenaltyItemInfo& ItemEntry() const { return _infoItem; }
    const LevelTableData* LevelData() const { return _levelData; }
    const ItemPtr& Item() const { return _item; }
    int32_t Grade() const;
    int64_t Price() const { return _price; }

    static int32_t GetItemRestorePirce_Gold(int32_t grade) { return ExpRestoreUI::GetItemRestorePirce_Gold(grade); }
    static int32_t GetItemRestorePirce_Ruby(int32_t grade) { return ExpRestoreUI::GetItemRestorePirce_Ruby(grade); }

    /// The seconds left, counted from the moment the row was built.
    int32_t DeleteTime() const;
    void UpdateDeleteTime();

private:
    Ref<SceneObject> Obj_ItemIcon, Obj_ExpIcon;
    Ref<ItemSlotUI> _itemSlot;
    Ref<Label> Label_ItemName, Label_DeleteTime;
    Ref<CostView> _priceView;
    Ref<Toggle> ToggleSlot;

    ExpRestoreUI::RestoreTab _slotType = ExpRestoreUI::EXP_RESTORE;
    DeathPenaltyExpInfo _infoExp;
    DeathPenaltyItemInfo _infoItem;
    const LevelTableData* _levelData = nullptr;
    ItemPtr _item;
    int64_t _price = 0;
    int64_t _deadline = 0;
};

}  // namespace vosk
