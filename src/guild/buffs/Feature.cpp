/*
 * Registers the guild buff components with the engine and declares the shop table by its file, row
 * and root names. It is placed after "GuildDonationTable", so keep that name in step with the
 * table's own.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "guild/buffs/GuildBuffShopTable.h"
#include "guild/buffs/GuildBuffUI.h"
#include "guild/buffs/GuildShopAndBuffUI.h"

namespace vosk {

VOSK_FEATURE(guild_buffs) {
    registry.Add<GuildBuffListSlotUI, GuildBuffUI, GuildBuffShopListSlotUI, GuildShopAndBuffUI>();
    DeclareTable<GuildShopTableData>(registry, {.file = "GuildBuffShopTable",
                                                .row = "GuildShopData",
                                                .root = "GuildShopTable",
                                                .after = "GuildDonationTable"});
}

}  // namespace vosk
