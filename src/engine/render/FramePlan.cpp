#include "engine/render/FramePlan.h"

namespace vosk {

uint32_t DrawList::AddMatrix(const Mat4& matrix) {
    for (int row = 0; row < 3; ++row)
        matrixRows.emplace_back(matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]);
    return static_cast<uint32_t>(matrixRows.size() / 3 - 1);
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
