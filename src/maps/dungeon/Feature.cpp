#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "maps/dungeon/DungeonTables.h"
#include "maps/dungeon/DungeonUI.h"

namespace vosk {

VOSK_FEATURE(maps_dungeon) {
    registry.Add<DungeonUI>();
    DeclareTable<DungeonTableData>(registry, {.file = "DungeonTable", .after = "ItemBoxTable"});
    DeclareTable<DungeonMainTabTableData>(registry, {.file = "DungeonMainTabTable", .after = "DungeonTable"});
    DeclareTable<DungeonTimeResetTableData>(registry,
                                            {.file = "DungeonTimeResetTable", .after = "DungeonMainTabTable"});
    DeclareTable<DungeonSubTabTableData>(registry, {.file = "DungeonSubTabTable", .after = "DungeonTimeResetTable"});
}

}  // namespace vosk
