#pragma once

#include "foundation/tables/Table.h"
#include "items/data/ItemChoiceColumns.h"

namespace vosk {

struct ItemTableData;

/// Crafts in one request.
inline constexpr int kMax_ItemCreateCount = 30;
inline constexpr int kMax_ItemCreateMaxRate = 10000;
inline constexpr int kMax_ItemCreateMaterial = 8;
inline constexpr int kMax_ItemCreateRefundItemCount = 4;

VOSK_ENUM(ItemCreateLimitType, kItemCreateLimitType_None, kItemCreateLimitType_Server, kItemCreateLimitType_Account,
          kItemCreateLimitType_Level);

VOSK_ENUM(Item_Create_Result, kItem_Create_Result_Success, kItem_Create_Result_Fail,
          kItem_Create_Result_MaterialItemLock, kItem_Create_Result_NotEnoughMaterialItem,
          kItem_Create_Result_InventoryFull, kItem_Create_Result_CreateTimeOver, kItem_Create_Result_CreateCountOver,
          kItem_Create_Result_LevelLow, kItem_Create_Result_LevelHigh, kItem_Create_Result_InvalidAccess);

struct ItemCreateMaterialItem {
    /// The default template, then its alternatives; never empty.
    std::vector<int32_t> ItemTableID;
    int32_t ItemTableCount = 0;
};

struct ItemCreateRefundItem {
    int32_t RefundItemID = 0;
    int32_t RefundItemCount = 0;
};

/// A recipe.
struct ItemCreateTableData : BaseProperty {
    /// The `ID` of its sub tab.
    int32_t GroupID = 0;
    /// The product.
    int32_t ItemTID = 0;
    int32_t Grade = 0;
    int32_t ItemCount = 0;
    /// Success is certain when `CreateRate` equals `Seed`.
    int32_t CreateRate = 0;
    int32_t Seed = 0;
    /// A start of "0000-00-00 00:00" is no period.
    std::string CreateStartTime;
    std::string CreateEndTime;
    ItemCreateLimitType LimitType{};
    /// 0 or less is no limit.
    int32_t CreateLimitCount = 0;
    /// -1 is no bound.
    int32_t CreateLevelMin = 0;
    int32_t CreateLevelMax = 0;
    bool IsShow = false;
    bool IsTopList = false;
    bool IsNoti = false;
    std::vector<ItemCreateMaterialItem> MaterialItemList;
    /// What a failed craft gives back.
    std::vector<ItemCreateRefundItem> RefundItemList;

    void Describe(Columns& columns);
    void Finish(const TableSet&);

private:
    ItemChoiceColumns<kMax_ItemCreateMaterial> _materials;
    std::array<int32_t, kMax_ItemCreateRefundItemCount> _refundIDs{};
    std::array<int32_t, kMax_ItemCreateRefundItemCount> _refundCounts{};
};

struct ItemCreateTable : Table<ItemCreateTableData> {
    static List GetItemList(int32_t group) { return AllWith(&Row::GroupID, group); }
    static List GetItemListByItemTID(int32_t tid) { return AllWith(&Row::ItemTID, tid); }
    /// Searches the products of the shown recipes.
    static std::vector<const ItemTableData*> GetSeachName(std::string_view searchName);
};

/// Row i, from 0, names the tab of the sub tabs with `MainGroup` i + 1.
struct ItemCreateMainTabTableData : BaseProperty {};

using ItemCreateMainTabTable = Table<ItemCreateMainTabTableData>;

struct ItemCreateSubTabTableData : BaseProperty {
    int32_t MainGroup = 0;
    int32_t SubGroup = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, MainGroup, SubGroup); }
};

struct ItemCreateSubTabTable : Table<ItemCreateSubTabTableData> {
    static List SubTabList(int32_t mainGroup) { return AllWith(&Row::MainGroup, mainGroup); }
};

}  // namespace vosk
