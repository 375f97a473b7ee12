/*
 * Registers both component types and a back key rule that refuses the key while either scene
 * plays; the manager is looked up at each press, and without one the key is passed on.
 */
#include "engine/scene/Registry.h"
#include "ui/shell/WindowStack.h"
#include "world/manager/Cloak.h"
#include "world/manager/WorldManager.h"

namespace vosk {

VOSK_FEATURE(world_manager) {
    registry.Add<WorldManager, Cloak>();
    // The draw and the hammer scenes play to their end.
    registry.AddSetUp([] {
        BackKey::Declare(BackRank::kRefusal, 20, [] {
            const WorldManager* world = WorldManager::Instance;
            return world && (world->IsGachaScenePlay() || world->IsHammerScenePlay()) ? BackAnswer::kRefuse
                                                                                      : BackAnswer::kPass;
        });
    });
}

}  // namespace vosk
