#include "tests/sandbox/PlayTest.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using SandboxSiege = PlayTest;

TEST_F(SandboxSiege, MonstersHoldTheFirstCastleAndIronwoodTheSecondUntilTheWeeklySiege) {
    Visitor& ann = Visit("ann");
    const auto [castles] = ASK(ann, Siege_Info);
    ASSERT_EQ(castles.size(), 2u);
    EXPECT_EQ(castles[0]._tid, 1);
    EXPECT_EQ(castles[0]._guildUID, -1);
    EXPECT_EQ(castles[1]._tid, 2);
    EXPECT_EQ(castles[1]._guildName, "Ironwood");
    EXPECT_EQ(castles[1]._guildMasterNickname, "Gorm");
    for (const SiegeInfo& castle : castles) {
        EXPECT_EQ(castle._siegeEndTimeSeconds, -1);
        EXPECT_EQ(castle._changeTaxEndTimeSeconds, -1);
        // The manual clock starts on a Tuesday at 22:13:20 UTC.
        EXPECT_EQ(castle._siegeStartTimeSeconds, 4 * 86400 + 20 * 3600 - (22 * 3600 + 13 * 60 + 20));
    }
}

}  // namespace
}  // namespace vosk::sandbox
