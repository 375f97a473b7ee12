/*
 * Maps the quest table's columns and picks the reward items for a class. Rewards lie in a grid of
 * three classes by three slots, counted from 1 in column names and class ids but from 0 in the
 * array.
 */
#include "quests/quest/QuestTable.h"

namespace vosk {

void QuestTableData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, NextID, GroupID, Lv, Text, Info, ClearType, ActionCount, NpcTID, ItemTID, SkillTID,
                 EquipItemSlotType, TeleportInfoTID, AcceptProgressTID, ProgressTID, CompleteProgressTID, RewardExp);
    for (size_t k = 0; k < _rewards.size(); ++k) {
        for (size_t slot = 0; slot < _rewards[k].size(); ++slot) {
            // _rewards[0][2] is read from RewardItemTID_1_3.
            columns.Add(fmt::format("RewardItemTID_{}_{}", k + 1, slot + 1), _rewards[k][slot].itemTableID);
            columns.Add(fmt::format("RewardItemCount_{}_{}", k + 1, slot + 1), _rewards[k][slot].itemCount);
        }
    }
}

std::vector<QuestRewardItemInfo> QuestTableData::RewardItems(int32_t classID) const {
    std::vector<QuestRewardItemInfo> items;
    if (classID < 1 || classID > std::ssize(_rewards)) return items;
    const RewardSlots& slots = _rewards[classID - 1];
    // A class without a first reward has none.
    if (slots.front().itemCount <= 0) return items;
    // Gaps close up: counts of 5, 0 and 2 give two items, the first and the third.
    for (const QuestRewardItemInfo& slot : slots) {
        if (slot.itemCount > 0) items.push_back(slot);
    }
    return items;
}

}  // namespace vosk
