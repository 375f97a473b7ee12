#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gltf/Accessors.h"

namespace vosk::gltf {

struct LoadedMesh {
    /// Null when there are no triangles.
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    /// How many joints its skin must have; 0 when it has no weights.
    size_t joints = 0;
};

/// Every mesh of the file, with its materials and their textures.
std::vector<LoadedMesh> ReadMeshes(const tinygltf::Model& file, Accessors& accessors);

/// A member of an `extras` object, or a null value.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key);

}  // namespace vosk::gltf
