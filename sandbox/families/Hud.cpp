// What the HUD asks for itself: its red dots and the world boss's hour. Nobody is in a guild; the
// daily check-in's dot is lit until the day's check-in. The world boss is announced for every full hour.

#include "platform/Clock.h"
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Raid.h"
#include "wire/GuildMessages.h"
#include "wire/QuestMessages.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int64_t kDay = 86'400;

int64_t Today() { return Clock::UnixSeconds() / kDay; }

void TellGuildDot(Session& session) { session.Reply(S2C_RedDot_GuildAttendance_Send, false); }

void TellCheckInDot(Session& session) {
    session.Reply(S2C_RedDot_DailyAttendance_Send, session.player->checkInDay != Today());
}

void TellWorldBoss(Session& session) {
    const BossRaidTableData* raid = AnnouncedRaid(session.GetWorld());
    if (!raid) return session.Reply(S2C_WorldBoss_StartTime_Send, 0, -1);
    session.Reply(S2C_WorldBoss_StartTime_Send, raid->ID, SecondsToRaidStart());
}

}  // namespace

VOSK_FAMILY(Hud) {
    VOSK_ROUTE(kGame, C2S_RedDot_GuildAttendance, TellGuildDot);
    VOSK_ROUTE(kGame, C2S_RedDot_DailyAttendance, TellCheckInDot);
    VOSK_ROUTE(kGame, C2S_WorldBoss_StartTime, TellWorldBoss);
}

}  // namespace vosk::sandbox
