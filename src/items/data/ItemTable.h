#pragma once

#include "foundation/tables/Table.h"
#include "items/data/ItemEnums.h"
#include "items/data/OptionInfo.h"

namespace vosk {

/// An item template; its `ID` is the TID.
struct ItemTableData : OptionRow {
    // Grouped by size, so that the rows of the largest table waste no padding.
    ItemTypeEnum ItemType{};
    ItemSubTypeEnum ItemSubType{};
    /// The class ids that may use it; a first id of 0 means every class.
    std::vector<int32_t> UseableClass;
    /// This and `Distance` are a weapon's, from the equipment row of its subtype.
    int32_t AttackSpeed = 0;
    int32_t Distance = 0;
    int32_t GroupID = 0;
    /// The neighbouring steps of the enchant chain; -1 for none.
    int32_t PrevID = 0;
    int32_t NextID = 0;
    int32_t Enchant = 0;
    int32_t Grade = 0;
    int32_t LevelMin = 0;
    int32_t LevelMax = 0;
    int32_t EnchantGold = 0;
    /// 0 or less cannot be sold.
    int32_t SellGold = 0;
    BlessTypeEnum BlessType{};
    /// The cool-down of the subtype, in milliseconds.
    int32_t UseDelay = 0;
    int32_t Weight = 0;
    int32_t BlessingPowder = 0;
    /// A row of the enchant cost table.
    int32_t EnchantTID = 0;
    /// Counted from 1.
    int32_t IconAtlasNum = 0;
    int32_t Dissolution_ItemTID = 0;
    /// Above 0, the item can receive additional options.
    int32_t AddOptEndue_TGID = 0;
    /// Enchant stones fit the items of their own group.
    int16_t EnchantGroup = 0;
    int16_t SafeEnchant = 0;
    int16_t Dissolution_Count = 0;
    bool IsStack = false;
    bool IsAutoable = false;
    /// May be traded.
    bool Exchange = false;
    bool IsExpire = false;
    bool ProtectEnchant = false;
    /// May be stored in the warehouse.
    bool Warehouse = false;
    bool IsDelete = false;
    bool IsDisassemble = false;
    bool IsNft = false;
    std::string ExpireTime;
    std::string IconID;
    std::array<std::string, 3> DataCode{"0", "0", "0"};
    std::string SubDataCode;
    /// The model of the item when it lies on the ground.
    std::string ResDropItem;
    std::string EffectID;
    std::string ToolTip;

    /// Enchant level, blessing, name and belonging mark, in the colour of the grade.
    std::string GetName() const;
    /// `isEnchant` writes the enchant level even when it is 0.
    std::string GetNameNonColor(bool isEnchant = false) const;
    std::string GetNameWithoutBelonging() const;
    std::string UseableClassText() const;
    bool IsUseableClass(int32_t classID) const;

    bool IsEquipment() const { return ItemType == kEquipItem; }
    bool IsWeapon() const { return ItemSubType > kWeaponTypeStart && ItemSubType < kWeaponTypeEnd; }
    bool IsArmor() const { return ItemSubType > kArmorTypeStart && ItemSubType < kArmorTypeEnd; }
    bool IsAccesorry() const { return ItemSubType > kAccessoryTypeStart && ItemSubType < kAccessoryTypeEnd; }
    bool IsGemStone() const { return ItemSubType >= kGem_Amber && ItemSubType <= kGem_Emerald; }
    bool IsGoods() const { return ItemSubType == kItemSubType_Goods; }
    bool IsMaterial() const { return ItemSubType == kItemSubType_Material; }
    bool IsPotion() const { return ItemSubType == kItem_Potion; }
    bool IsItemBox() const { return ItemSubType == kItemSubType_ItemBox; }
    bool IsStone() const;
    bool IsEtcItems() const;

    void Describe(Columns& columns);
    void Finish(const TableSet& tables);

private:
    bool IsForEveryClass() const { return !UseableClass.empty() && UseableClass.front() == 0; }
    std::string PrefixedName(bool isEnchant) const;
};

struct ItemTable : Table<ItemTableData> {
    /// The tradeable, unenchanted templates whose shown name contains the text, in table order.
    static List GetContainsItemNameExchangeList(std::string_view itemName);
    static List GetSeachName(std::string_view searchName);
    /// The id, then its enchant chain backwards, then forwards.
    static std::vector<int32_t> GetPrevNextItemsID(int32_t id);
    /// The first step of the template's enchant chain; of a broken or cyclic chain, the last one reached.
    static const Row* GetBaseItem(int32_t id);

    /// The templates whose `Name` contains the text, each once, in search order. Nulls are passed over.
    static List SearchAmong(const List& items, std::string_view searchName);
};

}  // namespace vosk
