/*
 * Keeps the list of running colliders that ray casts go through, and finds where a segment meets
 * each kind of shape. A collider joins the list when enabled and leaves it when disabled,
 * remembering its place in between. The shapes only translate their measures; the intersection
 * itself is done by the shape functions and the collision mesh.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Bundle.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Mesh.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

RunState<std::vector<Collider*>> colliders;

}  // namespace

void Collider::Declare(ClassInfo& type) { VOSK_FIELDS(center, isTrigger); }

void Collider::OnEnable() {
    _runningIndex = colliders->size();
    colliders->push_back(this);
}

// In constant time, so that a grid of many thousands can be replaced at once.
void Collider::OnDisable() {
    std::vector<Collider*>& running = *colliders;
    // The last collider fills the gap: when B leaves A, B, C, the list becomes A, C and C's index
    // becomes 1. The last one leaving just assigns itself to itself. A loop over `Running()` must
    // therefore not disable colliders on its way.
    running[_runningIndex] = running.back();
    running[_runningIndex]->_runningIndex = _runningIndex;
    running.pop_back();
}

const std::vector<Collider*>& Collider::Running() { return *colliders; }

void BoxCollider::Declare(ClassInfo& type) { VOSK_FIELDS(size); }

std::optional<SegmentHit> BoxCollider::Intersect(Vec3 from, Vec3 to) const { return IntersectBox(size, from, to); }

void SphereCollider::Declare(ClassInfo& type) { VOSK_FIELDS(radius); }

std::optional<SegmentHit> SphereCollider::Intersect(Vec3 from, Vec3 to) const {
    return IntersectCapsule(radius, 0, from, to);
}

void CapsuleCollider::Declare(ClassInfo& type) { VOSK_FIELDS(radius, height); }

Bounds CapsuleCollider::ShapeBounds() const {
    // A height below two radii still leaves a whole sphere, as in `Intersect`.
    const Vec3 half(radius, std::max(height / 2, radius), radius);
    return {-half, half};
}

std::optional<SegmentHit> CapsuleCollider::Intersect(Vec3 from, Vec3 to) const {
    // The shaft is what remains between the caps: a height of 2 with a radius of 0.5 leaves 1.
    return IntersectCapsule(radius, std::max(height - 2 * radius, 0.0f), from, to);
}

void MeshCollider::Declare(ClassInfo& type) {
    type.Field("source", &Self::_mesh);
    type.Attribute("shape", &Self::SetShape);
}

void MeshCollider::SetShape(std::string_view name) {
    // The place of a name here is cast to `Shape`, so the order must follow that enum.
    constexpr std::string_view kNames[] = {"quad", "plane", "cube"};
    const auto found = std::find(std::begin(kNames), std::end(kNames), name);
    if (found == std::end(kNames)) throw std::invalid_argument(fmt::format("there is no shape {}", name));
    _mesh = CollisionMesh::FromMesh(*ShapeMesh(static_cast<Shape>(found - kNames)));
}

Bounds MeshCollider::ShapeBounds() const { return _mesh ? _mesh->GetBounds() : Bounds(); }

std::optional<SegmentHit> MeshCollider::Intersect(Vec3 from, Vec3 to) const {
    return _mesh ? _mesh->Intersect(from, to) : std::nullopt;
}

}  // namespace vosk
