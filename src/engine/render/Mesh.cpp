/*
 * Builds the ready-made quad, plane and cube out of square faces, and finishes any mesh for
 * sharing by working out its bounds and parts.
 */
#include "engine/render/Mesh.h"

namespace vosk {
namespace {

void AddFace(Mesh& mesh, Vec3 normal, Vec3 up, float distance) {
    // For the quad, normal (0, 0, -1) and up (0, 1, 0) give right (1, 0, 0), so uv (0, 0) lands at
    // (-0.5, 0.5, 0), the top left seen from the front.
    const Vec3 right = glm::cross(normal, up);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        mesh.vertices.push_back({normal * distance + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

MeshPtr MakeFlat(Vec3 normal, Vec3 up) {
    Mesh mesh;
    AddFace(mesh, normal, up, 0);
    return Mesh::Share(std::move(mesh));
}

MeshPtr MakeCube() {
    Mesh mesh;
    for (const float sign : {-1.0f, 1.0f}) {
        AddFace(mesh, {sign, 0, 0}, {0, 1, 0}, 0.5f);
        AddFace(mesh, {0, sign, 0}, {0, 0, 1}, 0.5f);
        AddFace(mesh, {0, 0, sign}, {0, 1, 0}, 0.5f);
    }
    return Mesh::Share(std::move(mesh));
}

}  // namespace

MeshPtr Mesh::Share(Mesh mesh) {
    mesh.bounds = {};
    for (const Vertex& vertex : mesh.vertices) mesh.bounds.Add(vertex.position);
    if (mesh.parts.empty()) mesh.parts.push_back({0, static_cast<uint32_t>(mesh.indices.size())});
    return std::make_shared<Mesh>(std::move(mesh));
}

MeshPtr ShapeMesh(Shape shape) {
    // Built once, on the first call, and shared from then on. The order must match Shape, whose
    // value is the index.
    static const MeshPtr kShapes[] = {MakeFlat({0, 0, -1}, {0, 1, 0}), MakeFlat({0, 1, 0}, {0, 0, 1}), MakeCube()};
    return kShapes[static_cast<int>(shape)];
}

}  // namespace vosk
