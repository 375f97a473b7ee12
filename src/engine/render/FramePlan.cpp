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

/// Below this many items a comparison sort is cheaper than counting digits.
constexpr size_t kShortList = 64;
/// The place in the list takes the low bits of a key; the bits above it order the items.
constexpr int kPlaceBits = 24;

/// Sorts keys whose bits below `kPlaceBits` are their places in the list, in rising order, so that all keys differ:
/// a stable sort by the bits above them, one byte at a time from the lowest, gives the order of the whole keys
/// without a single comparison, where a comparison sort would guess wrong at about every other step. Returns
/// whichever of the two buffers holds the result.
uint64_t* SortByOrder(uint64_t* keys, uint64_t* spare, size_t count) {
    constexpr int kDigits = (64 - kPlaceBits) / 8;
    uint32_t counts[kDigits][256] = {};
    static_assert(kDigits == 5);
    for (size_t i = 0; i < count; ++i) {
        const uint64_t key = keys[i] >> kPlaceBits;
        ++counts[0][key & 255];
        ++counts[1][key >> 8 & 255];
        ++counts[2][key >> 16 & 255];
        ++counts[3][key >> 24 & 255];
        ++counts[4][key >> 32];
    }
    for (int digit = 0; digit < kDigits; ++digit) {
        const int shift = kPlaceBits + 8 * digit;
        uint32_t* starts = counts[digit];
        // A byte that all keys share, as the high bytes of near distances are, moves nothing.
        if (starts[keys[0] >> shift & 255] == count) continue;
        uint32_t start = 0;
        for (uint32_t& slot : counts[digit]) start += std::exchange(slot, start);
        for (size_t i = 0; i < count; ++i) {
            const uint64_t key = keys[i];
            spare[starts[key >> shift & 255]++] = key;
        }
        std::swap(keys, spare);
    }
    return keys;
}

/// Puts the keys in the order `last` gives, as places in the list, and finishes by insertion, as long as that moves
/// few keys: a list much like the last one is nearly in order there, and each key then costs a step or two. Returns
/// the sorted keys, in `spare`, or null where they were too far from the last order.
uint64_t* SortFrom(const uint64_t* keys, uint64_t* spare, const std::vector<uint32_t>& last) {
    const size_t count = last.size();
    size_t moves = count / 4 + 16;
    for (size_t i = 0; i < count; ++i) {
        const uint64_t key = keys[last[i]];
        size_t place = i;
        for (; place > 0 && spare[place - 1] > key; --place) {
            if (moves-- == 0) return nullptr;
            spare[place] = spare[place - 1];
        }
        spare[place] = key;
    }
    return spare;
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

void DrawList::AddBillboards(size_t firstBillboard, const Material& material, Vec3 center) {
    if (billboards.size() == firstBillboard) return;
    items.push_back(
        {.part = {static_cast<uint32_t>(firstBillboard), static_cast<uint32_t>(billboards.size() - firstBillboard)},
         .surface = &material.Resolve(),
         .queue = material.RenderQueue(),
         .distance = DistanceTo(center),
         .firstMatrix = quadMatrix ? *quadMatrix : *(quadMatrix = AddMatrix(Mat4(1))),
         .billboards = true});
}

void DrawList::AppendBillboardCorners(size_t firstBillboard) {
    const size_t first = quadVertices.size();
    quadVertices.resize(first + 4 * (billboards.size() - firstBillboard));
    Vertex* corner = quadVertices.data() + first;
    for (size_t i = firstBillboard; i < billboards.size(); ++i, corner += 4) WriteCorners(billboards[i], corner);
}

void DrawList::Sort(std::vector<uint32_t>* lastOrder) {
    // Each item becomes one unsigned number that orders as the items do: the rank of its queue among the list's few
    // queues, its distance, and its place in the list, which keeps equal items in their order. Sorting those numbers
    // and then moving each item once is far cheaper than sorting the items themselves.
    constexpr size_t kMaxQueues = 256, kMaxItems = size_t{1} << kPlaceBits;
    const size_t count = items.size();
    if (lastOrder && lastOrder->size() != count) lastOrder->clear();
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
        if (lastOrder) lastOrder->clear();
        return;
    }
    std::sort(queues, queues + queueCount);
    auto buffers = std::make_unique_for_overwrite<uint64_t[]>(2 * count);
    uint64_t* keys = buffers.get();
    uint64_t rank = 0;
    for (size_t i = 0; i < count; ++i) {
        const DrawItem& item = items[i];
        if (i == 0 || item.queue != items[i - 1].queue) {
            rank = static_cast<uint64_t>(std::lower_bound(queues, queues + queueCount, item.queue) - queues);
        }
        keys[i] = rank << 56 | uint64_t{OrderedBits(OrderingDistance(item))} << kPlaceBits | i;
    }
    if (uint64_t* fromLast = lastOrder && !lastOrder->empty() ? SortFrom(keys, keys + count, *lastOrder) : nullptr) {
        keys = fromLast;
    } else if (count < kShortList) {
        std::sort(keys, keys + count);
    } else {
        keys = SortByOrder(keys, keys + count, count);
    }
    if (lastOrder) {
        lastOrder->resize(count);
        for (size_t i = 0; i < count; ++i) (*lastOrder)[i] = static_cast<uint32_t>(keys[i] & (kMaxItems - 1));
    }
    std::vector<DrawItem> sorted;
    sorted.reserve(items.capacity());
    for (size_t i = 0; i < count; ++i) sorted.push_back(items[keys[i] & (kMaxItems - 1)]);
    items = std::move(sorted);
}

}  // namespace vosk
