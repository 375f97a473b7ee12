/*
 * Holds the daily and special calendars' reward rows, which share one layout and differ in type
 * alone.
 */
#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// `ID` is the day, from 1.
struct AttendanceData : BaseProperty {
    int32_t RewardItemTID = 0;
    std::string RewardItemName;
    int64_t RewardItemCount = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, RewardItemTID, RewardItemName, RewardItemCount); }
};

// Separate types, not aliases, so that Table makes a distinct table for each calendar.
struct DailyAttendanceData : AttendanceData {};
struct SpecialAttendanceData : AttendanceData {};

using DailyAttendanceTable = Table<DailyAttendanceData>;
using SpecialAttendanceTable = Table<SpecialAttendanceData>;

}  // namespace vosk
