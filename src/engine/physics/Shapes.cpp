/*
 * Finds where a segment meets a box, a capsule or a triangle mesh, through Bullet's ray test on a
 * single shape without a world. The shape stands unrotated at the origin, so segments must be
 * given in its own space, and normals come back in that space. A collision mesh holds its corners
 * as a flat list, three to a triangle, and builds its search tree at the first intersection. The
 * number of the triangle hit leads back to its corners and so to a point on the texture.
 */
#include "engine/physics/Shapes.h"

#include <btBulletCollisionCommon.h>

#include "engine/assets/Bundle.h"
#include "engine/render/ModelData.h"

namespace vosk {
namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

/// Also remembers which triangle of a mesh was hit.
struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorldSpace) override {
        // Bullet reports a triangle only when it is nearer than the last, so the one kept at the
        // end is the closest. Shapes without triangles give no such info and leave -1.
        if (hit.m_localShapeInfo) triangle = hit.m_localShapeInfo->m_triangleIndex;
        return ClosestRayResultCallback::addSingleResult(hit, normalInWorldSpace);
    }

    int triangle = -1;
};

std::optional<SegmentHit> IntersectShape(btCollisionShape& shape, Vec3 from, Vec3 to, int* triangle = nullptr) {
    btCollisionObject object;
    object.setCollisionShape(&shape);
    ClosestHit result(ToBullet(from), ToBullet(to));
    const btMatrix3x3& upright = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(upright, ToBullet(from)), btTransform(upright, ToBullet(to)), &object,
                                    &shape, btTransform::getIdentity(), result);
    if (!result.hasHit()) return std::nullopt;
    const btVector3& normal = result.m_hitNormalWorld;
    if (triangle) *triangle = result.triangle;
    return SegmentHit{result.m_closestHitFraction, {normal.x(), normal.y(), normal.z()}};
}

}  // namespace

std::optional<SegmentHit> IntersectBox(Vec3 size, Vec3 from, Vec3 to) {
    // Bullet takes half the size: a box 2 wide is made with 1.
    btBoxShape box(ToBullet(size * 0.5f));
    box.setMargin(0);
    return IntersectShape(box, from, to);
}

std::optional<SegmentHit> IntersectCapsule(float radius, float shaft, Vec3 from, Vec3 to) {
    // Bullet's capsule height leaves out the caps, so a shaft of 0 makes a sphere.
    btCapsuleShape capsule(radius, shaft);
    return IntersectShape(capsule, from, to);
}

// The shape points into `triangles`, so it is declared after them and is destroyed first. It is
// optional because its tree is built in its constructor, once the triangles are there.
struct CollisionMesh::Tree {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<CollisionMesh> CollisionMesh::LoadAsset(AssetFile& file) {
    const std::shared_ptr<ModelData> model = Assets::Find<ModelData>(file.name, file.bundle);
    if (!model) return nullptr;
    const std::vector<Mat4> pose = model->RestPose();
    std::vector<Vec3> corners;
    std::vector<Vec2> textureCoords;
    for (size_t i = 0; i < model->nodes.size(); ++i) {
        const MeshPtr& mesh = model->nodes[i].mesh;
        if (!mesh) continue;
        // Following the indices repeats shared vertices, so that each three entries are one
        // triangle: a quad of 4 vertices and 6 indices gives 6 corners. Both lists grow together
        // and share their index.
        for (const uint32_t index : mesh->indices) {
            corners.emplace_back(pose[i] * Vec4(mesh->vertices[index].position, 1));
            textureCoords.push_back(mesh->vertices[index].uv);
        }
    }
    return std::make_shared<CollisionMesh>(std::move(corners), std::move(textureCoords));
}

std::shared_ptr<CollisionMesh> CollisionMesh::FromMesh(const Mesh& mesh) {
    std::vector<Vec3> corners;
    std::vector<Vec2> textureCoords;
    for (const uint32_t index : mesh.indices) {
        corners.push_back(mesh.vertices[index].position);
        textureCoords.push_back(mesh.vertices[index].uv);
    }
    return std::make_shared<CollisionMesh>(std::move(corners), std::move(textureCoords));
}

CollisionMesh::CollisionMesh(std::vector<Vec3> corners, std::vector<Vec2> textureCoords)
    : _corners(std::move(corners)), _textureCoords(std::move(textureCoords)) {
    if (_corners.size() < 3) throw std::runtime_error("there are no triangles to collide with");
    // An empty list is allowed and means that hits carry no texture coordinate.
    if (!_textureCoords.empty() && _textureCoords.size() != _corners.size())
        throw std::runtime_error("the texture coordinates do not match the corners");
    for (const Vec3& corner : _corners) {
        // Written as a negation so that NaN, which fails every comparison, is refused as well.
        if (!(glm::length(corner) < 1e6f)) throw std::runtime_error("a corner is out of range");
        _bounds.Add(corner);
    }
}

CollisionMesh::~CollisionMesh() = default;

std::optional<SegmentHit> CollisionMesh::Intersect(Vec3 from, Vec3 to) {
    // The first call builds the tree and may drop the corners, so it must not overlap with another
    // call on the same mesh.
    if (!_tree) {
        _tree = std::make_unique<Tree>();
        for (size_t i = 0; i + 2 < _corners.size(); i += 3) {
            _tree->triangles.addTriangle(ToBullet(_corners[i]), ToBullet(_corners[i + 1]), ToBullet(_corners[i + 2]));
        }
        _tree->shape.emplace(&_tree->triangles, false);
        // The corners stay only where a hit must be found on the texture.
        if (_textureCoords.empty()) _corners = std::vector<Vec3>();
    }
    int triangle = -1;
    std::optional<SegmentHit> hit = IntersectShape(*_tree->shape, from, to, &triangle);
    // Triangles are numbered in the order they were added, so number 4 has the corners 12, 13 and
    // 14. For -1 this value is meaningless, and the test below keeps it from being used.
    const size_t first = static_cast<size_t>(triangle) * 3;
    if (hit && triangle >= 0 && first + 2 < _textureCoords.size()) {
        hit->textureCoord = TextureCoordAt(glm::mix(from, to, hit->share), first);
    }
    return hit;
}

Vec2 CollisionMesh::TextureCoordAt(Vec3 point, size_t first) const {
    const Vec3 a = _corners[first], b = _corners[first + 1], c = _corners[first + 2];
    const Vec3 ab = b - a, ac = c - a, ap = point - a;
    const float abab = glm::dot(ab, ab), abac = glm::dot(ab, ac), acac = glm::dot(ac, ac);
    const float denominator = abab * acac - abac * abac;
    // A triangle without area has no weights to solve for, so its first corner answers.
    if (!(std::abs(denominator) > 0)) return _textureCoords[first];
    // `v` and `w` are the weights of `b` and `c`, solving `ap = v * ab + w * ac`. With a at (0, 0,
    // 0), b at (2, 0, 0) and c at (0, 2, 0), the point (1, 0.5, 0) gives 4 * 2 / 16 = 0.5 and 4 *
    // 1 / 16 = 0.25, which leaves 0.25 for `a`.
    const float v = (acac * glm::dot(ap, ab) - abac * glm::dot(ap, ac)) / denominator;
    const float w = (abab * glm::dot(ap, ac) - abac * glm::dot(ap, ab)) / denominator;
    return _textureCoords[first] * (1 - v - w) + _textureCoords[first + 1] * v + _textureCoords[first + 2] * w;
}

}  // namespace vosk
