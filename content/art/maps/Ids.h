/*
 * Numbers the maps and NPCs; a name without a value is one above the name before it, so kMerchant
 * is 102 and an insertion renumbers those that follow.
 */
#pragma once

namespace vosk::content {

/// Rows of WorldMapTable.
enum MapId { kTown = 1, kField, kDungeon };

/// Rows of NPCTable.
enum NpcId {
    kElder = 101,
    kMerchant,
    kSmith,
    kKeeper,
    kWayfinder,
    kScholar,
    kGuard,
    kVillager,
    kTrader,
    kScout,
    kGateToField = 151,
    kGateToTown,
    kGateToDungeon,
    kGateFromDungeon,
    kSlime = 1001,
    kMushroom,
    kBoar,
    kWolf,
    kGoblin,
    kGoblinArcher,
    kGolem,
    kBat = 1101,
    kCaveSlime,
    kSkeleton,
    kSkeletonArcher,
    kLich,
};

}  // namespace vosk::content
