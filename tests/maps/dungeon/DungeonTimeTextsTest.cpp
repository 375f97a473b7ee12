/*
 * Checks the texts for charges and time left at their edges: no record, no limit, more charges
 * used than allowed, and no time.
 */
#include "maps/dungeon/DungeonTables.h"
#include "maps/dungeon/DungeonTimeTexts.h"
#include "tests/support/game/TableText.h"
#include "wire/DungeonTimeInfo.h"

namespace vosk {

namespace {

TEST(DungeonTimeTexts, AnAllowanceNeverReadsBelowZero) {
    test::LoadRows(
        "InGameMessageTable",
        {"Name='Dungeon_Info_DailyChargeCountLimit' text='{0}'",
         "Name='Dungeon_Info_DailyChargeCountNoLimit' text='any'", "Name='Dungeon_Info_TimeZeroCantEnter' text='none'",
         "Name='Dungeon_Info_LimitTime' text='{0} left'", "Name='Time_Seconds' text='{0}s'"});
    DungeonTimeResetTableData rules;
    DungeonTimeInfo time;
    rules.MaxDailyChargeCount = 3;
    time._chargeCount = 5;
    // Without a record no charge counts as used, so all 3 are left. With 5 used of 3 the
    // difference is -2, which reads as 0, and a maximum of -1 means no limit.
    EXPECT_EQ(DungeonTimeTexts::ChargesLeft(rules, nullptr), "3");
    EXPECT_EQ(DungeonTimeTexts::ChargesLeft(rules, &time), "0");
    rules.MaxDailyChargeCount = -1;
    EXPECT_EQ(DungeonTimeTexts::ChargesLeft(rules, &time), "any");

    EXPECT_EQ(DungeonTimeTexts::RemainingTime(nullptr), "none");
    EXPECT_EQ(DungeonTimeTexts::RemainingTime(&time), "none");
    time._endTimeSeconds = 20;
    EXPECT_EQ(DungeonTimeTexts::RemainingTime(&time), "20s left");
}

}  // namespace

}  // namespace vosk
