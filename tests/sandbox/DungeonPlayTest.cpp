#include "tests/sandbox/PlayTest.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using SandboxDungeons = PlayTest;

constexpr int32_t kVault = 21, kVaultTime = 101, kCatacombTime = 201;
constexpr int32_t kFloodedGallery = 1011, kSealedCistern = 1013, kMoltenThrone = 1022, kBoneCrypt = 2011;
constexpr int32_t kHourglass = 10501, kGold = 1001;

/// The record of a group in the list.
DungeonTimeInfo RecordOf(Visitor& visitor, int32_t group) {
    const auto [records] = ASK(visitor, DungeonTimeInfoList);
    for (const DungeonTimeInfo& record : records) {
        if (record._tid == group) return record;
    }
    ADD_FAILURE() << "no record of " << group;
    return {};
}

TEST_F(SandboxDungeons, EachGroupHasItsAllowanceWhichItsCycleRenews) {
    Visitor& ann = Visit("ann");
    const auto records = std::get<0>(ASK(ann, DungeonTimeInfoList));
    ASSERT_EQ(records.size(), 3u) << "one for each group";
    EXPECT_EQ(records[0]._tid, kVaultTime);
    EXPECT_EQ(records[0]._endTimeSeconds, 3'600);
    EXPECT_EQ(records[0]._chargeCount, 0);

    ann.player.dungeonTimes[kVaultTime].seconds = 10;
    ann.player.dungeonTimes[kVaultTime].charges = 2;
    ann.player.dungeonTimes[kCatacombTime].seconds = 0;
    Clock::Advance(24 * 60 * 60);
    EXPECT_EQ(RecordOf(ann, kVaultTime)._endTimeSeconds, 3'600) << "a new day";
    EXPECT_EQ(RecordOf(ann, kVaultTime)._chargeCount, 0);
    EXPECT_EQ(RecordOf(ann, kCatacombTime)._endTimeSeconds, 0) << "never reset";
}

TEST_F(SandboxDungeons, AnEntryIsCheckedPaidAndTimedUntilTheWayHome) {
    Visitor& ann = Visit("ann");
    const std::pair<int32_t, int> refusals[] = {{kSealedCistern, 7}, {kMoltenThrone, 3}, {kFloodedGallery, 6}, {99, 7}};
    for (const auto& [dungeon, result] : refusals) EXPECT_EQ(RESULT(ann, Dungeon_Teleport, dungeon), result) << dungeon;
    ann.Give(kGold, 1'000);
    ann.SetLevel(13);
    EXPECT_EQ(RESULT(ann, Dungeon_Teleport, kBoneCrypt), 2) << "5 to 12";
    ann.player.dungeonTimes[kVaultTime].seconds = 0;
    EXPECT_EQ(RESULT(ann, Dungeon_Teleport, kFloodedGallery), 4);
    ann.player.dungeonTimes[kVaultTime].seconds = 70;
    const int64_t gold = ann.player.info._gold;
    EXPECT_EQ(RESULT(ann, Dungeon_Teleport, kFloodedGallery), 0);
    EXPECT_EQ(ann.player.info._gold, gold - 500);
    ann.Expect(VOSK_MESSAGE(S2C_Character_Teleport));
    EXPECT_EQ(ann.player.info._mapNum, kVault);

    // On arrival and each minute, the time left; then the way home.
    ann.Push(C2S_WorldMap_Loaded_Send);
    auto [arrival] = ann.Expect(VOSK_MESSAGE(S2C_DungeonTimeInfoUpdate));
    EXPECT_EQ(arrival._tid, kVaultTime);
    EXPECT_EQ(arrival._endTimeSeconds, 70);
    Run(60.5);
    auto [minute] = ann.Expect(VOSK_MESSAGE(S2C_DungeonTimeInfoUpdate));
    EXPECT_NEAR(minute._endTimeSeconds, 10, 1);
    EXPECT_FALSE(ann.Got("S2C_DungeonTimeOut"));
    Run(10.5);
    ann.Expect(VOSK_MESSAGE(S2C_DungeonTimeOut));
    ann.Expect(VOSK_MESSAGE(S2C_Character_Teleport));
    EXPECT_EQ(ann.player.info._mapNum, kTown);
    EXPECT_EQ(RecordOf(ann, kVaultTime)._endTimeSeconds, 0);
}

TEST_F(SandboxDungeons, AnHourglassAddsTimeWithinTheDailyChargesAndTheMaximum) {
    Visitor& ann = Visit("ann");
    const int64_t glasses = ann.Give(kHourglass, 3);
    EXPECT_EQ(ASK(ann, Item_Use, glasses), std::tuple(0, glasses, 2));
    EXPECT_EQ(RecordOf(ann, kVaultTime)._endTimeSeconds, 3'600 + 1'800);
    Run(1.1);
    EXPECT_EQ(RESULT(ann, Item_Use, glasses), 0);
    const DungeonTimeInfo full = RecordOf(ann, kVaultTime);
    EXPECT_EQ(full._endTimeSeconds, 7'200) << "the group's maximum";
    EXPECT_EQ(full._chargeCount, 2);
    Run(1.1);
    EXPECT_EQ(RESULT(ann, Item_Use, glasses), 15) << "two charges a day";
    ann.player.dungeonTimes[kVaultTime].charges = 0;
    EXPECT_EQ(RESULT(ann, Item_Use, glasses), 18) << "at the maximum";
    EXPECT_EQ(ann.player.bag.Find(glasses)->_itemCount, 1);
}

}  // namespace
}  // namespace vosk::sandbox
