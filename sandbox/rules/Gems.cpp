/*
 * Rolls the options of gems and carries out the three requests that change a gem: enchant, re-roll
 * and rank-up. Each request runs its checks first, then takes the price, then spends scroll or
 * materials, and only then changes the gem in the bag; the answer carries a copy of the gem as it
 * ends up. Spending can move bag entries, so pointers into the bag are fetched again by UID after
 * it. Option rolls use dice seeded from the gem, while the success of an enchant is drawn from the
 * world's dice.
 */
#include "sandbox/rules/Gems.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

#include "items/data/ItemEnums.h"
#include "sandbox/rules/Inventory.h"
#include "social/chat/WorldNotifyUI.h"
#include "upgrades/enchant/EnchantTables.h"
#include "upgrades/gems/GemResults.h"
#include "upgrades/gems/GemTables.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// What a re-roll can give, with the largest value at grade 1.
struct OptionRoll {
    OptionTypeEnum type;
    int32_t largest;
};
constexpr OptionRoll kRolls[] = {
    {eOption_Str_Up, 1},           {eOption_Dex_Up, 1},         {eOption_Con_Up, 1}, {eOption_Int_Up, 1},
    {eOption_Wiz_Up, 1},           {eOption_MaxHp, 30},         {eOption_Armor, 2},  {eOption_AttackRate_Melee, 2},
    {eOption_AttackRate_Range, 2}, {eOption_HpRecoveryTick, 3},
};

// Null for an unknown row and for anything that is not a gem, so callers use it as lookup and test
// in one.
const ItemTableData* GemRow(const World& world, const ItemInfo& item) {
    const ItemTableData* row = world.data.Find<ItemTableData>(item._tableID);
    return row && row->ItemType == kEquipItem && row->IsGemStone() ? row : nullptr;
}

/// An option that the gem's other positions do not hold. The dice are the gem's own, so that making and re-rolling
/// gems leaves the world's dice, and so every fight and drop after it, as they would have been.
void RollOption(RandomSource& dice, ItemInfo& gem, size_t k, int32_t grade) {
    std::vector<const OptionRoll*> free;
    for (const OptionRoll& roll : kRolls) {
        // Position k itself is left out of the test, so a re-roll may land on the type it already
        // had. The pick below needs a list that is not empty: ten kinds against the few positions
        // of a gem leave some free.
        const bool isHeld = std::ranges::any_of(std::views::iota(size_t{0}, gem._option.size()), [&](size_t other) {
            return other != k && gem._option[other] == static_cast<int16_t>(roll.type);
        });
        if (!isHeld) free.push_back(&roll);
    }
    const OptionRoll& roll = *free[static_cast<size_t>(dice.Range(0, static_cast<int>(std::ssize(free))))];
    gem._option[k] = static_cast<int16_t>(roll.type);
    // The upper bound of Range is exclusive, as in the pick above, hence the + 1: eOption_MaxHp at
    // grade 3 gives 1 to 90. Grade 0 rolls like grade 1.
    gem._option_Value[k] = dice.Range(1, roll.largest * std::max(grade, 1) + 1);
}

/// The dice of one gem: its UID and how often its options were rolled.
RandomSource DiceOf(const ItemInfo& gem) {
    // The seed is built from the options and values themselves, not from a counter. The same UID
    // with the same options therefore gives the same roll again, and a re-roll that changes the
    // options also changes the dice of the next one. The unsigned arithmetic may wrap, which is
    // well defined.
    uint64_t seed = static_cast<uint64_t>(gem._uid) * 0x9e3779b97f4a7c15ULL;
    for (size_t k = 0; k < gem._option.size(); ++k) {
        seed = seed * 31 + static_cast<uint64_t>(gem._option[k]) * 131 + static_cast<uint64_t>(gem._option_Value[k]);
    }
    return RandomSource(seed);
}

// A stack that is used up is no longer found in the bag and counts as 0.
int64_t LeftOf(Player& player, int64_t uid) {
    const ItemInfo* item = player.bag.Find(uid);
    return item ? item->_itemCount : 0;
}

// An _equipSlot of 0 or more means worn, so the empty item has to say -1.
ItemInfo Missing(int64_t uid) { return ItemInfo{._uid = uid, ._equipSlot = -1}; }

