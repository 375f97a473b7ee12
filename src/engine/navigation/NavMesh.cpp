/*
 * Keeps the enabled meshes in the order of their enabling and answers ground queries from the last
 * one. Disabling a mesh removes it wherever it stands in the list, so that the one enabled before
 * it takes over again. While there is no ground, queries give an empty result.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/assets/Bundle.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

RunState<std::vector<const NavMesh*>> enabledMeshes;

}  // namespace

void NavMesh::Declare(ClassInfo& type) { type.Field("source", &Self::_data); }

void NavMesh::OnEnable() { enabledMeshes->push_back(this); }

void NavMesh::OnDisable() { std::erase(*enabledMeshes, this); }

// The last mesh counts even when its data is null: an earlier one with data does not step in.
const NavMeshData* NavMesh::Current() { return enabledMeshes->empty() ? nullptr : enabledMeshes->back()->_data.get(); }

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    const NavMeshData* ground = Current();
    return ground ? ground->SamplePosition(point, maxDistance) : std::nullopt;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance, NavMeshData::GroundHint& hint) {
    const NavMeshData* ground = Current();
    return ground ? ground->SamplePosition(point, maxDistance, hint) : std::nullopt;
}

std::optional<float> NavMesh::HeightAlong(Vec3 point, float maxDistance, Vec3 toward, NavMeshData::GroundHint& hint,
                                          NavMeshData::Stretch& stretch) {
    const NavMeshData* ground = Current();
    return ground ? ground->HeightAlong(point, maxDistance, toward, hint, stretch) : std::nullopt;
}

}  // namespace vosk
