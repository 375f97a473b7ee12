/*
 * Checks the dissolve filter first as a plain test over made-up items, then as values kept in
 * Settings under a character's number. The second test stores a choice for character 7, reads it
 * back, spoils two of its keys and reads again, so its steps depend on their order. The fixture
 * resets the run state when each test ends.
 */
#include <gtest/gtest.h>

#include "items/data/ItemTable.h"
#include "platform/RunState.h"
#include "platform/Settings.h"
#include "upgrades/dissolve/AutoDissolutionFilter.h"

namespace vosk {
namespace {

struct AutoDissolutionFilterTest : testing::Test {
    ~AutoDissolutionFilterTest() override { ResetRunState(); }

    // Sets just the two fields that the cases vary; the rest of the row keeps its defaults.
    static ItemTableData Item(int grade, int enchant) {
        ItemTableData data;
        data.Grade = grade;
        data.Enchant = enchant;
        return data;
    }
};

TEST_F(AutoDissolutionFilterTest, GradesAndBoundsChooseInclusivelyAndNoStrangeGradePasses) {
    AutoDissolutionFilter filter = AutoDissolutionFilter::Default();
    struct Case {
        std::array<int32_t, 2> bounds;
        int grade, enchant;
        bool isTaken;
    };
    // Both bounds are inclusive and -1 leaves a side open: {3, 7} takes +3 and +7 but neither +2
    // nor +8, and {-1, 0} takes +0 alone. Grades 0 and 7 have no flag and are refused even with
    // open bounds.
    const Case cases[] = {
        {{-1, -1}, 1, 0, true}, {{-1, -1}, 6, 11, true}, {{-1, -1}, 0, 0, false}, {{-1, -1}, 7, 0, false},
        {{3, 7}, 2, 3, true},   {{3, 7}, 2, 7, true},    {{3, 7}, 2, 2, false},   {{3, 7}, 2, 8, false},
        {{3, -1}, 4, 11, true}, {{3, -1}, 4, 2, false},  {{-1, 0}, 4, 0, true},   {{-1, 0}, 4, 1, false},
    };
    for (const Case& test : cases) {
        filter._isEnchantValue = test.bounds;
        EXPECT_EQ(filter.Takes(Item(test.grade, test.enchant)), test.isTaken)
            << test.bounds[0] << ".." << test.bounds[1] << " grade " << test.grade << " +" << test.enchant;
    }
    // A grade's flag sits at the grade less one, so the flags at 0 and 2 let grades 1 and 3
    // through.
    filter._isGrade = {true, false, true, false, false, false};
    filter._isEnchantValue = {-1, -1};
    EXPECT_TRUE(filter.Takes(Item(3, 0)));
    EXPECT_FALSE(filter.Takes(Item(2, 0)));
    filter._isGrade.fill(false);
    EXPECT_FALSE(filter.TakesAnyGrade());
}

TEST_F(AutoDissolutionFilterTest, EachCharacterKeepsItsOwnAndAStrangeValueReadsAsItsDefault) {
    EXPECT_FALSE(AutoDissolutionFilter::IsSaved(7));
    EXPECT_EQ(AutoDissolutionFilter::Load(7), AutoDissolutionFilter::Default());

    AutoDissolutionFilter chosen;
    chosen._isGrade = {false, true, false, false, false, true};
    chosen._isEnchantValue = {0, 5};
    chosen.Store(7);
    // The key is written out with the character number at its end. The fallback 9 is no flag
    // value, so reading 0 proves that the flag was stored.
    EXPECT_EQ(Settings::GetInt("DissolveAutoSettingGradeComman7", 9), 0);
    EXPECT_EQ(Settings::GetInt("DissolveAutoSettingEnchantValueMin7"), 0);
    EXPECT_EQ(AutoDissolutionFilter::Load(7), chosen);
    EXPECT_FALSE(AutoDissolutionFilter::IsSaved(8)) << "another character starts from the default";
    EXPECT_EQ(AutoDissolutionFilter::Load(8), AutoDissolutionFilter::Default());

    // Each key is judged alone: text in place of a number reads as no bound, a flag of 2 reads as
    // off, and the untouched minimum keeps its 0.
    Settings::SetString("DissolveAutoSettingEnchantValueMax7", "five");
    Settings::SetInt("DissolveAutoSettingGradeMyth7", 2);
    const AutoDissolutionFilter read = AutoDissolutionFilter::Load(7);
    EXPECT_EQ(read._isEnchantValue[1], AutoDissolutionFilter::kNoBound);
    EXPECT_FALSE(read._isGrade[5]) << "only 1 takes a grade";
    EXPECT_EQ(read._isEnchantValue[0], 0);
}

}  // namespace
}  // namespace vosk
