// The check-in calendars. The daily one takes one day each UTC day and starts again after its last row; the special
// one takes one day each UTC day inside the game's period ("SpecialAttendanceStartTime" to "...EndTime", read as UTC),
// until its rows are taken. Each day gives its row's reward, with the usual item and currency notices.

#include "platform/Clock.h"
#include "quests/events/AttendanceTables.h"
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Moments.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int64_t kDay = 86'400;
enum class CheckInResult : uint8_t { kReceive, kReceived, kTimeOver, kInvalidAccess };

int64_t Today() { return Clock::UnixSeconds() / kDay; }

template <class Row>
void GiveDay(World& world, Player& player, int day) {
    for (const Row& row : world.data.Rows<Row>()) {
        if (row.ID == day) Give(world, player, row.RewardItemTID, row.RewardItemCount);
    }
}

void CheckIn(Session& session) {
    Player& player = *session.player;
    if (player.checkInDay == Today()) {
        return session.Reply(S2C_DailyAttendance_Send, Code(CheckInResult::kReceived), player.checkIns);
    }
    World& world = session.GetWorld();
    const auto days = static_cast<int>(world.data.Rows<DailyAttendanceData>().size());
    player.checkInDay = Today();
    player.checkIns = static_cast<uint8_t>(player.checkIns >= days ? 1 : player.checkIns + 1);
    session.Reply(S2C_DailyAttendance_Send, Code(CheckInResult::kReceive), player.checkIns);
    GiveDay<DailyAttendanceData>(world, player, player.checkIns);
}

void SpecialCheckIn(Session& session) {
    Player& player = *session.player;
    World& world = session.GetWorld();
    const auto start = UtcSeconds(world.data.StringNote("SpecialAttendanceStartTime"));
    const auto end = UtcSeconds(world.data.StringNote("SpecialAttendanceEndTime"));
    const int64_t now = Clock::UnixSeconds();
    if (!start || !end || now < *start || now > *end) {
        return session.Reply(S2C_SpecialAttendance_Send, Code(CheckInResult::kTimeOver), player.specialCheckIns);
    }
    const auto days = static_cast<int>(world.data.Rows<SpecialAttendanceData>().size());
    if (player.specialCheckInDay == Today() || player.specialCheckIns >= days) {
        return session.Reply(S2C_SpecialAttendance_Send, Code(CheckInResult::kReceived), player.specialCheckIns);
    }
    player.specialCheckInDay = Today();
    ++player.specialCheckIns;
    session.Reply(S2C_SpecialAttendance_Send, Code(CheckInResult::kReceive), player.specialCheckIns);
    GiveDay<SpecialAttendanceData>(world, player, player.specialCheckIns);
}

}  // namespace

VOSK_FAMILY(Attendance) {
    VOSK_ROUTE(kGame, C2S_DailyAttendance, CheckIn);
    VOSK_ROUTE(kGame, C2S_SpecialAttendance, SpecialCheckIn);
}

}  // namespace vosk::sandbox
