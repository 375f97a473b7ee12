#pragma once

#include <span>

#include "ui/shared/RowList.h"

namespace vosk {

class ItemSlotUI;
class MonsterSlotUI;
class ScrollView;

/// Whether an item that several drop rows name shows once or once for each row.
enum class DropRepeats { kMerged, kKept };

/// What the monsters drop, highest grade first: the drop rows of all of them merged, one slot per item unless the
/// repeats are kept, and items that the item table lacks left out.
std::vector<int32_t> DropItemsOf(std::span<const int32_t> npcTIDs, DropRepeats repeats = DropRepeats::kMerged);

/// Rebuilds a drop list with display-only items, whose tap does what `click` does; without one, a tap shows the item's
/// details as a slot does by itself. `scrollView` is the list that the slots drag.
void ShowDropItems(RowList<ItemSlotUI>& slots, std::span<const int32_t> npcTIDs, void (*click)(ItemSlotUI&),
                   DropRepeats repeats = DropRepeats::kMerged, ScrollView* scrollView = nullptr);

/// Rebuilds a monster list with the normal monsters, field bosses and elites among the ids, in their order.
void ShowMonsters(RowList<MonsterSlotUI>& rows, std::span<const int32_t> npcTIDs, int slotType, ScrollView* scrollView);

}  // namespace vosk
