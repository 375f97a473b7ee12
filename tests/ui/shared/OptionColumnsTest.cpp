/*
 * Checks that titles and values form two texts with equally many lines, a group's further lines
 * getting an empty title, so that rows stay level.
 */
#include <gtest/gtest.h>

#include "ui/shared/OptionColumns.h"

namespace vosk {
namespace {

TEST(OptionColumns, AGroupsTitleStandsOnItsFirstLineOnly) {
    OptionColumns columns;
    columns.Add("Duration", "1m");
    columns.BeginGroup("Options");
    columns.AddToGroup("* Armor +5");
    columns.AddToGroup("* HP +9");
    // The same title again starts a new group instead of continuing the open one.
    columns.BeginGroup("Options");
    columns.AddToGroup("* Dodge +1");
    columns.Add("Range", "6 cells");
    EXPECT_EQ(columns.Titles(), "Duration\nOptions\n\nOptions\nRange\n");
    EXPECT_EQ(columns.Values(), "1m\n* Armor +5\n* HP +9\n* Dodge +1\n6 cells\n");
    EXPECT_FALSE(columns.IsEmpty());
    EXPECT_TRUE(OptionColumns().IsEmpty());
}

}  // namespace
}  // namespace vosk
