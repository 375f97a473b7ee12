// Plays the sample game by its rules, as a plain player would, to keep its tables in balance.

#include "sandbox/rules/Character.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Drops.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/ItemUse.h"
#include "sandbox/rules/Skills.h"
#include "sandbox/rules/Stats.h"
#include "sandbox/rules/Travel.h"
#include "tests/sandbox/PlayTest.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {
namespace {

constexpr int32_t kNorthCrossroads = 202;

// The parameter is the class id the character is created with.
class SampleGame : public PlayTest, public testing::WithParamInterface<int32_t> {
protected:
    /// Of the field's river.
    static bool IsNorth(Cell cell) { return cell.z > 46; }

    void WalkToward(Player& player, Cell goal) {
        // Takes a single step per call, and stays put when the map offers none.
        if (const auto step = player.map->StepToward(player.cell, goal, 1)) Walk(world, player, *step);
    }

    /// Drinks, spends its stat points and wears whatever is of a higher grade.
    void LookAfter(Player& player) {
        std::array<int32_t, 5> points{};
        // All free points go into one stat chosen by class: ids 1, 2 and 3 map to places 0, 1 and
        // 3. The id must be one of these three, as it indexes the array directly.
        points[std::array{0, 1, 3}[player.info._tableID - 1]] = player.stats._bonusStat;
        if (player.stats._bonusStat > 0) SpendStatPoints(world, player, points);
        // Walks over a copy, because using or wearing an item can change the bag during the loop.
        for (const ItemInfo& item : std::vector(player.bag.items)) {
            const auto& row = world.data.Get<ItemTableData>(item._tableID);
            // Thirsty means strictly below half: 49 of 100 health drinks, 50 of 100 does not.
            const bool isThirsty = OptionOf(row, eOption_HpRecovery) && player.stats._hp * 2 < player.stats._maxHp;
            if (isThirsty && CheckUse(world, player, item._uid) == UseResult::kSuccess) {
                UseItem(world, player, item._uid, [](int64_t) {});
            }
            // An item that is already worn counts as its own equal, so it is not put on again, and
            // a tie in grade keeps what is worn.
            const bool hasAsGood = std::ranges::any_of(player.bag.items, [&](const ItemInfo& other) {
                const auto& worn = world.data.Get<ItemTableData>(other._tableID);
                return IsWorn(other) && worn.ItemSubType == row.ItemSubType && worn.Grade >= row.Grade;
            });
            if (!hasAsGood) Equip(world, player, item._uid);
        }
    }

    /// Whoever attacks it, or else the nearest monster of about its level.
    Npc* ChoosePrey(const Player& player) {
        Npc* best = nullptr;
        // Pairs compare their first part first, and false sorts before true, so an attacker beats
        // any other monster. Among the rest a level's difference weighs as much as 8 cells: one
        // level off at 10 cells scores 18 and beats an equal level at 20 cells.
        const auto rank = [&](const Npc& npc) {
            return std::pair(npc.target != player.uid,
                             Distance(npc.cell, player.cell) + 8 * std::abs(npc.row->Level - player.info._chrLevel));
        };
        for (Npc& npc : world.npcs) {
            if (npc.map != player.map || !MayAttack(player, npc) || npc.IsBoss()) continue;
            // Prey across the river is passed over; null is returned when nothing on this side
            // qualifies.
            if (IsNorth(npc.cell) != IsNorth(player.cell)) continue;
            if (!best || rank(npc) < rank(*best)) best = &npc;
        }
        return best;
    }

    // Loot comes before prey, but only between fights and only for the first drop in the list,
    // when it lies on the player's side.
    void Hunt(Player& player) {
        if (player.target == kNoUID && !world.drops.empty() &&
            IsNorth(world.drops.begin()->second.GetCell()) == IsNorth(player.cell)) {
            const auto& [uid, drop] = *world.drops.begin();
            // Copied before the pick-up, since the drop may be gone from the list afterwards.
            const Cell cell = drop.GetCell();
            if (PickUp(world, player, uid) != PickUpResult::kSuccess) WalkToward(player, cell);
        } else if (const Npc* prey = ChoosePrey(player)) {
            UseSkill(world, player, player.skills.begin()->first, prey->uid);
            StartAttack(world, player, prey->uid);
            // No target after the attempt means the attack did not start, so the player walks a
            // step closer and tries again next round.
            if (player.target == kNoUID) WalkToward(player, prey->cell);
        }
    }
};

TEST_P(SampleGame, AQuarterOfAnHourInTheFieldMakesReadyForTheCrypt) {
    Player& player = NewCharacter("ann", GetParam());
    Director(world, player).MoveTo(kField, kMeadow);
    Visitor& ann = Enter(player);
    // Up to 900 seconds of the game's clock in rounds of 0.4; the messages the visitor received
    // are thrown away after each.
    for (const double end = Clock::Now() + 15 * 60; Clock::Now() < end && player.CanAct(); ann.ClearPending()) {
        // From level 7 the hunt moves north. The check on the side keeps the trip from being taken
        // again once there.
        if (player.info._chrLevel >= 7 && !IsNorth(player.cell)) {
            ASSERT_EQ(TakeTrip(world, player, kNorthCrossroads), TripResult::kSuccess);
            Arrive(world, player);
        }
        LookAfter(player);
        Hunt(player);
        Run(0.4);
    }
    // The level is bounded on both sides, so tables that have become too generous fail as well as
    // those too harsh.
    EXPECT_EQ(player.totals.deaths, 0);
    EXPECT_GE(player.info._chrLevel, 12);
    EXPECT_LE(player.info._chrLevel, 21);
    EXPECT_GE(Weapon(world, player)->Grade, 2);
}

INSTANTIATE_TEST_SUITE_P(Classes, SampleGame, testing::Values(kKnight, kArcher, kSorcerer));

}  // namespace
}  // namespace vosk::sandbox
