#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Time.h"
#include "items/data/ItemTable.h"
#include "wire/ItemInfo.h"

namespace vosk {

class ClientItemInfo;
class Component;
using ItemPtr = std::shared_ptr<ClientItemInfo>;

/// An owned item. Updates are copied into the same object, so its holders only watch `LastUpdateTime`.
class ClientItemInfo {
public:
    static ItemPtr Create(const ItemInfo& itemInfo);
    /// An item that only shows a template: its UID is -1 and it is not worn.
    static ItemPtr ForDisplay(int32_t tableID, int64_t count = 1);

    void SetIteminfo(const ItemInfo& itemInfo);
    void SetLastUpdateTime() {
        LastUpdateTime = NextChangeStamp();
        WakeSleepers();
    }
    /// At 0 or less the inventory removes the item.
    void SetCount(int64_t count);

    bool IsNew() const { return _isNew; }
    void SetNew();
    void ClearNew(bool isUpdateTime);

    /// With attribute, enchant level and grade colour; empty without a template.
    std::string GetName(bool isEnchant = false) const;
    /// Where items of its kind are worn.
    ItemEquipSlotTypeEnum GetEquipSlot() const;

    /// Disables a component that watches items and the inventory until the next change of either, which enables it
    /// again: a window at rest then costs nothing a frame.
    static void SleepUntilChange(Component& sleeper);
    /// For a component that stays enabled, as one that is touched: skips only its `OnUpdate` until the next change.
    static void PauseUpdateUntilChange(Component& sleeper);
    /// Enables every component that sleeps; the inventory calls it when its change stamp moves.
    static void WakeSleepers() {
        if (HasSleepers()) WakeAll();
    }

    const ItemTableData* TableData() const { return _itemTableData; }
    // These also answer for an item that has been removed.
    int64_t UID() const { return _itemInfo ? _itemInfo->_uid : -1; }
    int32_t TableID() const { return _itemInfo ? _itemInfo->_tableID : 0; }
    int64_t Count() const { return _itemInfo ? _itemInfo->_itemCount : 0; }
    bool IsLocked() const { return _itemInfo && _itemInfo->_isLock; }
    bool IsEquipped() const { return _itemInfo && _itemInfo->_equipSlot >= 0; }
    /// Neither locked nor worn.
    bool IsSpendable() const { return _itemInfo && !IsLocked() && !IsEquipped(); }

    /// Empty once the item has left the inventory.
    std::optional<ItemInfo> _itemInfo;
    /// Null when the item table has no such row.
    const ItemTableData* _itemTableData = nullptr;
    ChangeStamp LastUpdateTime = 0;

private:
    static bool HasSleepers();
    static void WakeAll();

    bool _isNew = false;
};

}  // namespace vosk