/// What a refusal answers: the gem as it stands, or an empty one of that UID, and the scrolls left.
GemOutcome Refusal(Player& player, int64_t gemUID, int64_t scrollUID, int16_t result) {
    const ItemInfo* gem = player.bag.Find(gemUID);
    return {.result = result, .item = gem ? *gem : Missing(gemUID), .scrollCount = LeftOf(player, scrollUID)};
}

/// The gem and the scroll of a request that spends one scroll on one gem.
struct GemAndScroll {
    /// The codes a request refuses with when the gem is missing, the scroll is not of its kind, or either is locked.
    struct Refusals {
        // Callers fill these by position with four codes of one type, so a change of order would
        // still compile and mix up the answers.
        int16_t noGem, wrongScroll, gemLocked, scrollLocked;
    };

    /// Looks both up and checks their locks, in that order; gives the refusal, or nothing when both may be used.
    std::optional<int16_t> Find(World& world, Player& player, int64_t gemUID, int64_t scrollUID, int scrollSubType,
                                const Refusals& refusals) {
        gem = player.bag.Find(gemUID);
        row = gem ? GemRow(world, *gem) : nullptr;
        if (!row) return refusals.noGem;
        const ItemInfo* scroll = player.bag.Find(scrollUID);
        scrollRow = scroll ? world.data.Find<ItemTableData>(scroll->_tableID) : nullptr;
        if (!scrollRow || scrollRow->ItemSubType != scrollSubType) return refusals.wrongScroll;
        // Locks come last: a locked gem offered with the wrong scroll is answered as a wrong
        // scroll.
        if (gem->_isLock) return refusals.gemLocked;
        if (scroll->_isLock) return refusals.scrollLocked;
        return std::nullopt;
    }

    // Points into the bag, so it is good only until something is consumed; the two rows below
    // belong to the tables and do not move with the bag.
    ItemInfo* gem = nullptr;
    const ItemTableData* row = nullptr;
    const ItemTableData* scrollRow = nullptr;
};

}  // namespace

// Needs the UID to be set already, since the dice are seeded from it. An item that is not a gem is
// left untouched.
void RollGemOptions(World& world, ItemInfo& gem) {
    const ItemTableData* row = GemRow(world, gem);
    if (!row) return;
    // Grade 2 fills positions 0 to 2; a negative grade counts as 0 and fills one. The size of the
    // option array is the ceiling.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(row->Grade, 0)) + 1, gem._option.size());
    RandomSource dice = DiceOf(gem);
    // Each roll sees the types written before it, which keeps the types of one gem distinct.
    for (size_t k = 0; k < count; ++k) RollOption(dice, gem, k, row->Grade);
}

// The price and the scroll are gone whether or not the enchant succeeds; refusals are all decided
// before the scroll is spent.
GemOutcome EnchantGem(World& world, Player& player, int64_t gemUID, int64_t scrollUID) {
    GemOutcome outcome;
    const auto refuse = [&](int16_t result) { return Refusal(player, gemUID, scrollUID, result); };
    GemAndScroll used;
    if (auto refused = used.Find(
            world, player, gemUID, scrollUID, kItem_GemEnchantScroll,
            {kItem_GemStoneEnchant_Result_CantEnchantNotFoundEquipItem, kItem_GemStoneEnchant_Result_DontEnchant,
             kItem_GemStoneEnchant_Result_GemStoneLock, kItem_GemStoneEnchant_Result_ScrollLock})) {
        return refuse(*refused);
    }
    ItemInfo* gem = used.gem;
    const ItemTableData* row = used.row;
    const ItemTableData* scrollRow = used.scrollRow;
    // The next gem must exist as a row, so that a success never writes an ID that the tables lack.
    if (row->EnchantGroup != scrollRow->EnchantGroup || row->NextID <= 0 ||
        !world.data.Find<ItemTableData>(row->NextID)) {
        return refuse(kItem_GemStoneEnchant_Result_DontEnchant);
    }
    // A gem without a cost row is enchanted for the scroll alone. Paying is the last check, so
    // that no later refusal can follow a payment.
    const ItemEnchantCostTableData* cost = world.data.Find<ItemEnchantCostTableData>(row->EnchantTID);
    if (cost && !Pay(player, cost->CostItemId_1, cost->CostItemCount_1)) {
        return refuse(kItem_GemStoneEnchant_Result_DontHaveCostItem);
    }
    // A world.enchantOdds of 0 or more replaces the list; a negative one leaves it in force. Grade
    // 1 then reads index 0 for 0.8, grade 3 reads index 2 for 0.5, and grade 7 is held at the
    // last, 0.35.
    const double odds = world.enchantOdds >= 0
                            ? world.enchantOdds
                            : kGemEnchantOdds[std::clamp<size_t>(static_cast<size_t>(std::max(row->Grade, 1)) - 1, 0,
                                                                 std::size(kGemEnchantOdds) - 1)];
    const bool isSuccess = world.random.Value() < odds;
    const int32_t next = row->NextID;
    Consume(player, scrollUID, 1);
    // Spending the scroll may move the bag's entries: look the gem up again.
    gem = player.bag.Find(gemUID);
    // Only the table ID changes, so UID, options and values carry over to the next level.
    if (isSuccess) gem->_tableID = next;
    outcome.result = isSuccess ? kItem_GemStoneEnchant_Result_Success : kItem_GemStoneEnchant_Result_Fail;
    outcome.item = *gem;
    outcome.scrollCount = LeftOf(player, scrollUID);
    return outcome;
}

