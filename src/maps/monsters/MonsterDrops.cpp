/*
 * Turns monster ids into the lists that the windows show. ShowDropItems empties a slot list and
 * refills it from DropItemsOf, which goes from drop rows to items and sorts them by grade;
 * ShowMonsters rebuilds a list of monsters and keeps the order of the ids. Ids without table data
 * are skipped silently, so a list can come out shorter than its input, or empty.
 */
#include "maps/monsters/MonsterDrops.h"

#include <unordered_set>

#include "engine/text/Format.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/monsters/MonsterSlotUI.h"
#include "maps/monsters/NPCDropTable.h"
#include "world/actor/NPCTable.h"

namespace vosk {

std::vector<int32_t> DropItemsOf(std::span<const int32_t> npcTIDs, DropRepeats repeats) {
    std::unordered_set<int32_t> rowsTaken, itemsTaken;
    std::vector<const ItemTableData*> items;
    const bool merged = repeats == DropRepeats::kMerged;
    for (const int32_t npcTID : npcTIDs) {
        for (const NPCDropTableData* row : NPCDropTable::GetDropItemListFromNPCTID(npcTID)) {
            // Merging skips a drop row met before, as when an id is passed twice, and an item
            // already listed. Rows for items 10, 20 and 10 give 10 and 20 when merged, and all
            // three when repeats are kept.
            if (merged && (!rowsTaken.insert(row->ID).second || itemsTaken.contains(row->DropItemTID))) continue;
            const ItemTableData* item = ItemTable::GetProperty(row->DropItemTID);
            if (!item) continue;
            itemsTaken.insert(row->DropItemTID);
            items.push_back(item);
        }
    }
    // The sort is stable, so items of equal grade stay in the order of the ids and their drop
    // rows.
    std::ranges::stable_sort(items, std::greater{}, &ItemTableData::Grade);
    std::vector<int32_t> ids;
    for (const ItemTableData* item : items) ids.push_back(item->ID);
    return ids;
}

void ShowDropItems(RowList<ItemSlotUI>& slots, std::span<const int32_t> npcTIDs, void (*click)(ItemSlotUI&),
                   DropRepeats repeats, ScrollView* scrollView) {
    slots.Clear();
    const std::vector<int32_t> items = DropItemsOf(npcTIDs, repeats);
    // The index goes into the slot's name with three digits, so that sorting by name matches
    // sorting by number: slot_002 comes before slot_010, while slot_2 would come after slot_10.
    for (size_t i = 0; i < items.size(); ++i) {
        ItemSlotUI& slot = slots.Add();
        slot.ShowTemplate(items[i], 1, scrollView);
        if (click) slot.SetButtonClickEvent(click);
        slot.SetButton();
        // The table lays the slots out in the order of their names.
        slot.Object().SetName(Format("slot_{0:000}", static_cast<int>(i)));
    }
}

// The slot type is cast without a check, so it has to be a value of MonsterSlotUI::Type: 0 for
// LocalMap or 1 for Dungeon.
void ShowMonsters(RowList<MonsterSlotUI>& rows, std::span<const int32_t> npcTIDs, int slotType,
                  ScrollView* scrollView) {
    rows.Clear();
    for (const int32_t id : npcTIDs) {
        const NPCTableData* row = NPCTable::GetProperty(id);
        if (!row || (row->NPCSubType != eNPCSubType_NormalMonster && row->NPCSubType != eNPCSubType_FieldBossMonster &&
                     row->NPCSubType != eNPCSubType_EliteMonster)) {
            continue;
        }
        rows.Add().SetSlot(id, static_cast<MonsterSlotUI::Type>(slotType), scrollView);
    }
}

}  // namespace vosk
