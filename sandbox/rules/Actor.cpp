/*
 * Sorts NPCs by their table row, so `row` must be set before asking.
 */
#include "sandbox/rules/Actor.h"

#include "world/actor/NPCTable.h"

namespace vosk::sandbox {

bool Npc::IsMonster() const { return row->NPCType == eNPCType_Monster; }

bool Npc::IsBoss() const { return row->NPCSubType == eNPCSubType_FieldBossMonster; }

}  // namespace vosk::sandbox
