#include "tests/sandbox/PlayTest.h"
#include "wire/SkillMessages.h"
#include "wire/TradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using SandboxItems = PlayTest;
using SandboxSkills = PlayTest;

constexpr int32_t kWornSword = 20101, kIronSword = 20102, kRing = 22401, kPowder = 7001;
constexpr int32_t kPowerStrike = 100101, kIronGuard = 100201, kWhirlwind = 100301;

TEST_F(SandboxItems, GearIsCheckedSwappedAndCounts) {
    Visitor& ann = Visit("ann");
    const int64_t old = ann.UidOf(kWornSword), sword = ann.Give(kIronSword);
    const std::pair<int64_t, int> refusals[] = {
        {5, 1}, {ann.UidOf(kNovicePotion), 2}, {old, 3}, {sword, 4}, {ann.Give(20201), 5}};
    for (const auto& [uid, result] : refusals) EXPECT_EQ(RESULT(ann, Item_Equip, uid), result);

    ann.SetLevel(3);
    EXPECT_EQ(ASK(ann, Item_Equip, sword), std::tuple(0, sword, 0, old));
    EXPECT_EQ(std::get<2>(ASK(ann, Item_Equip, ann.Give(kRing))), 12);

    const int maxHp = ann.player.stats._maxHp;
    const int64_t necklace = ann.Give(22201);
    ASK(ann, Item_Equip, necklace);
    EXPECT_EQ(ann.player.stats._maxHp, maxHp + 15);
    EXPECT_EQ(RESULT(ann, Item_Delete, necklace, 1), 3);
    EXPECT_EQ(ASK(ann, Item_UnEquip, necklace), std::tuple(0, 9, necklace));
    EXPECT_EQ(ann.player.stats._maxHp, maxHp);
    EXPECT_EQ(std::get<0>(ASK(ann, CharacterInfo))._equipItem[9], -1);
}

TEST_F(SandboxItems, APotionHealsAndKeepsItsCoolDownAndLock) {
    Visitor& ann = Visit("ann");
    // The starter kit's healing potions are set aside, so that the stack is the test's own.
    ann.player.bag.Remove(ann.UidOf(kPotion), ann.player.bag.Count(kPotion));
    const int64_t potions = ann.Give(kPotion, 2);
    ann.SetHp(10);
    EXPECT_EQ(ASK(ann, Item_Use, potions), std::tuple(0, potions, 1));
    EXPECT_EQ(ann.player.stats._hp, 80);
    EXPECT_EQ(ASK(ann, Item_Use, potions), std::tuple(5, potions, 1));
    Run(1);
    ASK(ann, Item_Lock, potions, true);
    EXPECT_EQ(RESULT(ann, Item_Use, potions), 4);
    ASK(ann, Item_Lock, potions, false);
    EXPECT_EQ(ASK(ann, Item_Use, potions), std::tuple(0, potions, 0));
    EXPECT_EQ(ann.player.bag.Find(potions), nullptr);
}

TEST_F(SandboxItems, AFullInventoryLosesNothingAndCanBeExpanded) {
    Visitor& ann = Visit("ann");
    ann.Give(kRing, 100 - std::ssize(ann.player.bag.items) + 1);
    ASSERT_EQ(world.drops.size(), 1u);
    const int64_t drop = world.drops.begin()->first;
    EXPECT_EQ(RESULT(ann, WorldMap_DropItem_Get, drop), 4);
    EXPECT_EQ(ASK(ann, ItemInven_Expand), std::tuple(0, 110));
    EXPECT_EQ(RESULT(ann, WorldMap_DropItem_Get, drop), 0);
    ann.player.info._ruby = 49;
    EXPECT_EQ(ASK(ann, ItemInven_Expand), std::tuple(2, 110));
}

TEST_F(SandboxItems, APurchaseHappensWholeOrNotAtAll) {
    Visitor& ann = VisitTown("ann");
    // The starter kit's healing potions are set aside, so that the stack is the test's own.
    ann.player.bag.Remove(ann.UidOf(kPotion), ann.player.bag.Count(kPotion));
    const int64_t mira = ann.Find(102).uid;
    constexpr int32_t kPotionLine = 10202, kArrowLine = 10204, kSwordLine = 10301;
    const std::pair<std::vector<BuyItemInfo>, int> refusals[] = {
        {{{kPotionLine, 20}, {kPotionLine, 6}}, 1},
        {{{kPotionLine, 500}, {kPotionLine, 500}, {kPotionLine, 500}}, 2},
        {{{kPotionLine, 1}, {kPotionLine, -1}}, 4},
        {{{kArrowLine, 1}}, 4},
        {{{kSwordLine, 1}}, 4}};
    for (const auto& [lines, result] : refusals) EXPECT_EQ(RESULT(ann, NPCShop_Buy, mira, lines), result);
    EXPECT_EQ(ann.player.bag.Count(kPotion), 0);

    const auto [result, gold, items] = ASK(ann, NPCShop_Buy, mira, {{kPotionLine, 20}, {kPotionLine, 5}});
    EXPECT_EQ(std::tuple(result, gold), std::tuple(0, 0));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]._itemCount, 25);

    const int64_t fenn = ann.Find(109).uid, potions = items[0]._uid;
    EXPECT_EQ(RESULT(ann, Item_Sell, mira, {{potions, 1}}), 4);
    EXPECT_EQ(RESULT(ann, Item_Sell, fenn, {{potions, 20}, {potions, 20}}), 2);
    EXPECT_EQ(RESULT(ann, Item_Sell, fenn, {{ann.UidOf(kWornSword), 1}}), 1);
    EXPECT_EQ(std::get<2>(ASK(ann, Item_Sell, fenn, {{potions, 25}})), 75);
}

