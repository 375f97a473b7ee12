/*
 * Turns the numbered columns of a collection row into compact lists of options and slots, and
 * answers queries by tab: its active collections, and a name search over the items they take.
 */
#include "upgrades/collection/ItemCollectionTable.h"

#include "foundation/tables/Cells.h"
#include "items/data/ItemTable.h"

namespace vosk {

void ItemCollectionTableData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, MainTapID, Application, CollectionStartTime, CollectionEndTime);
    columns.AddNumbered("Option_{}", _optionTypes);
    columns.AddNumbered("Option_{}_Value", _optionValues);
    columns.AddNumbered("CollectionItemID_{}", _slots);
}

void ItemCollectionTableData::Finish(const TableSet&) {
    for (size_t i = 0; i < _optionTypes.size(); ++i) {
        if (_optionTypes[i] != eOption_None) OptionList.push_back({_optionTypes[i], _optionValues[i]});
    }
    // A cell that yields no numbers is skipped and leaves no gap, so a slot number indexes the
    // kept slots and not the columns. If only the first and third cells are filled, the third
    // becomes slot 1.
    for (const std::string& slot : _slots) {
        std::vector<int32_t> items = PositiveNumbers(slot);
        if (!items.empty()) CollectionItemList.push_back(std::move(items));
    }
}

ItemCollectionTable::List ItemCollectionTable::GetItemList(int32_t tab) {
    return All([&](const Row& row) { return row.Application && row.MainTapID == tab; });
}

ItemTable::List ItemCollectionTable::GetPrevIDSeachName(std::string_view searchName, int32_t tab) {
    ItemTable::List bases;
    for (const Row* collection : GetItemList(tab)) {
        for (const std::vector<int32_t>& slot : collection->CollectionItemList) {
            for (int32_t tid : slot) bases.push_back(ItemTable::GetBaseItem(tid));
        }
    }
    return ItemTable::SearchAmong(bases, searchName);
}

}  // namespace vosk
