/*
 * Describes a row of the guild donation table: what one kind of donation costs and what it gives
 * back.
 */
#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

// The number of a value goes to the server as a byte, so existing values must keep theirs.
VOSK_ENUM(GuildDonationType, kGuildDonationType_None, kGuildDonationType_Dia, kGuildDonationType_PerCell);

struct GuildDonationData : BaseProperty {
    vosk::GuildDonationType GuildDonationType{};
    int32_t CostItemID = 0;
    int32_t DonationCost = 0;
    int32_t RewardItemID = 0;
    int32_t RewardItemCount = 0;
    int32_t RewardGuildExp = 0;
    int32_t RewardGuildPoint = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, GuildDonationType, CostItemID, DonationCost, RewardItemID, RewardItemCount,
                     RewardGuildExp, RewardGuildPoint);
    }
};

using GuildDonationTable = Table<GuildDonationData>;

}  // namespace vosk