TEST_F(SandboxItems, TheWarehouseSplitsAndJoinsStacksAndNeverCopiesThem) {
    Visitor& ann = VisitTown("ann");
    // The starter kit's healing potions are set aside, so that the stack is the test's own.
    ann.player.bag.Remove(ann.UidOf(kPotion), ann.player.bag.Count(kPotion));
    const int64_t potions = ann.Give(kPotion, 10), gold = ann.player.info._gold;
    EXPECT_EQ(RESULT(ann, Warehouse_ItemIn, {{potions, 6}, {potions, 6}}), 2);
    EXPECT_EQ(RESULT(ann, Warehouse_ItemIn, {{potions, -1}}), 2);
    EXPECT_EQ(RESULT(ann, Warehouse_ItemIn, {{ann.UidOf(kWornSword), 1}}), 2);
    EXPECT_EQ(RESULT(ann, Warehouse_ItemIn, {{potions, 6}}), 0);

    const auto [size, stored] = ASK(ann, Warehouse_ItemList);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored[0]._uid, potions);
    EXPECT_EQ(RESULT(ann, Warehouse_ItemOut, {{stored[0]._uid, 7}}), 3);
    EXPECT_EQ(RESULT(ann, Warehouse_ItemOut, {{stored[0]._uid, 6}}), 0);
    EXPECT_EQ(ann.player.bag.Find(potions)->_itemCount, 10);
    EXPECT_EQ(ann.player.info._gold, gold - 10);
}

TEST_F(SandboxSkills, ASkillIsCheckedPaidForAndAnnounced) {
    Visitor& ann = Visit("ann");
    const int64_t far = ann.Spawn(kBoar, 0, 6).uid;
    const Npc& boar = ann.Spawn(kBoar, 1, 0);
    const int mp = ann.player.stats._mp;
    const std::tuple<int32_t, int64_t, int> refusals[] = {
        {kWhirlwind, -1, 3}, {kPowerStrike, -1, 4}, {kPowerStrike, far, 7}};
    for (const auto& [skill, target, result] : refusals) {
        const auto reply = ASK(ann, Skill_Use, skill, target);
        EXPECT_EQ(std::pair(+std::get<0>(reply), std::get<CharacterStatsInfo>(reply)._mp), std::pair(result, mp));
    }
    EXPECT_EQ(std::get<CharacterStatsInfo>(ASK(ann, Skill_Use, kPowerStrike, boar.uid))._mp, mp - 6);
    EXPECT_EQ(std::get<2>(ann.Expect(VOSK_MESSAGE(S2C_Skill_Use_Notify))), kPowerStrike);
    EXPECT_LT(boar.hp, 65);
    Run(2);
    EXPECT_EQ(RESULT(ann, Skill_Use, kPowerStrike, boar.uid), 5);
    Run(2);
    ann.SetMp(0);
    EXPECT_EQ(RESULT(ann, Skill_Use, kPowerStrike, boar.uid), 2);
}

TEST_F(SandboxSkills, AnAreaSkillHitsTheMonstersInItsRange) {
    Visitor& ann = Visit("ann");
    ann.Learn(kWhirlwind);
    const Npc &left = ann.Spawn(kBoar, -1, 0), &right = ann.Spawn(kBoar, 2, 0), &far = ann.Spawn(kBoar, 0, 3);
    EXPECT_EQ(RESULT(ann, Skill_Use, kWhirlwind, -1), 0);
    EXPECT_EQ(std::tuple(left.hp < 80, right.hp < 80, far.hp), std::tuple(true, true, 80));
}

TEST_F(SandboxSkills, ABookTeachesOnceAndTheServerEndsTheBuff) {
    Visitor& ann = Visit("ann");
    const int64_t books = ann.Give(30102, 2);
    EXPECT_EQ(RESULT(ann, Item_Use, books), 2);
    ann.SetLevel(3);
    EXPECT_EQ(RESULT(ann, Item_Use, books), 0);
    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_Skill_Learn)))._tableID, kIronGuard);
    Run(1);
    EXPECT_EQ(RESULT(ann, Item_Use, books), 6);

    ASK(ann, Skill_Use, kIronGuard, -1);
    EXPECT_EQ(std::get<1>(ann.Expect(VOSK_MESSAGE(S2C_AddBuff))).lifeTime, 120);
    Run(100);
    EXPECT_NEAR(RESULT(ann, BuffList).at(0).lifeTime, 20, 1);
    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_RemoveBuff))), kIronGuard);
}

TEST_F(SandboxSkills, APromotionTakesItsPriceAndFollowsOntoTheQuickBar) {
    Visitor& ann = Visit("ann");
    EXPECT_EQ(RESULT(ann, Skill_Enchant, kPowerStrike, {0, 0, 0}), 3);
    ann.Give(kPowder, 4);
    EXPECT_EQ(RESULT(ann, Skill_Enchant, kPowerStrike, {1, 0, 0}), 6);
    ann.player.info._gold = 199;
    EXPECT_EQ(RESULT(ann, Skill_Enchant, kPowerStrike, {0, 0, 0}), 5);
    ann.player.info._gold = 200;
    EXPECT_EQ(ASK(ann, Skill_Enchant, kPowerStrike, {0, 0, 0}), std::tuple(0, kPowerStrike, kPowerStrike + 1));
    EXPECT_EQ(std::get<1>(ann.Expect(VOSK_MESSAGE(S2C_Item_Count))), 1);
    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_QuickSlot_Info))).at(0)._slotValue, kPowerStrike + 1);
    EXPECT_EQ(RESULT(ann, Skill_Use, kPowerStrike, -1), 3);
}

}  // namespace
}  // namespace vosk::sandbox
