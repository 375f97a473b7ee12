#include "foundation/tables/TableDeclaration.h"
#include "guild/buffs/GuildBuffShopTable.h"

namespace vosk {

VOSK_FEATURE(guild_buffs) {
    DeclareTable<GuildShopTableData>(registry, {.file = "GuildBuffShopTable",
                                                .row = "GuildShopData",
                                                .root = "GuildShopTable",
                                                .after = "GuildDonationTable"});
}

}  // namespace vosk
