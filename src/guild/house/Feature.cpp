/*
 * Registers the house rows and their panel, and declares the house table's file, row type and
 * place after GuildBuffShopTable for the guild_house feature.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "guild/house/GuildDominion.h"
#include "guild/house/GuildHouseTable.h"

namespace vosk {

VOSK_FEATURE(guild_house) {
    registry.Add<GuildDominionSlotUI, GuildDominion>();
    DeclareTable<GuildHouseTableData>(
        registry, {.file = "GuildHouseTable", .row = "GuildHouseData", .after = "GuildBuffShopTable"});
}

}  // namespace vosk
