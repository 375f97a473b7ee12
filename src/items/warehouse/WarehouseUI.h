#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shell/WindowUI.h"
#include "wire/WarehouseInOutItemInfo.h"

namespace vosk {

class BagShelf;
class Basket;
class CostView;
class ItemDetailSmall;
class ItemShelf;
class ItemSlotUI;
class KeypadPublic;
class Label;
class WarehouseAutoKeepUI;

/// Moves items between the bag and the warehouse. The server checks room, weight and gold; the client does not.
class WarehouseUI : public WindowUI {
    VOSK_COMPONENT(WarehouseUI, WindowUI)

public:
    enum WarehouseMode { kMode_In, kMode_Out };
    static constexpr int kMaxWarehouseItem = 200;

    static inline Ref<WarehouseUI> Instance;

    using WindowUI::Show;
    void OnCreate() override;
    void Hide() override;
    /// Opens the window with these contents, or starts it afresh.
    void Show(int16_t warehouseSize, const std::vector<ItemInfo>& itemList);
    void UpdateInvenCount();

    /// Queues one of the slot's item, or takes it out of the queue. An item of the other side starts a new queue.
    void OnClick_ItemInvenSlot(ItemSlotUI& slot, bool isWarehouseItem);
    /// Whether this very object is queued.
    bool FindWareHouseSlotByuid(const ItemPtr& item) const;
    void ShowItemDetailInfo(const ItemPtr& item);

private:
    void SetMode(WarehouseMode mode);
    void Queue(const ItemPtr& item, int64_t count);
    void OnBasketChanged();
    int64_t Fee() const;
    std::vector<WarehouseInOutItemInfo> QueuedLines() const;
    void UpdateWarehouseCount();
    void OfferExpansion(bool isRepeat);
    void RequestContents();

    void OnCloseButtonClick() { Hide(); }
    void BuyItemPlus10();
    void BuyItemPlus100();
    void BuyItemPlus1000();
    void OnClickKeyPad();
    void OnClick_Btn_InOut();
    void OnClick_WarehouseExpand() { OfferExpansion(false); }
    void OnClick_AutoIn();
    void SettingModeActive(bool active);
    void OnAutoKeepReset();

    void Recv_S2C_Warehouse_ItemIn(int16_t result, const std::vector<WarehouseInOutItemInfo>&);
    void Recv_S2C_Warehouse_ItemOut(int16_t result);
    void Recv_S2C_Warehouse_Expand(int16_t result, int16_t warehouseSize, int64_t rubyCount);

    WarehouseMode _warehouseModeInOut = kMode_In;
    int16_t _warehouseSize = 0;
    size_t _storedCount = 0;

    Ref<BagShelf> _bag;
    Ref<ItemShelf> Obj_WarehouseInven;
    Ref<WarehouseAutoKeepUI> Obj_WarehouseInvenSetting;
    Ref<Basket> _inOutItemSlots;
    Ref<CostView> Label_TotalPrice;
    Ref<Label> Label_WarehouseMode, Label_Btn_Warehouse_InOut, SL_AfterWeight;
    Ref<KeypadPublic> _keyPadUI;
    Ref<ItemDetailSmall> _itemDetailSmall;
};

}  // namespace vosk
