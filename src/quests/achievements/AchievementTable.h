#pragma once

#include "foundation/tables/Table.h"
#include "quests/quest/QuestEnums.h"

namespace vosk {

/// One stage of an achievement group.
struct AchievementTableData : BaseProperty {
    /// -1 on the group's last stage.
    int32_t NextID = 0;
    int32_t GroupID = 0;
    std::string Title;
    std::string Text;
    std::string Info;
    MissionClearType missionClearType{};
    /// The progress needed.
    int32_t Count = 0;
    int32_t ActionTableID_1 = 0;
    int32_t ActionTableID_2 = 0;
    /// The rewards; both lists have the same length.
    std::vector<int32_t> ItemTIDList;
    std::vector<int32_t> ItemCountList;

    void Describe(Columns& columns);
    void Finish(const TableSet&);

private:
    std::array<int32_t, 5> _itemTIDs{};
    std::array<int32_t, 5> _itemCounts{};
};

using AchievementTable = Table<AchievementTableData>;

}  // namespace vosk
