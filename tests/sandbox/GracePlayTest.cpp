#include "items/data/Currencies.h"
#include "tests/sandbox/PlayTest.h"
#include "wire/UpgradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using SandboxGrace = PlayTest;

constexpr int32_t kDawnDew = 7401, kSunstone = 7402;
constexpr int32_t kDawn = 1, kTide = 2;

TEST_F(SandboxGrace, TheListHasOneStepPerGroupInTableOrder) {
    Visitor& ann = Visit("ann");
    ann.player.grace[kTide] = 2023;
    const std::vector<GraceInfo> list = std::get<0>(ASK(ann, Grace_Info_List));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]._groupID, kDawn);
    EXPECT_EQ(list[0]._graceTID, 1011) << "a group not climbed yet is at its first step";
    EXPECT_EQ(list[1]._groupID, kTide);
    EXPECT_EQ(list[1]._graceTID, 2023);
}

TEST_F(SandboxGrace, ALevelUpChecksOfferMaterialAndPriceBeforeItRolls) {
    Visitor& ann = Visit("ann");
    // A new character brings dew and sunstones.
    const int64_t dew = ann.UidOf(kDawnDew), sunstone = ann.UidOf(kSunstone);
    const int64_t potion = ann.UidOf(kNovicePotion);
    ann.player.info._gold = 10'000;
    // Group, material, rate, and the result.
    const std::tuple<int32_t, int64_t, int32_t, uint8_t> refusals[] = {
        {9, dew, 1000, 4},     // no such group
        {kDawn, dew, 123, 7},  // no offer at that rate
        {kDawn, -1, 1000, 2},  // the offer takes a material
        {kDawn, potion, 1000, 5}, {kDawn, 999'999, 1000, 5},
        {kTide, dew, 1000, 5},  // the tide's first chapter takes none
    };
    for (const auto& [group, uid, rate, result] : refusals) {
        const auto [code, materialUID, count, info] = ASK(ann, Grace_LevelUp, group, uid, rate);
        EXPECT_EQ(code, result) << group << " " << uid << " " << rate;
        EXPECT_EQ(materialUID, uid);
    }
    EXPECT_EQ(ann.player.bag.Find(dew)->_itemCount, 30) << "a refusal takes nothing";
    EXPECT_EQ(ann.player.info._gold, 10'000);

    ann.player.info._gold = 999;
    const auto [poor, poorUID, poorCount, poorInfo] = ASK(ann, Grace_LevelUp, kDawn, sunstone, 1000);
    EXPECT_EQ(poor, 6);
    EXPECT_EQ(poorCount, 3) << "the true count left";
    ASK(ann, Item_Lock, sunstone, true);
    EXPECT_EQ(RESULT(ann, Grace_LevelUp, kDawn, sunstone, 1000), 2) << "locked";
    ann.player.info._gold = 10'000;

    const auto [code, materialUID, count, info] = ASK(ann, Grace_LevelUp, kDawn, dew, 1000);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(count, 29);
    EXPECT_EQ(info._groupID, kDawn);
    EXPECT_EQ(info._graceTID, 1012);
    EXPECT_EQ(ann.player.info._gold, 9'000);
    EXPECT_TRUE(ann.player.buffs.contains(600102));

    const auto [free, freeUID, freeCount, freeInfo] = ASK(ann, Grace_LevelUp, kTide, int64_t{-1}, 1000);
    EXPECT_EQ(free, 0);
    EXPECT_EQ(freeInfo._graceTID, 2012);
    EXPECT_TRUE(ann.player.buffs.contains(600102)) << "each group keeps its own buff";
    EXPECT_TRUE(ann.player.buffs.contains(600202));

    ann.player.grace[kDawn] = 1103;
    EXPECT_EQ(std::get<0>(ASK(ann, Grace_LevelUp, kDawn, dew, 1000)), 3) << "the last step";
}

}  // namespace
}  // namespace vosk::sandbox
