// The castles. Monsters hold them all, and a siege is due every Saturday at 20:00 UTC; none is ever fought.

#include "guild/siege/SiegeTables.h"
#include "platform/Clock.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int64_t kWeek = 7 * 86400;
/// From the first Thursday of 1970.
constexpr int64_t kSiegeInWeek = 2 * 86400 + 20 * 3600;

void TellCastles(Session& session) {
    const int64_t now = Clock::UnixSeconds();
    const int64_t untilSiege = ((kSiegeInWeek - now) % kWeek + kWeek) % kWeek;
    std::vector<SiegeInfo> castles;
    for (const SiegeTableData& castle : session.GetWorld().data.Rows<SiegeTableData>()) {
        castles.push_back({._tid = castle.ID,
                           ._guildUID = -1,
                           ._prevGuildUID = -1,
                           ._siegeStartTimeSeconds = untilSiege,
                           ._siegeEndTimeSeconds = -1,
                           ._changeTaxEndTimeSeconds = -1});
    }
    session.Reply(S2C_Siege_Info_Send, castles);
}

}  // namespace

VOSK_FAMILY(Siege) { VOSK_ROUTE(kGame, C2S_Siege_Info, TellCastles); }

}  // namespace vosk::sandbox
