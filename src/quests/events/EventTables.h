#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

VOSK_ENUM(VoskEventType, VoskEventType_None, VoskEventType_SpecialAttendance, VoskEventType_Level,
          VoskEventType_PlayTime, VoskEventType_ContinuousAttendance, VoskEventType_Banner, VoskEventType_FirstPayMent);

VOSK_ENUM(ProgressType, kProgressType_Account, kProgressType_Character);

struct EventTableData : BaseProperty {
    VoskEventType EventType{};
    int32_t StartID = 0;
    /// -1 when the event has no special track.
    int32_t SpecialStartID = 0;
    /// The price of opening the special track.
    int32_t UnlockItemTID = 0;
    int32_t UnlockItem_Count = 0;
    std::string EventStartTime;
    std::string EventEndTime;
    ProgressType EventProgressType{};
    /// The picture's sprite and atlas.
    std::string EventAtlasID;
    int32_t AtlasNum = 0;
    /// -1 hides the link button.
    int32_t Link = 0;
    /// Only 1 shows the event.
    int32_t IsShow = 0;
    std::string LinkAddress;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, EventType, StartID, SpecialStartID, UnlockItemTID, UnlockItem_Count, EventStartTime,
                     EventEndTime, EventAtlasID, AtlasNum, Link, IsShow, LinkAddress);
        columns.Add("ProgressType", EventProgressType);
    }
};

using EventTable = Table<EventTableData>;

/// One step of an event. Its normal steps come first, then as many special ones if it has that track.
struct EventRewardTableData : BaseProperty {
    VoskEventType EventType{};
    /// -1 on the last step of a track.
    int32_t NextID = 0;
    int32_t EventTID = 0;
    int32_t IsSpecial = 0;
    /// The progress needed: seconds, a level or days, by the event's type.
    int32_t ActionCount = 0;
    int32_t RewardItemTID = 0;
    int64_t RewardItemCount = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, EventType, NextID, EventTID, IsSpecial, ActionCount, RewardItemTID, RewardItemCount);
    }
};

struct EventRewardTable : Table<EventRewardTableData> {
    static List GetDatasByMainGroup(int32_t eventID) { return AllWith(&Row::EventTID, eventID); }
};

}  // namespace vosk
