#include "engine/physics/Shapes.h"

#include <btBulletCollisionCommon.h>

#include "engine/assets/Bundle.h"
#include "engine/render/ModelData.h"

namespace vosk {
namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

std::optional<SegmentHit> IntersectShape(btCollisionShape& shape, Vec3 from, Vec3 to) {
    btCollisionObject object;
    object.setCollisionShape(&shape);
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    const btMatrix3x3& upright = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(upright, ToBullet(from)), btTransform(upright, ToBullet(to)), &object,
                                    &shape, btTransform::getIdentity(), result);
    if (!result.hasHit()) return std::nullopt;
    const btVector3& normal = result.m_hitNormalWorld;
    return SegmentHit{result.m_closestHitFraction, {normal.x(), normal.y(), normal.z()}};
}

}  // namespace

std::optional<SegmentHit> IntersectBox(Vec3 size, Vec3 from, Vec3 to) {
    btBoxShape box(ToBullet(size * 0.5f));
    box.setMargin(0);
    return IntersectShape(box, from, to);
}

std::optional<SegmentHit> IntersectCapsule(float radius, float shaft, Vec3 from, Vec3 to) {
    btCapsuleShape capsule(radius, shaft);
    return IntersectShape(capsule, from, to);
}

struct CollisionMesh::Tree {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<CollisionMesh> CollisionMesh::LoadAsset(AssetFile& file) {
    const std::shared_ptr<ModelData> model = Assets::Find<ModelData>(file.name, file.bundle);
    if (!model) return nullptr;
    const std::vector<Mat4> pose = model->RestPose();
    std::vector<Vec3> corners;
    for (size_t i = 0; i < model->nodes.size(); ++i) {
        const MeshPtr& mesh = model->nodes[i].mesh;
        if (!mesh) continue;
        for (const uint32_t index : mesh->indices)
            corners.emplace_back(pose[i] * Vec4(mesh->vertices[index].position, 1));
    }
    return std::make_shared<CollisionMesh>(std::move(corners));
}

CollisionMesh::CollisionMesh(std::vector<Vec3> corners) : _corners(std::move(corners)) {
    if (_corners.size() < 3) throw std::runtime_error("there are no triangles to collide with");
    for (const Vec3& corner : _corners) {
        if (!(glm::length(corner) < 1e6f)) throw std::runtime_error("a corner is out of range");
        _bounds.Add(corner);
    }
}

CollisionMesh::~CollisionMesh() = default;

std::optional<SegmentHit> CollisionMesh::Intersect(Vec3 from, Vec3 to) {
    if (!_tree) {
        _tree = std::make_unique<Tree>();
        for (size_t i = 0; i + 2 < _corners.size(); i += 3) {
            _tree->triangles.addTriangle(ToBullet(_corners[i]), ToBullet(_corners[i + 1]), ToBullet(_corners[i + 2]));
        }
        _tree->shape.emplace(&_tree->triangles, false);
        _corners = std::vector<Vec3>();
    }
    return IntersectShape(*_tree->shape, from, to);
}

}  // namespace vosk
