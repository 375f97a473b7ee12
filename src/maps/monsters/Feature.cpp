/*
 * Registers the two monster components and declares the monsters' drop table, which is set to come
 * after RankBuffTable.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "maps/monsters/MonsterDetailInfo.h"
#include "maps/monsters/MonsterSlotUI.h"
#include "maps/monsters/NPCDropTable.h"

namespace vosk {

VOSK_FEATURE(maps_monsters) {
    registry.Add<MonsterDetailInfo, MonsterSlotUI>();
    DeclareTable<NPCDropTableData>(registry, {.file = "NPCDropTable", .after = "RankBuffTable"});
}

}  // namespace vosk
