#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

VOSK_ENUM(GuildPlayRewardType, GuildPlayType_Attendence, GuildPlayType_Contribution);

struct GuildPlayRewardData : BaseProperty {
    /// 1 for attendance, 2 for weekly contribution.
    int32_t GroupID = 0;
    GuildPlayRewardType Type{};
    /// The counts or points that earn it; a maximum of 0 or less is open-ended.
    int32_t MinRewardStandard = 0;
    int32_t MaxRewardStandard = 0;
    int32_t RewardItemID = 0;
    int32_t RewardItemCount = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, GroupID, Type, MinRewardStandard, MaxRewardStandard, RewardItemID, RewardItemCount);
    }
};

struct GuildPlayRewardTable : Table<GuildPlayRewardData> {
    static List GetDataByGroupID(int32_t groupID) { return AllWith(&Row::GroupID, groupID); }
};

}  // namespace vosk
