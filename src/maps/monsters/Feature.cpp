#include "foundation/tables/TableDeclaration.h"
#include "maps/monsters/NPCDropTable.h"

namespace vosk {

VOSK_FEATURE(maps_monsters) {
    DeclareTable<NPCDropTableData>(registry, {.file = "NPCDropTable", .after = "RankBuffTable"});
}

}  // namespace vosk
