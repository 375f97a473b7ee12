#include "engine/render/FramePlan.h"

#include "engine/render/Pose.h"

namespace vosk {

uint32_t DrawList::AddMatrix(const Mat4& matrix) { return AddMatrices({&matrix, 1}); }

uint32_t DrawList::AddMatrices(std::span<const Mat4> matrices) {
    const size_t first = matrixRows.size();
    matrixRows.resize(first + 3 * matrices.size());
    PoseKernels::Fast().rows(matrices.data(), matrices.size(), matrixRows.data() + first);
    return static_cast<uint32_t>(first / 3);
}

void DrawList::AddQuads(size_t firstVertex, const Material& material, Vec3 center) {
    if (quadVertices.size() == firstVertex) return;
    const Mesh::Part quads{static_cast<uint32_t>(firstVertex / 4),
                           static_cast<uint32_t>((quadVertices.size() - firstVertex) / 4)};
    items.push_back({.part = quads,
                     .surface = &material.Resolve(),
                     .queue = material.RenderQueue(),
                     .distance = DistanceTo(center),
                     .firstMatrix = AddMatrix(Mat4(1))});
}

void DrawList::Sort() {
    const auto key = [](const DrawItem& item) {
        const float distance = std::isnan(item.distance) ? 0 : item.distance;
        return std::pair(item.queue, item.queue <= Material::kLastSolidQueue ? distance : -distance);
    };
    std::stable_sort(items.begin(), items.end(), [&](const DrawItem& a, const DrawItem& b) { return key(a) < key(b); });
}

}  // namespace vosk
