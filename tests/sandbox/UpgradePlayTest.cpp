/*
 * Covers two ways of giving items up: registering them in a collection and dissolving them for
 * materials. Both tests first run a table of refusals, then show that nothing was lost, and then
 * make the same kind of request succeed. Items are addressed by the uid of the stack in the bag,
 * and collections by table and slot number.
 */
#include "items/data/Currencies.h"
#include "tests/sandbox/PlayTest.h"
#include "wire/UpgradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using SandboxUpgrades = PlayTest;

constexpr int32_t kWornSword = 20101, kWornBow = 20201, kWornArmor = 21201, kChipped = 26101, kHeroBlade = 26105,
                  kHeirloom = 26108, kPowder = 7001, kSoulGem = 7003;
constexpr int32_t kFirstSteps = 1, kRelics = 5, kTravelSupplies = 51;

TEST_F(SandboxUpgrades, ACollectionTakesOneUnitForAFreeSlotAndRefusesTheRest) {
    Visitor& ann = Visit("ann");
    const int64_t worn = ann.UidOf(kWornSword), bow = ann.Give(kWornBow), armor = ann.Give(kWornArmor);
    const int64_t potions = ann.UidOf(kNovicePotion), stock = ann.player.bag.Find(potions)->_itemCount;
    ASK(ann, Item_Lock, armor, true);
    // The worn sword gets 3 where it fits and 4 in kRelics, so whether an item fits is decided
    // before whether it is worn. The armor fits its slot and is held back by its lock alone.
    const std::tuple<int32_t, uint8_t, int64_t, int16_t> refusals[] = {
        {kFirstSteps, 0, worn, 3}, {kFirstSteps, 1, armor, 2}, {kFirstSteps, 1, bow, 4},
        {kFirstSteps, 2, bow, 4},  {kRelics, 0, worn, 4},      {999, 0, bow, 4},
    };
    for (const auto& [tableID, slot, uid, result] : refusals) {
        EXPECT_EQ(ASK(ann, Item_Collection_Regist, tableID, slot, uid), std::tuple(result, tableID, 0))
            << tableID << " slot " << int{slot};
    }
    EXPECT_TRUE(std::get<0>(ASK(ann, Item_Collection_Info)).empty()) << "a refusal leaves no record";

    // The last field has one bit per filled slot: slot 0 gives 0b01, and slot 1 later makes it
    // 0b11.
    EXPECT_EQ(ASK(ann, Item_Collection_Regist, kFirstSteps, 0, bow), std::tuple(0, kFirstSteps, 0b01));
    EXPECT_EQ(ann.player.bag.Find(bow), nullptr);
    // A filled slot is reported ahead of the item's own state, for the worn sword got 3 here while
    // the slot was free.
    EXPECT_EQ(RESULT(ann, Item_Collection_Regist, kFirstSteps, 0, worn), 1) << "the slot is filled";
    ASK(ann, Item_Lock, armor, false);
    EXPECT_EQ(ASK(ann, Item_Collection_Regist, kFirstSteps, 1, armor), std::tuple(0, kFirstSteps, 0b11));
    EXPECT_EQ(ASK(ann, Item_Collection_Regist, kTravelSupplies, 0, potions), std::tuple(0, kTravelSupplies, 0b01));
    EXPECT_EQ(ann.player.bag.Find(potions)->_itemCount, stock - 1);
    const std::vector<ItemCollectionInfo> records = std::get<0>(ASK(ann, Item_Collection_Info));
    // Three registrations make two records, one per collection.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].collectionData, 0b11);
}

TEST_F(SandboxUpgrades, DissolvingIsWholeOrRefusedAndCostsGoldAnItem) {
    Visitor& ann = Visit("ann");
    const int64_t chipped = ann.Give(kChipped), hero = ann.Give(kHeroBlade), heirloom = ann.Give(kHeirloom);
    const int64_t locked = ann.Give(kChipped);
    ASK(ann, Item_Lock, locked, true);
    // One bad entry refuses the whole list, and the reply then names no items. The last row is a
    // valid pair that fails for lack of gold.
    const std::pair<std::vector<int64_t>, uint8_t> refusals[] = {
        {{}, 3},
        {{chipped, 999}, 3},
        {{chipped, locked}, 1},
        {{ann.UidOf(kWornSword)}, 2},
        {{heirloom}, 4},
        {{ann.UidOf(kNovicePotion)}, 4},
        {{chipped, chipped}, 5},
        {{chipped, hero}, 6},
    };
    for (const auto& [uids, result] : refusals) {
        EXPECT_EQ(ASK(ann, Item_Dissolution, uids), std::tuple(result, std::vector<int64_t>{})) << int{result};
    }
    EXPECT_TRUE(ann.player.bag.Find(chipped));

    ann.Give(kGoldTID, 2'000);
    const int64_t gold = ann.player.info._gold;
    // Drops what the gift of gold may have sent, so that the notices checked below come from the
    // dissolution.
    ann.ClearPending();
    EXPECT_EQ(ASK(ann, Item_Dissolution, std::vector{chipped, hero}), std::tuple(0, std::vector{chipped, hero}));
    // 1,000 gold for each of the two items.
    EXPECT_EQ(ann.player.info._gold, gold - 2'000);
    EXPECT_FALSE(ann.player.bag.Find(chipped));
    EXPECT_FALSE(ann.player.bag.Find(hero));
    EXPECT_EQ(ann.player.bag.Count(kPowder), 1);
    EXPECT_EQ(ann.player.bag.Count(kSoulGem), 1);
    EXPECT_TRUE(ann.Got("S2C_Item_Get")) << "the results come as item notices";
    EXPECT_TRUE(ann.Got("S2C_CharacterInfo"));
}

}  // namespace
}  // namespace vosk::sandbox
