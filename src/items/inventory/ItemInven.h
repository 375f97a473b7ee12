#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"
#include "items/data/ClientItemInfo.h"

namespace vosk {

struct SkillTableData;

/// The player's items, and the messages that change them. Windows watch `_lastChangeTime`.
class ItemInven : public Component {
    VOSK_COMPONENT(ItemInven, Component)

public:
    static constexpr int kMaxInvenSize = 200;

    static inline Ref<ItemInven> Instance;

    void OnCreate() override;
    void OnUpdate() override;

    // The first match in list order, or null.
    ItemPtr GetItemInfoFromUID(int64_t uid) const;
    ItemPtr GetItemInfoFromTableID(int32_t tableID) const;
    ItemPtr GetItemInfoFromItemSubType(ItemSubTypeEnum subType) const;
    /// Material is what is neither locked nor worn.
    ItemPtr GetItemInfo_Material(int32_t tableID) const;

    std::vector<ItemPtr> GetItemInfo_MaterialAll(int32_t tableID) const;
    std::vector<ItemPtr> GetEquipItemList() const;
    std::vector<ItemPtr> GetEquipItemListSameItemGroup(const ItemInfo&) const { return GetEquipItemList(); }

    /// Also answers for gold, ruby and red diamonds.
    int64_t GetMyItemCount(int32_t tableID) const;
    /// Also answers for gold and ruby.
    int64_t GetMaterialItemCount(int32_t tableID) const;
    bool IsHaveCostItem(const SkillTableData& skill) const;

    int CurrentItemCount() const { return static_cast<int>(_itemList.size()); }
    bool IsInventoryFull() const;
    int32_t GetTotalWeight() const;
    /// In percent of what the character can carry; 0 until its records have come.
    int32_t GetTotalWeightRate() const;
    /// The raw sum of one option over everything worn.
    int32_t GetEquipItemOptionValues(OptionTypeEnum type) const;

    bool IsCooltime(ItemSubTypeEnum subType) const;
    /// `endTime` is a `Time::RealNow`.
    void SetCooltime(ItemSubTypeEnum subType, double endTime) { _itemCooltime[subType] = endTime; }
    /// Starts the template's use delay for all of its subtype.
    void StartCooltime(const ItemTableData& data);

    /// Merges a received record, and marks the item as new.
    ItemPtr AddItemInfo(const ItemInfo& itemInfo);
    /// The same for each record in turn, with one update of what shows the inventory at the end.
    void AddItemInfos(const std::vector<ItemInfo>& itemInfos);
    void RemoveItemFromUID(int64_t uid);
    /// To be called after editing items in place.
    void SetChangeTime();
    void AllClearNew();
    static bool SortItemInvenList(const ItemPtr& x, const ItemPtr& y);

    void Send_C2S_ItemInven();
    void Send_C2S_ItemUse(const ClientItemInfo& item);
    void Send_C2S_ItemInven_Expand();
    void Send_C2S_Item_Delete(int64_t uid, int64_t count);
    /// Offers more room for rubies.
    void ItemInventory_Expand(bool isFirstTime);

    bool IsFirstReceiveItemInven = false;
    /// In the server's order, with later gains at the end. A full list replaces every object.
    std::vector<ItemPtr> _itemList;
    ChangeStamp _lastChangeTime = 0;

private:
    /// The first item of each UID, for merging many records.
    using UidIndex = std::unordered_map<int64_t, ItemPtr>;

    ItemPtr Merge(const ItemInfo& itemInfo);
    ItemPtr Merge(const ItemInfo& itemInfo, UidIndex& index);
    void FindCollectionItem(int32_t tableID) const;
    /// With no templates named, all collections are checked.
    static void RecheckCollections(const std::vector<int32_t>& tableIDs = {});
    void SetItemCount(int64_t uid, int64_t count);

    void Recv_S2C_ItemInven(const std::vector<ItemInfo>& records);
    void Recv_S2C_Item_Equip(int16_t result, int64_t itemUID, int16_t equipSlot, int64_t unequipItem);
    void Recv_S2C_Item_UnEquip(int16_t result, int16_t unEquipSlot, int64_t itemUID);
    void Recv_S2C_Item_Use(uint8_t result, int64_t itemUID, int64_t itemCount);
    void Recv_S2C_Use_Arrow_Count(int64_t uid, int64_t count) { SetItemCount(uid, count); }
    void Recv_S2C_Item_Count(int64_t itemUID, int64_t itemCount) { SetItemCount(itemUID, itemCount); }
    void Recv_S2C_Item_Lock(int16_t result, int64_t itemUID, bool isLock);
    void Recv_S2C_Summon_MagicDoll(uint8_t result, int32_t tableID, int64_t scrollUID, int64_t scrollCount);
    void Recv_S2C_Use_TransformScroll(uint8_t result, int64_t useItemUID, int64_t scrollCount);
    void Recv_S2C_Item_Get(const ItemInfo& getItem);
    void Recv_S2C_Get_Gold(int32_t amount);
    void Recv_S2C_Get_Ruby(int32_t amount);
    void Recv_S2C_ItemInven_Expand(int16_t result, int16_t invenSize);
    void Recv_S2C_Item_Delete(uint8_t result, int64_t deleteItemUID, int64_t deleteItemCount);

    /// When each subtype may be used again.
    std::unordered_map<ItemSubTypeEnum, double> _itemCooltime;
};

}  // namespace vosk
