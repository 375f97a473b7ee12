/*
 * Reads item templates, composes their shown names and answers searches and enchant chain queries.
 * `Describe` maps the columns to fields, and `Finish` then fills in what weapons take from the
 * equipment table. Names are built in layers: `PrefixedName` is the core, and the public variants
 * add the belonging mark, the grade colour or both.
 */
#include "items/data/ItemTable.h"

#include "foundation/tables/Cells.h"
#include "foundation/tables/InGameMessageTable.h"
#include "items/data/EquipItemInfoTable.h"
#include "items/data/GradeText.h"
#include "world/player/CharacterTable.h"

namespace vosk {

namespace {

/// Appends the ids that `link` leads through. An id without a row is the last; one already in `ids` is left out.
void AppendChain(std::vector<int32_t>& ids, int32_t from, int32_t ItemTableData::*link) {
    for (const ItemTableData* row = ItemTable::GetProperty(from); row; row = ItemTable::GetProperty(row->*link)) {
        // Only -1 ends a chain; 0 is followed like any other id. The search through `ids` is what
        // stops a cyclic chain from looping forever.
        if (row->*link == -1 || std::ranges::find(ids, row->*link) != ids.end()) return;
        ids.push_back(row->*link);
    }
}

}  // namespace

void ItemTableData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, ItemType, ItemSubType, GroupID, PrevID, NextID, Enchant, IsStack, IsAutoable, Grade, Exchange,
                 LevelMax, IsExpire, ExpireTime, EnchantGold, SellGold, BlessType, EnchantGroup, ProtectEnchant,
                 SafeEnchant, UseDelay, Weight, BlessingPowder, Warehouse, IconID, EnchantTID, IconAtlasNum, IsDelete,
                 IsDisassemble, Dissolution_ItemTID, Dissolution_Count, SubDataCode, ResDropItem, EffectID, ToolTip,
                 AddOptEndue_TGID, IsNft);
    columns.Add("Level", LevelMin);
    // An empty cell is accepted and leaves the list empty, which fits no class; every class needs
    // a first id of 0.
    columns.Add("UseableCharacter", UseableClass, [](std::vector<int32_t>& classes, std::string_view text) {
        return text.empty() || ParseCell(text, classes);
    });
    columns.AddNumbered("DataCode_{}", DataCode);
    DescribeOptions(columns, 15);
}

// Needs the equipment rows to be loaded already. Neither value is a column of this table, so a
// weapon whose subtype has no equipment row keeps 0 for both.
void ItemTableData::Finish(const TableSet& tables) {
    if (!IsWeapon()) return;
    const EquipItemInfoData* weapon = tables.Get<EquipItemInfoData>().First(
        [this](const EquipItemInfoData& row) { return row.ItemSubType == ItemSubType; });
    if (!weapon) return;
    AttackSpeed = weapon->AttackSpeed;
    Distance = weapon->Distance;
}

std::string ItemTableData::PrefixedName(bool isEnchant) const {
    // A blessed item at enchant 3 gives "+3 ", the blessed word, a space and the name. At enchant
    // 0 the "+0 " appears only when `isEnchant` asks for it.
    std::string text = isEnchant || Enchant > 0 ? fmt::format("+{} ", Enchant) : "";
    if (BlessType == kBlessType_Bless) text += InGameMessageTable::GetText("SL_Blessed") + ' ';
    if (BlessType == kBlessType_Curse) text += InGameMessageTable::GetText("SL_Cursed") + ' ';
    return text + Name;
}

std::string ItemTableData::GetName() const { return InGradeColor(Grade, GetNameNonColor()); }

std::string ItemTableData::GetNameNonColor(bool isEnchant) const {
    std::string text = PrefixedName(isEnchant);
    // Marks what cannot be traded, except goods, which never carry the mark.
    if (!Exchange && !IsGoods()) text += InGameMessageTable::GetText("kBelonging");
    return text;
}

std::string ItemTableData::GetNameWithoutBelonging() const { return InGradeColor(Grade, PrefixedName(false)); }

std::string ItemTableData::UseableClassText() const {
    if (IsForEveryClass()) return InGameMessageTable::GetText("UseableClass_All");
    std::vector<std::string_view> names;
    for (int32_t classID : UseableClass) {
        // Ids without a character row are left out of the text.
        if (const CharacterTableData* row = CharacterTable::GetProperty(classID)) names.push_back(row->Name);
    }
    return fmt::format("{}", fmt::join(names, "/"));
}

bool ItemTableData::IsUseableClass(int32_t classID) const {
    return IsForEveryClass() || std::ranges::find(UseableClass, classID) != UseableClass.end();
}

bool ItemTableData::IsStone() const {
    return ItemSubType == kItem_EnchantStone || ItemSubType == kItem_OptionResetScroll ||
           ItemSubType == kItem_GemEnchantScroll || ItemSubType == kItem_AttributeChange;
}

// Whatever no other test claims, so a new kind of item with its own test must be excluded here
// too.
bool ItemTableData::IsEtcItems() const {
    return !IsEquipment() && !IsStone() && !IsPotion() && !IsItemBox() && !IsGoods() && !IsMaterial();
}

ItemTable::List ItemTable::GetContainsItemNameExchangeList(std::string_view itemName) {
    return All([&](const Row& row) {
        // The search covers the blessed or cursed word as well as the name. An empty text matches
        // every tradeable, unenchanted template.
        return row.Exchange && row.Enchant == 0 && row.GetNameNonColor().find(itemName) != std::string::npos;
    });
}

ItemTable::List ItemTable::GetSeachName(std::string_view searchName) { return SearchAmong(DataList(), searchName); }

ItemTable::List ItemTable::SearchAmong(const List& items, std::string_view searchName) {
    List found;
    std::unordered_set<const Row*> seen;
    for (const Row* row : items) {
        // The name is tested before `seen` is touched, so the set holds only matches and a
        // repeated row is added once.
        if (row && row->Name.find(searchName) != std::string::npos && seen.insert(row).second) found.push_back(row);
    }
    std::ranges::stable_sort(found, ByGradeThenId<Row>);
    return found;
}

// For 11 in the chain 10, 11, 12 the result is 11, 10, 12. Both walks share `ids`, so in a cycle
// the forward walk adds nothing that the backward one has found.
std::vector<int32_t> ItemTable::GetPrevNextItemsID(int32_t id) {
    std::vector<int32_t> ids{id};
    AppendChain(ids, id, &Row::PrevID);
    AppendChain(ids, id, &Row::NextID);
    return ids;
}

const ItemTableData* ItemTable::GetBaseItem(int32_t id) {
    std::vector<int32_t> ids{id};
    AppendChain(ids, id, &Row::PrevID);
    // A broken chain ends in an id without a row. If 12 leads to 11 and 11 to a missing 10, then
    // 10 is dropped and row 11 is returned. The size check keeps the starting id, so an unknown
    // `id` gives null.
    if (ids.size() > 1 && !GetProperty(ids.back())) ids.pop_back();
    return GetProperty(ids.back());
}

}  // namespace vosk