GemOutcome ReproduceGem(World& world, Player& player, int64_t gemUID, int64_t scrollUID,
                        const std::array<bool, 5>& locks) {
    GemOutcome outcome;
    const auto refuse = [&](int16_t result) { return Refusal(player, gemUID, scrollUID, result); };
    GemAndScroll used;
    if (auto refused =
            used.Find(world, player, gemUID, scrollUID, kItem_OptionResetScroll,
                      {kItem_GemStoneReproduction_Result_CantReproductionNotFoundEquipItem,
                       kItem_GemStoneReproduction_Result_DontReproduction,
                       kItem_GemStoneReproduction_Result_GemStoneLock, kItem_GemStoneReproduction_Result_ScrollLock})) {
        return refuse(*refused);
    }
    ItemInfo* gem = used.gem;
    const ItemTableData* row = used.row;
    const ItemTableData* scrollRow = used.scrollRow;
    // A gem of grade 1 or less can be re-rolled only at the end of its chain, where NextID is -1;
    // from grade 2 up the place in the chain does not matter.
    if (row->EnchantGroup != scrollRow->EnchantGroup || (row->Grade <= 1 && row->NextID != -1)) {
        return refuse(kItem_GemStoneReproduction_Result_DontReproduction);
    }
    // Locks on empty positions do not count: a gem with three options and locks on positions 0 and
    // 4 has one locked, and pays for one.
    int options = 0, locked = 0;
    for (size_t k = 0; k < gem->_option.size(); ++k) {
        if (gem->_option[k] == 0) continue;
        ++options;
        if (locks[k]) ++locked;
    }
    // Also catches a gem without any options, where both counts are 0.
    if (locked >= options) return refuse(kItem_GemStoneReproduction_Result_AllLock);
    // The first row for this grade and number of locks sets the price; without such a row only the
    // scroll is spent.
    for (const AdditionalOptionResetTableData& line : world.data.Rows<AdditionalOptionResetTableData>()) {
        if (line.Grade != row->Grade || line.ResetLock_Count != locked) continue;
        if (!Pay(player, line.CostItem_TID, line.CostItem_Count)) {
            return refuse(kItem_GemStoneReproduction_Result_DontHaveCostItem);
        }
        break;
    }
    Consume(player, scrollUID, 1);
    gem = player.bag.Find(gemUID);
    // Seeded before the loop writes to the gem, from the options it is about to replace.
    RandomSource dice = DiceOf(*gem);
    for (size_t k = 0; k < gem->_option.size(); ++k) {
        // RollOption treats the other positions as held, be they locked or still waiting for their
        // turn. Position 1 thus avoids the old type of position 2, while position 2 avoids the new
        // type of position 1.
        if (gem->_option[k] != 0 && !locks[k]) RollOption(dice, *gem, k, row->Grade);
    }
    outcome.result = kItem_GemStoneReproduction_Result_Success;
    outcome.item = *gem;
    outcome.scrollCount = LeftOf(player, scrollUID);
    return outcome;
}

