/*
 * Swaps the materials of the meshes below an object for recoloured copies and later puts the old
 * ones back. Covering records each renderer with its material list, then blends every copy through
 * one table of settings; lifting hands the recorded lists back. The shared materials themselves
 * are not written to, so other objects that use them keep their look.
 */
#include "world/manager/Cloak.h"

#include "engine/render/MeshRenderer.h"

namespace vosk {
namespace {

struct Blending {
    BlendFactor source, destination;
    bool writesDepth;
    std::string_view keyword;
    int queue;
};

/// In `BlendMode` order.
constexpr Blending kBlendings[] = {
    {BlendFactor::kOne, BlendFactor::kZero, true, "", Material::kOpaqueQueue},
    {BlendFactor::kOne, BlendFactor::kZero, true, "_ALPHATEST_ON", Material::kCutoutQueue},
    {BlendFactor::kSrcAlpha, BlendFactor::kOneMinusSrcAlpha, false, "_ALPHABLEND_ON", Material::kTransparentQueue},
    {BlendFactor::kOneMinusDstColor, BlendFactor::kDstAlpha, true, "_ALPHAPREMULTIPLY_ON", Material::kTransparentQueue},
};

MaterialPtr Cloaked(const MaterialPtr& material, bool asGhost) {
    // A material with an outline shader is returned as it is, still shared, so it stays visible
    // under a cloak.
    if (material->GetShader()->outline != Shader::Outline::kNone) return material;
    auto copy = std::make_shared<Material>(*material);
    ChangeRenderMode(*copy, asGhost ? BlendMode::Transparent : BlendMode::Cutout);
    copy->SetColor(asGhost ? Color{1, 1, 1, 0.75f} : Color{0, 0, 0, 0});
    return copy;
}

}  // namespace

void ChangeRenderMode(Material& material, BlendMode mode) {
    // `Off` is 4, one past the last row of `kBlendings`, so it must leave before the lookup.
    if (mode == BlendMode::Off) return;
    const Blending& blending = kBlendings[static_cast<size_t>(mode)];
    material.SetInt("_SrcBlend", static_cast<int>(blending.source));
    material.SetInt("_DstBlend", static_cast<int>(blending.destination));
    material.SetInt("_ZWrite", blending.writesDepth);
    for (const Blending& other : kBlendings) {
        // The copied material may still carry another mode's keyword, so the other rows' keywords
        // are switched off too.
        if (!other.keyword.empty()) material.SetKeyword(other.keyword, &other == &blending);
    }
    material.SetRenderQueue(blending.queue);
}

void Cloak::Declare(ClassInfo&) {}

void Cloak::Cover(bool asGhost) {
    // Otherwise a second call would record the copies as the look to go back to.
    Lift();
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
        std::vector<MaterialPtr> materials = renderer->SharedMaterials();
        // Recorded before the loop below overwrites the list.
        _covered.push_back({renderer, materials});
        for (MaterialPtr& material : materials) material = Cloaked(material, asGhost);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Cloak::Lift() {
    // The list is emptied first, so a second lift finds nothing to do.
    for (Covered& covered : std::exchange(_covered, {})) {
        if (covered.renderer) covered.renderer->SetSharedMaterials(std::move(covered.materials));
    }
}

}  // namespace vosk
