#pragma once

#include "foundation/tables/Table.h"
#include "items/data/OptionInfo.h"

namespace vosk {

struct ItemTableData;

inline constexpr int kMax_ItemCollectionSlot = 5;

struct ItemCollectionTableData : BaseProperty {
    /// The tab, from 1.
    int32_t MainTapID = 0;
    /// Only active collections are listed, searched and counted.
    bool Application = false;
    std::string CollectionStartTime;
    /// "0000-00-00 00:00" is no end.
    std::string CollectionEndTime;
    std::vector<OptionInfo> OptionList;
    /// For each slot its main template, then the substitutes. No slot's list is empty.
    std::vector<std::vector<int32_t>> CollectionItemList;

    void Describe(Columns& columns);
    void Finish(const TableSet&);

private:
    std::array<OptionTypeEnum, 6> _optionTypes{};
    std::array<int32_t, 6> _optionValues{};
    std::array<std::string, kMax_ItemCollectionSlot> _slots;
};

struct ItemCollectionTable : Table<ItemCollectionTableData> {
    /// The tab's active collections.
    static List GetItemList(int32_t tab);
    /// Searches the unenchanted templates of the items that the tab's collections take.
    static std::vector<const ItemTableData*> GetPrevIDSeachName(std::string_view searchName, int32_t tab);
};

}  // namespace vosk