RankUpOutcome RankUpGem(World& world, Player& player, int64_t gemUID, const std::array<int64_t, 3>& materials) {
    RankUpOutcome outcome{.materials = materials};
    // Writes into the shared outcome and returns a copy of it, so the materials set at the start
    // are part of each refusal.
    const auto refuse = [&](int16_t result) {
        const ItemInfo* gem = player.bag.Find(gemUID);
        outcome.item = gem ? *gem : Missing(gemUID);
        outcome.result = result;
        return outcome;
    };
    ItemInfo* gem = player.bag.Find(gemUID);
    const ItemTableData* row = gem ? GemRow(world, *gem) : nullptr;
    if (!row) return refuse(Item_GemStoneRankUp_Result_NotFoundItem);
    // Each of the four must be its own gem: none is spent twice, and the target is never its own material.
    std::array<int64_t, 4> uids = {gemUID, materials[0], materials[1], materials[2]};
    // Sorting puts equal UIDs side by side, which is all that adjacent_find compares: 7, 3, 7, 5
    // becomes 3, 5, 7, 7 and is refused.
    std::ranges::sort(uids);
    if (std::ranges::adjacent_find(uids) != uids.end()) return refuse(Item_GemStoneRankUp_Result_NotFoundItem);
    std::array<const ItemInfo*, 3> sources{};
    for (size_t i = 0; i < materials.size(); ++i) {
        sources[i] = player.bag.Find(materials[i]);
        if (!sources[i]) return refuse(Item_GemStoneRankUp_Result_NotFoundItem);
    }
    if (gem->_isLock) return refuse(Item_GemStoneRankUp_Result_GemStoneLock);
    if (std::ranges::any_of(sources, [](const ItemInfo* source) { return source->_isLock; })) {
        return refuse(Item_GemStoneRankUp_Result_SrcGemStoneLock);
    }
    const GemRankUpTableData* recipe = nullptr;
    for (const GemRankUpTableData& line : world.data.Rows<GemRankUpTableData>()) {
        if (line.GemID == row->ID) {
            recipe = &line;
            break;
        }
    }
    // Grade 5 cannot rank up even at the end of its chain, nor can a gem whose row has no enchant
    // level.
    const bool isLast = row->Enchant >= 1 && row->Grade != 5 && row->NextID == -1;
    if (!isLast || !recipe || !world.data.Find<ItemTableData>(recipe->NextGemID)) {
        return refuse(Item_GemStoneRankUp_Result_CantRankUp);
    }
    // The enchant level of a material is not compared: an unenchanted gem of the same subtype,
    // group and grade will do.
    for (const ItemInfo* source : sources) {
        const ItemTableData* material = GemRow(world, *source);
        // A worn gem is not spent from under the character.
        if (!material || source->_equipSlot >= 0 || material->ItemSubType != row->ItemSubType ||
            material->GroupID != row->GroupID || material->Grade != row->Grade) {
            return refuse(Item_GemStoneRankUp_Result_CantRankUp);
        }
    }
    if (!Pay(player, recipe->CostItem_TID, recipe->CostItem_Count)) {
        return refuse(Item_GemStoneRankUp_Result_NotEnoughCost);
    }
    const int32_t next = recipe->NextGemID;
    // Every Consume may move entries, so each material is looked up by UID and the pointers in
    // sources are not used any more. The whole stack goes, not just one of it.
    for (const int64_t uid : materials) {
        if (const ItemInfo* source = player.bag.Find(uid)) Consume(player, uid, source->_itemCount);
    }
    gem = player.bag.Find(gemUID);
    gem->_tableID = next;
    outcome.result = Item_GemStoneRankUp_Result_Success;
    outcome.item = *gem;
    for (const Player* someone : world.Players()) {
        someone->Send(S2C_WorldNotify_Item_Get_Send, player.info._nickName, uint8_t{kItemGetTypeEnum_GemRankUp}, next,
                      player.info._mapNum);
    }
    return outcome;
}

}  // namespace vosk::sandbox
