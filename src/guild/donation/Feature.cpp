#include "foundation/tables/TableDeclaration.h"
#include "guild/donation/GuildDonationTable.h"

namespace vosk {

VOSK_FEATURE(guild_donation) {
    DeclareTable<GuildDonationData>(
        registry, {.file = "GuildDonationTable", .row = "GuildDonationData", .after = "GuildPlayRewardTable"});
}

}  // namespace vosk
