#include "engine/render/FramePlan.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/render/Pose.h"

namespace vosk {
namespace {

/// The distance that orders an item within its queue: solid queues near to far, the others far to near.
float OrderingDistance(const DrawItem& item) {
    // An unknown distance counts as 0.
    const float distance = std::isnan(item.distance) ? 0.0f : item.distance;
    return item.queue <= Material::kLastSolidQueue ? distance : -distance;
}

bool ComesBefore(const DrawItem& a, const DrawItem& b) {
    return std::pair(a.queue, OrderingDistance(a)) < std::pair(b.queue, OrderingDistance(b));
}

/// The bits of a distance turned so that their unsigned order is the order of the distances.
uint32_t OrderedBits(float distance) {
    // -0 is equal to 0, and must not come before it.
    if (distance == 0) distance = 0;
    const uint32_t bits = std::bit_cast<uint32_t>(distance);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

}  // namespace

uint32_t DrawList::AddMatrix(const Mat4& matrix) { return AddMatrices({&matrix, 1}); }

uint32_t DrawList::AddMatrices(std::span<const Mat4> matrices) {
    const uint32_t first = AddUnsetMatrices(matrices.size());
    PoseKernels::Fast().rows(matrices.data(), matrices.size(), matrixRows.data() + 3 * size_t{first});
    return first;
}

uint32_t DrawList::AddUnsetMatrices(size_t count) {
    const size_t first = matrixRows.size();
    matrixRows.resize(first + 3 * count);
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
                     .firstMatrix = quadMatrix ? *quadMatrix : *(quadMatrix = AddMatrix(Mat4(1)))});
}

void DrawList::Sort() {
    // Each item becomes one unsigned number that orders as the items do: the rank of its queue among the list's few
    // queues, its distance, and its place in the list, which keeps equal items in their order. Sorting those numbers
    // and then moving each item once is far cheaper than sorting the items themselves.
    constexpr size_t kMaxQueues = 256, kMaxItems = size_t{1} << 24;
    const size_t count = items.size();
    if (count < 2) return;
    int queues[kMaxQueues];
    size_t queueCount = 0;
    for (size_t i = 0; i < count; ++i) {
        const int queue = items[i].queue;
        if (i > 0 && queue == items[i - 1].queue) continue;
        if (std::find(queues, queues + queueCount, queue) != queues + queueCount) continue;
        if (queueCount == kMaxQueues) break;
        queues[queueCount++] = queue;
    }
    if (queueCount == kMaxQueues || count > kMaxItems) {
        std::stable_sort(items.begin(), items.end(), ComesBefore);
        return;
    }
    std::sort(queues, queues + queueCount);
    auto keys = std::make_unique_for_overwrite<uint64_t[]>(count);
    uint64_t rank = 0;
    for (size_t i = 0; i < count; ++i) {
        const DrawItem& item = items[i];
        if (i == 0 || item.queue != items[i - 1].queue) {
            rank = static_cast<uint64_t>(std::lower_bound(queues, queues + queueCount, item.queue) - queues);
        }
        keys[i] = rank << 56 | uint64_t{OrderedBits(OrderingDistance(item))} << 24 | i;
    }
    std::sort(keys.get(), keys.get() + count);
    std::vector<DrawItem> sorted;
    sorted.reserve(items.capacity());
    for (size_t i = 0; i < count; ++i) sorted.push_back(items[keys[i] & (kMaxItems - 1)]);
    items = std::move(sorted);
}

}  // namespace vosk
