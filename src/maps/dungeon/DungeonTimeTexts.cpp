/*
 * Words a dungeon group's reset cycle, time allowance and remaining charges as localized text. The
 * functions keep no state: each picks a message key from the rules row or the player's record it
 * is given, and fills in the numbers. Durations are turned into text by `SystemUtil` first.
 */
#include "maps/dungeon/DungeonTimeTexts.h"

#include "foundation/tables/InGameMessageTable.h"
#include "foundation/util/SystemUtil.h"
#include "maps/dungeon/DungeonTables.h"
#include "wire/DungeonTimeInfo.h"

namespace vosk {

std::string DungeonTimeTexts::ResetRule(const DungeonTimeResetTableData& rules) {
    switch (rules.TimeResetCycle) {
        case kResetCycleType_None:
            return InGameMessageTable::GetText("Dungeon_Guide_NotReset");
        case kResetCycleType_Daily:
            return InGameMessageTable::GetText("Dungeon_Guide_DailyReset");
        case kResetCycleType_Weekly:
            return InGameMessageTable::GetText("Dungeon_Guide_WeeklyReset");
        case kResetCycleType_Monthly:
            return InGameMessageTable::GetText("Dungeon_Guide_MonthlyReset");
    }
    // Reached when the table holds a cycle outside the four named ones; the caller gets an empty
    // line.
    return {};
}

std::optional<std::string> DungeonTimeTexts::BasicTime(const DungeonTimeResetTableData& rules) {
    const std::string time = SystemUtil::TimeStringParse(rules.TimeDefault);
    switch (rules.TimeResetCycle) {
        case kResetCycleType_None:
            return InGameMessageTable::GetText("Dungeon_Guide_NotDefaultTime");
        case kResetCycleType_Daily:
            return InGameMessageTable::GetText("Dungeon_Guide_DailyDefaultTime", time);
        case kResetCycleType_Weekly:
            return InGameMessageTable::GetText("Dungeon_Guide_WeeklyDefaultTime", time);
        case kResetCycleType_Monthly:
            return InGameMessageTable::GetText("Dungeon_Guide_MonthlyDefaultTime", time);
    }
    // Unlike the empty text of `ResetRule`, this lets the caller tell that there is nothing to
    // show and keep its label.
    return std::nullopt;
}

std::string DungeonTimeTexts::LargestAllowance(const DungeonTimeResetTableData& rules) {
    return InGameMessageTable::GetText("Dungeon_Guide_MaxChargeTime", SystemUtil::TimeStringParse(rules.MaxTime));
}

std::string DungeonTimeTexts::ResetAmount(const DungeonTimeResetTableData& rules) {
    return InGameMessageTable::GetText("Dungeon_Guide_ResetRule01", SystemUtil::TimeStringParse(rules.TimeDefault));
}

// A missing record and a used-up allowance read the same, so a caller can pass null to get the "no
// time" text.
std::string DungeonTimeTexts::RemainingTime(const DungeonTimeInfo* time) {
    // Despite its name, `_endTimeSeconds` is a duration.
    if (!time || time->_endTimeSeconds <= 0) return InGameMessageTable::GetText("Dungeon_Info_TimeZeroCantEnter");
    return InGameMessageTable::GetText("Dungeon_Info_LimitTime", SystemUtil::TimeString(time->_endTimeSeconds));
}

std::string DungeonTimeTexts::ChargesLeft(const DungeonTimeResetTableData& rules, const DungeonTimeInfo* time) {
    // Tested before the subtraction, which would otherwise take -1 for a real limit.
    if (rules.MaxDailyChargeCount == -1) return InGameMessageTable::GetText("Dungeon_Info_DailyChargeCountNoLimit");
    const int64_t limit = rules.MaxDailyChargeCount;
    // With a limit of 3, one charge used leaves 2, and five used give 0 instead of -2. Without a
    // record no charge counts as used, so the full limit is shown.
    const int64_t left = time ? std::max<int64_t>(0, limit - time->_chargeCount) : limit;
    return InGameMessageTable::GetText("Dungeon_Info_DailyChargeCountLimit", left);
}

}  // namespace vosk
