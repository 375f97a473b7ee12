#pragma once

#include <optional>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace vosk {

class CollisionMesh;

/// Where a line segment meets a shape.
struct SegmentHit {
    /// From 0 at the segment's start to 1 at its end.
    float share;
    Vec3 normal{};
    /// Where a mesh was hit on its texture; (0, 0) for the other shapes.
    Vec2 textureCoord{0};
};

enum class ColliderKind { kBox, kSphere, kCapsule, kMesh };

/// A shape that rays hit while it is running. Its measures are in its object's space.
class Collider : public Component {
    VOSK_COMPONENT(Collider, Component)

public:
    Vec3 center{0};
    /// A trigger stops no body, but rays hit it.
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

    /// In no particular order.
    static const std::vector<Collider*>& Running();

    /// These two measure from `center`.
    virtual Bounds ShapeBounds() const = 0;
    virtual std::optional<SegmentHit> Intersect(Vec3 from, Vec3 to) const = 0;
    virtual ColliderKind Kind() const = 0;

private:
    size_t _runningIndex = 0;
};

class BoxCollider : public Collider {
    VOSK_COMPONENT(BoxCollider, Collider)

public:
    Vec3 size{1};

    Bounds ShapeBounds() const override { return {size * -0.5f, size * 0.5f}; }
    std::optional<SegmentHit> Intersect(Vec3 from, Vec3 to) const override;
    ColliderKind Kind() const override { return ColliderKind::kBox; }
};

class SphereCollider : public Collider {
    VOSK_COMPONENT(SphereCollider, Collider)

public:
    float radius = 0.5f;

    Bounds ShapeBounds() const override { return {Vec3(-radius), Vec3(radius)}; }
    std::optional<SegmentHit> Intersect(Vec3 from, Vec3 to) const override;
    ColliderKind Kind() const override { return ColliderKind::kSphere; }
};

/// Upright; the height includes the caps.
class CapsuleCollider : public Collider {
    VOSK_COMPONENT(CapsuleCollider, Collider)

public:
    float radius = 0.5f;
    float height = 2;

    Bounds ShapeBounds() const override;
    std::optional<SegmentHit> Intersect(Vec3 from, Vec3 to) const override;
    ColliderKind Kind() const override { return ColliderKind::kCapsule; }
};

/// The triangles of a model file in its rest pose, or of a ready-made shape, hit from either side.
class MeshCollider : public Collider {
    VOSK_COMPONENT(MeshCollider, Collider)

public:
    void SetMesh(std::shared_ptr<CollisionMesh> mesh) { _mesh = std::move(mesh); }

    Bounds ShapeBounds() const override;
    std::optional<SegmentHit> Intersect(Vec3 from, Vec3 to) const override;
    ColliderKind Kind() const override { return ColliderKind::kMesh; }

private:
    /// One of the ready-made meshes of the renderers: "quad", "plane" or "cube", with their texture coordinates.
    void SetShape(std::string_view name);

    std::shared_ptr<CollisionMesh> _mesh;
};

}  // namespace vosk
