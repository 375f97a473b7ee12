/*
 * Keeps each player's doll and card stacks, one per table id, and spends scrolls to summon a doll
 * or take on a card's figure. Copies are added through GiveCompanion, and CompanionDice supplies
 * the random source for requests that draw. Summoning and transforming both check ownership, then
 * take the scroll, then record the new state and send it out.
 */
#include "sandbox/rules/Companions.h"

#include "items/data/ItemTable.h"
#include "wire/CompanionMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

std::map<int32_t, MagicDollInfo>& StacksOf(Player& player, CompanionKind kind) {
    return kind == CompanionKind::kDoll ? player.dolls : player.cards;
}

/// Takes one scroll of that template by its uid; false when there is none.
bool TakeScroll(Player& player, int64_t scrollUID, int32_t scrollTID) {
    const ItemInfo* scroll = player.bag.Find(scrollUID);
    if (!scroll || scroll->_tableID != scrollTID || scroll->_itemCount <= 0) return false;
    player.bag.Remove(scrollUID, 1);
    return true;
}

}  // namespace

std::vector<MagicDollInfo> ListCompanions(const Player& player, CompanionKind kind) {
    const auto& stacks = kind == CompanionKind::kDoll ? player.dolls : player.cards;
    std::vector<MagicDollInfo> listed;
    for (const auto& [tableID, stack] : stacks) listed.push_back(stack);
    return listed;
}

RandomSource CompanionDice(const World& world, Player& player) {
    uint64_t seed = world.seed;
    // Each call uses up one value of companionDraws, so a second call gives a different sequence;
    // take the dice once per request and keep them. The unsigned arithmetic wraps by design of the
    // mixing.
    for (const uint64_t part : {static_cast<uint64_t>(player.uid), player.companionDraws++}) {
        seed = (seed ^ part) * 0x9E3779B97F4A7C15ULL + 0xBF58476D1CE4E5B9ULL;
    }
    return RandomSource(seed);
}

MagicDollInfo& GiveCompanion(World& world, Player& player, CompanionKind kind, int32_t tableID, int64_t count) {
    auto [found, isNew] = StacksOf(player, kind).try_emplace(tableID);
    MagicDollInfo& stack = found->second;
    // Only a new stack draws a uid; an existing one keeps its uid and its lock, and just grows.
    if (isNew) stack = {._uid = world.NewUID(), ._tableID = tableID};
    stack._itemCount += count;
    return stack;
}

const MagicDollInfo* ToggleCompanionLock(Player& player, CompanionKind kind, int32_t tableID) {
    auto& stacks = StacksOf(player, kind);
    const auto found = stacks.find(tableID);
    if (found == stacks.end()) return nullptr;
    // Takings refuses locked stacks, so this flag shields the copies from synthesis and
    // decomposition.
    found->second._isLock = !found->second._isLock;
    return &found->second;
}

SummonResult SummonDoll(World& world, Player& player, int64_t scrollUID, int32_t tableID) {
    // Ownership is tested first, so that asking for a doll the player lacks costs no scroll. Both
    // failures give the same result.
    if (!player.dolls.contains(tableID) || !TakeScroll(player, scrollUID, kDollScrollTID)) {
        return SummonResult::kNotEnoughScroll;
    }
    player.summonedDoll = tableID;
    world.Tell(player.uid, S2C_MagicDoll_Info_Send, player.uid, tableID, true);
    return SummonResult::kSuccess;
}

TransformResult Transform(World& world, Player& player, int32_t tableID, int64_t scrollUID) {
    if (!player.cards.contains(tableID)) return TransformResult::kNotFoundTransform;
    if (!TakeScroll(player, scrollUID, kCardScrollTID)) return TransformResult::kNotEnoughScroll;
    // Set before Announce, which is handed only the player and so has no other way to learn the
    // new figure.
    player.transformID = tableID;
    world.Announce(player);
    return TransformResult::kSuccess;
}

int64_t ScrollCount(Player& player, int64_t scrollUID) {
    const ItemInfo* scroll = player.bag.Find(scrollUID);
    return scroll ? scroll->_itemCount : 0;
}

}  // namespace vosk::sandbox
