#pragma once

#include "foundation/tables/Table.h"
#include "items/data/ItemEnums.h"
#include "quests/quest/QuestEnums.h"

namespace vosk {

struct QuestRewardItemInfo {
    int32_t itemTableID = 0;
    int32_t itemCount = 0;

    bool operator==(const QuestRewardItemInfo&) const = default;
};

struct QuestTableData : BaseProperty {
    int32_t NextID = 0;
    int32_t GroupID = 0;
    /// The recommended level.
    int32_t Lv = 0;
    /// The content text and the request text.
    std::string Text;
    std::string Info;
    MissionClearType ClearType{};
    /// The progress needed; 0 or less has no count to show.
    int32_t ActionCount = 0;
    int32_t NpcTID = 0;
    int32_t ItemTID = 0;
    int32_t SkillTID = 0;
    ItemEquipSlotTypeEnum EquipItemSlotType{};
    int32_t TeleportInfoTID = 0;
    /// The first steps of the chains played while the quest is offered, in progress and complete.
    int32_t AcceptProgressTID = 0;
    int32_t ProgressTID = 0;
    int32_t CompleteProgressTID = 0;
    int32_t RewardExp = 0;

    /// The reward items of class 1, 2 or 3, in slot order; none for any other id.
    std::vector<QuestRewardItemInfo> RewardItems(int32_t classID) const;

    void Describe(Columns& columns);

private:
    using RewardSlots = std::array<QuestRewardItemInfo, 3>;
    std::array<RewardSlots, 3> _rewards{};
};

struct QuestTable : Table<QuestTableData> {
    /// -1 when the table is empty.
    static int32_t GetFirstLineID() { return Count() > 0 ? TableList().front().ID : -1; }
    static const Row* GetDataByProgressQuestID(int32_t questID) { return GetProperty(questID); }
    static List GetDataListByGroupID(int32_t groupID) { return AllWith(&Row::GroupID, groupID); }
};

}  // namespace vosk
