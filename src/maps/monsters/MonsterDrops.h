#pragma once

#include <span>

#include "ui/shared/RowList.h"

namespace vosk {

class ItemSlotUI;
class MonsterSlotUI;
class ScrollView;

/// What the monsters drop, as one slot per item, highest grade first: the drop rows of all of them merged, and
/// items that the item table lacks left out.
std::vector<int32_t> DropItemsOf(std::span<const int32_t> npcTIDs);

/// Rebuilds a drop list with display-only items, whose tap does what `click` does.
void ShowDropItems(RowList<ItemSlotUI>& slots, std::span<const int32_t> npcTIDs, void (*click)(ItemSlotUI&));

/// Rebuilds a monster list with the normal monsters, field bosses and elites among the ids, in their order.
void ShowMonsters(RowList<MonsterSlotUI>& rows, std::span<const int32_t> npcTIDs, int slotType, ScrollView* scrollView);

}  // namespace vosk
