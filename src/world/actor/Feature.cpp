#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "world/actor/CharacterAnimationEvent.h"
#include "world/actor/CharacterUIFx.h"
#include "world/actor/NPCTable.h"
#include "world/actor/NicknameUI.h"
#include "world/actor/PartsMarkers.h"

namespace vosk {

VOSK_FEATURE(world_actor) {
    registry.Add<CharacterAnimationEvent, CharacterUIFx, NicknameUI, PartsBoneInfo, PartsCharacter>();
    // After the late updates have moved the actors and the camera, before the interface is laid out.
    registry.AddStep(FramePhase::kLayout, NicknameUI::FollowAll, -1);
    DeclareTable<NPCTableData>(registry, {.file = "NPCTable", .after = "ItemEquipSlotInfoTable"});
}

}  // namespace vosk
