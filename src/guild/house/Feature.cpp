#include "foundation/tables/TableDeclaration.h"
#include "guild/house/GuildHouseTable.h"

namespace vosk {

VOSK_FEATURE(guild_house) {
    DeclareTable<GuildHouseTableData>(
        registry, {.file = "GuildHouseTable", .row = "GuildHouseData", .after = "GuildBuffShopTable"});
}

}  // namespace vosk
