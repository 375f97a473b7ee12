/*
 * Registers the MyCharacterInfo component and declares the class, stat and level tables with the
 * registry.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "world/player/CharacterTable.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"
#include "world/player/StatTables.h"

namespace vosk {

VOSK_FEATURE(world_player) {
    registry.Add<MyCharacterInfo>();
    DeclareTable<CharacterTableData>(registry, {.file = "CharacterTable", .after = "SlangTextTable"});
    // From here each table names the one before it in its `after` field, from StatStrTable through
    // to LevelTable. Whoever inserts or removes a table has to relink the one that follows.
    DeclareTable<StatStrTableData>(registry, {.file = "StatStrTable", .after = "EnumTypeNameTable"});
    DeclareTable<StatDexTableData>(registry, {.file = "StatDexTable", .after = "StatStrTable"});
    DeclareTable<StatConTableData>(registry, {.file = "StatConTable", .after = "StatDexTable"});
    DeclareTable<StatIntTableData>(registry, {.file = "StatIntTable", .after = "StatConTable"});
    DeclareTable<StatWizTableData>(registry, {.file = "StatWizTable", .after = "StatIntTable"});
    DeclareTable<LevelTableData>(registry, {.file = "LevelTable", .after = "StatWizTable"});
}

}  // namespace vosk
