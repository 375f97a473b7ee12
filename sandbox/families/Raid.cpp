// The world boss's raid: the time to its start, the entry into its hall, and the participation rewards.

#include "sandbox/rules/Raid.h"

#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/WorldMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellStartTime(Session& session, int32_t bossRaidTID) {
    // The ID only decides whether there is a raid at all. SecondsToRaidStart takes no ID, so every
    // known raid is told the same countdown, and -1 stands for an ID without a row.
    const bool isRaid = session.GetWorld().data.Find<BossRaidTableData>(bossRaidTID) != nullptr;
    session.Reply(S2C_BossRaid_StartTime_Send, bossRaidTID, isRaid ? SecondsToRaidStart() : int64_t{-1});
}

void Enter(Session& session) {
    // The request names no boss, so which hall is entered, and whether it is open, is left to
    // EnterRaid.
    session.Reply(S2C_WorldBoss_Teleport_Send, static_cast<uint8_t>(EnterRaid(session.GetWorld(), *session.player)));
}

void TellRewards(Session& session, int32_t bossRaidTID) {
    // Indexing makes a blank record for a raid the player has none for, so the reply needs no
    // separate case for a player who has not taken part.
    const RaidRecord& record = session.player->raids[bossRaidTID];
    session.Reply(S2C_BossRaid_RewardInfo_Send, bossRaidTID, record.joined, record.claimed);
}

void Claim(Session& session, int32_t bossRaidTID, uint8_t missionIdx) {
    const MissionClaim result = ClaimMission(session.GetWorld(), *session.player, bossRaidTID, missionIdx);
    // The reply carries the mission's index but not the raid's ID, so the client has to know which
    // raid it asked about.
    session.Reply(S2C_BossRaid_GetMissionReward_Send, static_cast<uint8_t>(result), missionIdx);
}

void Reset(Session& session, int32_t bossRaidTID) {
    // The player comes first and the world second here, the reverse of the other raid rules.
    const MissionReset result = ResetMissions(*session.player, session.GetWorld(), bossRaidTID);
    session.Reply(S2C_BossRaid_MissionReset_Send, static_cast<uint8_t>(result), bossRaidTID);
}

}  // namespace

VOSK_FAMILY(Raid) {
    VOSK_ROUTE(kGame, C2S_BossRaid_StartTime, TellStartTime);
    VOSK_ROUTE(kGame, C2S_WorldBoss_Teleport, Enter);
    VOSK_ROUTE(kGame, C2S_BossRaid_RewardInfo, TellRewards);
    VOSK_ROUTE(kGame, C2S_BossRaid_GetMissionReward, Claim);
    VOSK_ROUTE(kGame, C2S_BossRaid_MissionReset, Reset);
}

}  // namespace vosk::sandbox
