/*
 * Registers the donation popup and declares the donation table's file, row type and place after
 * GuildPlayRewardTable for the guild_donation feature.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "guild/donation/GuildDonationTable.h"
#include "guild/donation/GuildPopupDonation.h"

namespace vosk {

VOSK_FEATURE(guild_donation) {
    registry.Add<GuildPopupDonation>();
    DeclareTable<GuildDonationData>(
        registry, {.file = "GuildDonationTable", .row = "GuildDonationData", .after = "GuildPlayRewardTable"});
}

}  // namespace vosk
