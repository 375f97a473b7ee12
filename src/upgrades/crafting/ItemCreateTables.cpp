/*
 * Turns the numbered material and refund columns of a recipe row into lists, and gathers the
 * products of shown recipes for a name search. Finish relies on the arrays that Describe bound to
 * the columns.
 */
#include "upgrades/crafting/ItemCreateTables.h"

#include "items/data/ItemTable.h"

namespace vosk {

void ItemCreateTableData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, GroupID, ItemTID, Grade, ItemCount, CreateRate, Seed, CreateStartTime, CreateEndTime,
                 LimitType, CreateLimitCount, CreateLevelMin, CreateLevelMax, IsShow, IsTopList, IsNoti);
    _materials.Describe(columns, "Material");
    columns.AddNumbered("RefundItemID_{:02}", _refundIDs);
    columns.AddNumbered("RefundItemCount_{:02}", _refundCounts);
}

void ItemCreateTableData::Finish(const TableSet&) {
    _materials.Collect("Material", MaterialItemList);
    // A refund slot counts only with an amount above 0, so amounts 2, 0, 1, 0 give a list of two
    // entries, the first and the third.
    for (size_t i = 0; i < _refundIDs.size(); ++i) {
        if (_refundCounts[i] > 0) RefundItemList.push_back({_refundIDs[i], _refundCounts[i]});
    }
}

ItemTable::List ItemCreateTable::GetSeachName(std::string_view searchName) {
    ItemTable::List products;
    for (const Row& recipe : TableList()) {
        if (recipe.IsShow) products.push_back(ItemTable::GetProperty(recipe.ItemTID));
    }
    return ItemTable::SearchAmong(products, searchName);
}

}  // namespace vosk
