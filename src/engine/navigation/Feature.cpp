/*
 * Adds the navigation components to the registry and moves the agents in the animation phase.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(engine_navigation) {
    registry.Add<NavMesh, NavMeshAgent>();
    registry.AddStep(FramePhase::kAnimation, NavMeshAgent::MoveAll);
}

}  // namespace vosk
