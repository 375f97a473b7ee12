#include "companions/follower/MagicDollCharacter.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace vosk {
namespace {

constexpr float kGroundReach = 100;

}  // namespace

void MagicDollCharacter::SetPosition(Vec3 pos) {
    _curPos = pos;
    // A model without an agent stays where it is.
    NavMeshAgent* agent = Object().Get<NavMeshAgent>();
    if (!agent) return;
    const Vec3 middle = pos + Vec3(0.5f, 0, 0.5f);
    agent->Warp(NavMesh::SamplePosition({middle.x, 0, middle.z}, kGroundReach).value_or(middle));
}

}  // namespace vosk
