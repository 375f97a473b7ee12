/*
 * Converts glTF meshes into the engine's meshes, materials and textures. ReadMeshes uses one
 * MeshReader for the whole file, so primitives that name the same material or texture index share
 * one object. For each triangle primitive the reader mirrors the vertices in x, turns the indices
 * into a triangle list of reversed winding and appends both to a common mesh as a new part. The
 * materials are listed in the order of those parts. Invalid data throws and ends the whole read.
 */
#include "engine/render/gltf/Meshes.h"

#include <numeric>

#include "engine/render/ModelData.h"
#include "engine/render/Texture.h"

namespace vosk::gltf {
namespace {

// Limits the sum over all textures that one reader decodes, not a single texture.
constexpr size_t kMaxTextureBytes = 256 << 20;

// Applies the sRGB curve, and continues it above 1 so that bright factors survive: 0.5 gives about
// 0.735 and 16 about 3.29.
float ToScreen(double linear) {
    const auto value = static_cast<float>(std::clamp(linear, 0.0, 16.0));
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

// Alpha is a coverage and not a light intensity, so it skips the curve.
Color ToScreen(Vec4 linear) { return {ToScreen(linear.r), ToScreen(linear.g), ToScreen(linear.b), linear.a}; }

// Components that the list lacks stay 1, so an emissive factor of three numbers gets an alpha of
// 1. Clamping while the number is still a double keeps the cast to float in range.
Color FactorColor(const std::vector<double>& factor) {
    Vec4 color(1);
    for (size_t i = 0; i < factor.size() && i < 4; ++i) color[i] = static_cast<float>(std::clamp(factor[i], 0.0, 16.0));
    return ToScreen(color);
}

std::vector<uint32_t> ToTriangleList(const std::vector<uint32_t>& indices, int mode) {
    Require(mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 == 0, "a triangle is incomplete");
    std::vector<uint32_t> list;
    // Written as i + 2 < size so that fewer than three indices give an empty list instead of a
    // wrapped subtraction. Indices 0 1 2 3 become (0 2 1)(1 2 3) as a strip and (0 2 1)(0 3 2) as
    // a fan.
    for (size_t i = 0; i + 2 < indices.size(); i += mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
        const uint32_t first = indices[mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i];
        // Reversed for the change of handedness; every other triangle of a strip is so already.
        const size_t odd = mode == TINYGLTF_MODE_TRIANGLE_STRIP ? i % 2 : 0;
        list.insert(list.end(), {first, indices[i + 2 - odd], indices[i + 1 + odd]});
    }
    return list;
}

// Sums the cross products without normalizing them, so larger triangles weigh more at a shared
// vertex; the caller brings the sums to unit length. It needs the list from ToTriangleList:
// mirroring x flips the sign of the cross product, and the reversed winding flips it back.
void ComputeNormals(std::vector<Vertex>& vertices, const std::vector<uint32_t>& triangles) {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        Vertex &a = vertices[triangles[i]], &b = vertices[triangles[i + 1]], &c = vertices[triangles[i + 2]];
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
}

// A vertex that no triangle uses, or only triangles without area, has a zero sum, and dividing by
// that length would give NaN.
Vec3 UnitOrUp(Vec3 normal) {
    const float length = glm::length(normal);
    return length > 0 && std::isfinite(length) ? normal / length : Vec3(0, 1, 0);
}

/// Bytes that add up to exactly 255, or the vertex would be pulled towards the world's origin.
glm::vec<4, uint8_t> ToShares(Vec4 weights) {
    weights = glm::clamp(weights, 0.0f, 1.0f);
    const float total = weights.x + weights.y + weights.z + weights.w;
    glm::vec<4, uint8_t> shares(0);
    int left = 255, largest = 0;
    for (int i = 0; i < 4; ++i) {
        // Dividing by the total accepts weights that do not add up to 1: 0.2 and 0.2 count as one
        // half each.
        shares[i] = SaturatingCast<uint8_t>(weights[i] / total * 255);
        left -= shares[i];
        if (weights[i] > weights[largest]) largest = i;
    }
    // What rounding leaves over, of either sign, goes to the largest weight, where it changes the
    // proportions least. On a tie the first one takes it.
    shares[largest] += left;
    return shares;
}

// Keeps references to the file and the accessors, so both must outlive it. Its caches are keyed by
// index into that file.
class MeshReader {
public:
    MeshReader(const tinygltf::Model& file, Accessors& accessors) : _file(file), _accessors(accessors) {}

    LoadedMesh Read(const tinygltf::Mesh& source) {
        LoadedMesh loaded;
        Mesh mesh;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // Points and lines are skipped before their material is added, which keeps the
            // materials parallel to the mesh's parts.
            if (primitive.mode < TINYGLTF_MODE_TRIANGLES || primitive.mode > TINYGLTF_MODE_TRIANGLE_FAN) continue;
            Append(primitive, mesh, loaded.joints);
            loaded.materials.push_back(MaterialAt(primitive.material));
        }
        if (!mesh.indices.empty()) loaded.mesh = Mesh::Share(std::move(mesh));
        return loaded;
    }

private:
    // Adds one primitive as a part. Its indices count from its own first vertex until the end,
    // where they are shifted to the common vertex array.
    void Append(const tinygltf::Primitive& primitive, Mesh& mesh, size_t& joints) {
        std::vector<Vertex> vertices = ReadVertices(primitive, joints);
        std::vector<uint32_t> indices(vertices.size());
        // A primitive without indices uses its vertices in order: 0, 1, 2 and so on.
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) indices = _accessors.ReadIndices(primitive.indices);
        // Must come before ComputeNormals, which uses the indices unchecked.
        for (const uint32_t index : indices) Require(index < vertices.size(), "an index is out of range");
        indices = ToTriangleList(indices, primitive.mode);

        if (!primitive.attributes.contains("NORMAL")) ComputeNormals(vertices, indices);
        for (Vertex& vertex : vertices) vertex.normal = UnitOrUp(vertex.normal);

        // The start is taken before the indices are appended, and the vertex offset before the
        // vertices are. If the mesh already has 36 indices and 24 vertices, the part starts at 36
        // and its index 0 becomes 24.
        mesh.parts.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size())});
        for (const uint32_t index : indices) mesh.indices.push_back(index + mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.end());
    }

    std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive, size_t& joints) {
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        std::vector<Vertex> vertices;
        // Skips an attribute that the primitive lacks. POSITION is read first and sets the vertex
        // count, which the others must match. The last fill component gives a colour of three
        // components an alpha of 1.
        const auto read = [&](const char* name, int components, auto store) {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return;
            const std::vector<Vec4> values = _accessors.ReadVectors(found->second, components, {0, 0, 0, 1});
            if (vertices.empty()) vertices.resize(values.size());
            Require(values.size() == vertices.size(), "a mesh's attributes differ in length");
            for (size_t i = 0; i < values.size(); ++i) store(vertices[i], values[i]);
        };
        // Negating x changes the handedness. Normals need the same mirroring, and ToTriangleList
        // reverses the winding to suit.
        read("POSITION", 3, [](Vertex& vertex, Vec4 value) { vertex.position = {-value.x, value.y, value.z}; });
        read("NORMAL", 3, [](Vertex& vertex, Vec4 value) { vertex.normal = {-value.x, value.y, value.z}; });
        read("TEXCOORD_0", 2, [](Vertex& vertex, Vec4 value) { vertex.uv = value; });
        read("COLOR_0", 3, [](Vertex& vertex, Vec4 value) { vertex.color = ToRgba8(ToScreen(value)); });
        // Weights must be read before joints, because the joint step ignores slots whose weight is
        // 0.
        read("WEIGHTS_0", 4, [](Vertex& vertex, Vec4 value) { vertex.weights = ToShares(value); });
        read("JOINTS_0", 4, [&](Vertex& vertex, Vec4 value) {
            for (int i = 0; i < 4; ++i) {
                if (vertex.weights[i] == 0) continue;
                // Checked before the narrowing cast, which would otherwise wrap a large number
                // into a plausible joint.
                Require(value[i] >= 0 && value[i] < Skin::kMaxJoints, "a vertex names a joint out of range");
                vertex.joints[i] = static_cast<uint8_t>(value[i]);
                // The highest joint plus one, over all primitives of the mesh: naming joint 7 asks
                // for at least 8.
                joints = std::max<size_t>(joints, vertex.joints[i] + 1);
            }
        });
        return vertices;
    }

    // Index -1 means that the primitive names no material; those primitives share one default
    // material, cached like the rest.
    MaterialPtr MaterialAt(int index) {
        MaterialPtr& material = _materials[index];
        if (!material) {
            material = index == -1 ? std::make_shared<Material>()
                                   : ReadMaterial(Element(_file.materials, index, "no such material"));
        }
        return material;
    }

    // A name in the extras wins over the rules below. Blending is tested before unlit, so an unlit
    // blended material gets "Blended" and not "Unlit".
    static std::string ShaderName(const tinygltf::Material& source) {
        if (const auto& named = Extra(source.extras, "shader"); named.IsString()) return named.Get<std::string>();
        const bool unlit = source.extensions.contains("KHR_materials_unlit");
        if (source.alphaMode == "BLEND") return unlit ? "Blended" : "Transparent";
        if (unlit) return "Unlit";
        return source.alphaMode == "MASK" && source.doubleSided ? "Custom/ZorvGames_2SideCutOff" : "Standard";
    }

    MaterialPtr ReadMaterial(const tinygltf::Material& source) {
        auto material = std::make_shared<Material>(ShaderName(source), source.name);
        material->SetColor(FactorColor(source.pbrMetallicRoughness.baseColorFactor));
        if (!source.emissiveFactor.empty()) material->SetColor("_EmissionColor", FactorColor(source.emissiveFactor));
        if (source.doubleSided) material->SetInt("_Cull", 0);
        if (source.alphaMode == "MASK") {
            material->SetKeyword("_ALPHATEST_ON", true);
            material->SetFloat("_Cutoff", static_cast<float>(std::clamp(source.alphaCutoff, 0.0, 1.0)));
            material->SetRenderQueue(Material::kCutoutQueue);
        }
        // Comes after the alpha mode so that an explicit queue replaces the cutout queue.
        if (const auto& queue = Extra(source.extras, "queue"); queue.IsInt())
            material->SetRenderQueue(queue.Get<int>());
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture != -1) {
            material->SetTexture("_MainTex", TextureAt(texture));
        }
        return material;
    }

    TexturePtr TextureAt(int index) {
        TexturePtr& texture = _textures[index];
        if (texture) return texture;
        const tinygltf::Texture& source = Element(_file.textures, index, "no such texture");
        Sampling sampling{.repeat = true, .mipmaps = true};
        if (source.sampler != -1) {
            const tinygltf::Sampler& sampler = Element(_file.samplers, source.sampler, "no such sampler");
            // Only the horizontal wrap mode is consulted, and every mode but clamping repeats,
            // mirrored repeat included. Likewise every magnification filter but nearest counts as
            // smooth, also when none is given.
            sampling.repeat = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
            sampling.smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;
        }
        Image image = Image::Decode(Element(_file.images, source.source, "no such image").image, "a texture");
        // Counted after decoding, since a small encoded image can unpack to a large one. Two
        // textures that name the same image are decoded and counted twice.
        _textureBytes += image.pixels.size();
        Require(_textureBytes <= kMaxTextureBytes, "the textures are too large");
        return texture = std::make_shared<Texture>(std::move(image), sampling);
    }

    const tinygltf::Model& _file;
    Accessors& _accessors;
    std::map<int, MaterialPtr> _materials;
    std::map<int, TexturePtr> _textures;
    size_t _textureBytes = 0;
};

}  // namespace

const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key) {
    static const tinygltf::Value kNone;
    // The reference points into `extras` or to the static null, so it must not be used after
    // `extras` is gone.
    return extras.Has(key) ? extras.Get(key) : kNone;
}

// The result has one entry per mesh of the file, at the same index, even where a mesh has no
// triangles.
std::vector<LoadedMesh> ReadMeshes(const tinygltf::Model& file, Accessors& accessors) {
    MeshReader reader(file, accessors);
    std::vector<LoadedMesh> meshes;
    for (const tinygltf::Mesh& mesh : file.meshes) meshes.push_back(reader.Read(mesh));
    return meshes;
}

}  // namespace vosk::gltf
