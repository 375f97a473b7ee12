#include "foundation/tables/TableDeclaration.h"
#include "guild/raid/GuildRaidTable.h"

namespace vosk {

VOSK_FEATURE(guild_raid) {
    DeclareTable<GuildRaidTableData>(registry, {.file = "GuildRaidTable", .after = "GuildTable"});
}

}  // namespace vosk
