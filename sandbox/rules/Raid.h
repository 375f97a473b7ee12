#pragma once

#include "maps/raid/BossRaidTable.h"
#include "sandbox/rules/World.h"

// The world boss's raid. Every boss rises in its hall at each full hour of UTC; its hall opens half an hour before
// and stays open until the boss falls. Those in the hall then count one raid each and get its basic reward, and the
// raid's missions pay out, in order, as the count reaches them.

namespace vosk::sandbox {

/// How long before a start the hall opens.
inline constexpr int64_t kRaidEntrySeconds = 1800;

/// Seconds until the next start, which is never now: at a full hour it is an hour away.
int64_t SecondsToRaidStart();

/// The first raid of the table: the one the HUD announces, whose hall the world-boss teleport leads to. Null when
/// the table has none.
const BossRaidTableData* AnnouncedRaid(const World& world);

/// Numbered as in the reply to the world-boss teleport.
enum class RaidEntry : uint8_t { kSuccess, kNoEntryTime, kNotEnoughGold, kLowLevel, kCantEnterState };
/// Pays the announced raid's fee and goes into its hall, while the hall is open.
RaidEntry EnterRaid(World& world, Player& player);
/// Whether the raid's hall takes visitors now.
bool IsRaidOpen(World& world, const BossRaidTableData& raid);

/// Raises each boss whose start has come and that is not standing already.
void StepRaids(World& world);
/// Raises the raid's boss now, as at its start, in a hall that exists; returns it.
Npc& RaiseRaidBoss(World& world, const BossRaidTableData& raid);
/// Counts the raid for everyone in the hall of a boss that has just died; nothing for any other monster.
void CountRaid(World& world, const Npc& fallen);

/// Numbered as in the reply to a mission reward's claim.
enum class MissionClaim : uint8_t { kSuccess, kAlreadyGet, kPrevRewardGet, kLowMissionCount };
/// `missionID` counts from 1, as the table's columns do. The missions are claimed in their order.
MissionClaim ClaimMission(World& world, Player& player, int32_t raidID, int32_t missionID);

/// Numbered as in the reply to the missions' reset.
enum class MissionReset : uint8_t { kSuccess, kNotEnoughCostItem, kNotAllGetReward };
/// Once every mission is claimed, pays to begin the count and the missions again.
MissionReset ResetMissions(Player& player, const World& world, int32_t raidID);

}  // namespace vosk::sandbox
