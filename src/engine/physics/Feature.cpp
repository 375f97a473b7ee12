/*
 * Registers the concrete colliders and the body as components; the abstract `Collider` stays out.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(engine_physics) { registry.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody>(); }

}  // namespace vosk
