#include "engine/render/FramePlan.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <numeric>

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

/// What `OrderedBits` flips of the distance's bits for an item of `queue`: the sign, where its queue goes far to near.
uint32_t FlipOf(int queue) { return queue <= Material::kLastSolidQueue ? 0u : 0x80000000u; }

/// The bits of an item's `OrderingDistance`, from its `distance` and the `FlipOf` its queue, turned so that their
/// unsigned order is the order of the distances. Worked out on the bits, without a branch: a list's queues take turns,
/// and which way each item goes is not foretold.
uint32_t OrderedBits(float distance, uint32_t flip) {
    const uint32_t bits = std::bit_cast<uint32_t>(distance);
    const uint32_t magnitude = bits & 0x7fffffffu;
    // An unknown distance counts as 0, and -0 is equal to 0 and must not come before it.
    const uint32_t known = magnitude != 0 && magnitude <= 0x7f800000u ? ~0u : 0u;
    const uint32_t turned = (bits ^ flip) & known;
    return turned ^ (static_cast<uint32_t>(static_cast<int32_t>(turned) >> 31) | 0x80000000u);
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

/// A place of the last list whose item has gone.
constexpr uint32_t kGone = ~uint32_t{0};

/// Sorts the keys of a list from the last list's order: the items that both lists name, in the order the last one
/// left them, finished by insertion, with the items that have come sorted apart and merged in. A list much like the
/// last one costs a step or two an item. Writes the sorted keys to `out` and returns true, or returns false, with `out`
/// spoilt, where the lists differ too much for that to pay. `fresh` has room for a quarter of the keys and more.
bool SortFrom(const uint64_t* keys, std::span<const uint32_t> names, DrawOrderMemory& memory, uint64_t* out,
              uint64_t* fresh) {
    const size_t count = names.size(), lastCount = memory.lastNames.size();
    const size_t mostFresh = count / 4 + 16;
    // Where each of the last list's places went, and the places of the items that have come, from one walk along
    // both lists, whose names rise.
    memory.places.resize(lastCount + mostFresh);
    uint32_t* placeOf = memory.places.data();
    uint32_t* freshPlaces = placeOf + lastCount;
    const uint32_t* lastNames = memory.lastNames.data();
    size_t freshCount = 0, i = 0, j = 0;
    while (i < lastCount && j < count) {
        if (lastNames[i] == names[j]) {
            placeOf[i++] = static_cast<uint32_t>(j++);
        } else if (lastNames[i] < names[j]) {
            placeOf[i++] = kGone;
        } else {
            if (freshCount == mostFresh) return false;
            freshPlaces[freshCount++] = static_cast<uint32_t>(j++);
        }
    }
    for (; i < lastCount; ++i) placeOf[i] = kGone;
    for (; j < count; ++j) {
        if (freshCount == mostFresh) return false;
        freshPlaces[freshCount++] = static_cast<uint32_t>(j);
    }
    // Walking actors pass each other: a frame's list is some way from the last one's order, but a step costs so
    // little beside counting digits that two steps an item still pay.
    size_t moves = 2 * count + 64, kept = 0;
    for (const uint32_t lastPlace : memory.lastOrder) {
        const uint32_t place = placeOf[lastPlace];
        if (place == kGone) continue;
        const uint64_t key = keys[place];
        size_t at = kept++;
        for (; at > 0 && out[at - 1] > key; --at) {
            if (moves-- == 0) return false;
            out[at] = out[at - 1];
        }
        out[at] = key;
    }
    // The few that have come, merged in from the back, where the kept keys leave room for them.
    for (size_t k = 0; k < freshCount; ++k) fresh[k] = keys[freshPlaces[k]];
    std::sort(fresh, fresh + freshCount);
    for (size_t at = count; freshCount > 0;) {
        out[--at] = kept > 0 && out[kept - 1] > fresh[freshCount - 1] ? out[--kept] : fresh[--freshCount];
    }
    return true;
}

}  // namespace

uint32_t DrawList::AddMatrix(const Mat4& matrix) { return AddMatrices({&matrix, 1}); }

uint32_t DrawList::AddMatrices(std::span<const Mat4> matrices) {
    const uint32_t first = AddUnsetMatrices(matrices.size());
    PoseKernels::Fast().rows(matrices.data(), matrices.size(), matrixRows.data() + 3 * size_t{first});
    return first;
}

void DrawList::AddQuads(size_t firstVertex, const Material& material, Vec3 center) {
    if (quadVertices.size() == firstVertex) return;
    AddOwnItem({static_cast<uint32_t>(firstVertex / 4), static_cast<uint32_t>((quadVertices.size() - firstVertex) / 4)},
               material, center, false);
}

void DrawList::AddBillboards(size_t firstBillboard, const Material& material, Vec3 center) {
    if (billboards.size() == firstBillboard) return;
    AddOwnItem({static_cast<uint32_t>(firstBillboard), static_cast<uint32_t>(billboards.size() - firstBillboard)},
               material, center, true);
}

void DrawList::AddOwnItem(Mesh::Part part, const Material& material, Vec3 center, bool isBillboards) {
    const Surface& surface = material.Resolve();
    const int queue = material.RenderQueue();
    const float distance = DistanceTo(center);
    const uint32_t matrix = quadMatrix ? *quadMatrix : *(quadMatrix = AddMatrix(Mat4(1)));
    // Stored field by field into the list, for the reason `MeshRenderer::AddTo` gives.
    DrawItem& item = items.emplace_back();
    item.part = part;
    item.surface = &surface;
    item.queue = queue;
    item.distance = distance;
    item.firstMatrix = matrix;
    item.billboards = isBillboards;
}

void DrawList::AppendBillboardCorners(size_t firstBillboard) {
    const size_t first = quadVertices.size();
    quadVertices.resize(first + 4 * (billboards.size() - firstBillboard));
    Vertex* corner = quadVertices.data() + first;
    for (size_t i = firstBillboard; i < billboards.size(); ++i, corner += 4) WriteCorners(billboards[i], corner);
}

void DrawList::AddParticles(size_t run, const Material& material, const Mat4& emitter, Vec3 center) {
    const Surface& surface = material.Resolve();
    const int queue = material.RenderQueue();
    const float distance = DistanceTo(center);
    const uint32_t matrix = AddMatrix(emitter);
    DrawItem& item = items.emplace_back();
    item.part = {static_cast<uint32_t>(run), particleRuns[run].count};
    item.surface = &surface;
    item.queue = queue;
    item.distance = distance;
    item.firstMatrix = matrix;
    item.particles = true;
}

Mat4 DrawList::MatrixOf(const DrawItem& item) const {
    const Vec4* const rows = matrixRows.data() + 3 * size_t{item.firstMatrix};
    Mat4 matrix(1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) matrix[column][row] = rows[row][column];
    }
    return matrix;
}

void DrawList::AppendRunBillboards(const ParticleRun& run, const Mat4& emitter,
                                   std::vector<Billboard, UnsetAllocator<Billboard>>& into) const {
    // In the order of the device's operations, in ordinary code.
    const auto ramp = [](float value, float length) { return length > 0 ? std::min(value / length, 1.0f) : 1.0f; };
    const size_t first = into.size();
    into.resize(first + run.count);
    for (uint32_t i = 0; i < run.count; ++i) {
        const ParticleClock& clock = particleClocks[run.first + i];
        const ParticleMotion& motion = particleMotions[run.first + i];
        const float age = clock.age;
        Vec3 offset = motion.start + motion.velocity * age;
        const float halfTurn = glm::radians(run.orbit * age) * 0.5f;
        offset = glm::quat(std::cos(halfTurn), Vec3(0, 1, 0) * std::sin(halfTurn)) * offset;
        Vec3 place = Vec3(emitter * Vec4(offset, 1));
        place.y -= run.gravity * (age * age / 2) * run.scale;
        const float progress = age / clock.lifetime;
        const float half = motion.size * glm::mix(1.0f, run.endSize, progress) / 2;
        const float fade = ramp(progress, run.fadeIn) * ramp(1 - progress, run.fadeOut);
        const Color color{glm::mix(run.from.r, run.to.r, progress), glm::mix(run.from.g, run.to.g, progress),
                          glm::mix(run.from.b, run.to.b, progress), glm::mix(run.from.a, run.to.a, progress) * fade};
        into[first + i] = {place, run.across * half, run.along * half, ToRgba8(color)};
    }
}

void DrawList::AppendParticleBillboards(size_t firstItem) {
    for (size_t i = firstItem; i < items.size(); ++i) {
        if (!items[i].mesh && items[i].particles)
            AppendRunBillboards(particleRuns[items[i].part.first], MatrixOf(items[i]), billboards);
    }
}

void DrawList::AppendParticleCorners(size_t firstItem) {
    std::vector<Billboard, UnsetAllocator<Billboard>> placed;
    for (size_t i = firstItem; i < items.size(); ++i) {
        if (!items[i].mesh && items[i].particles)
            AppendRunBillboards(particleRuns[items[i].part.first], MatrixOf(items[i]), placed);
    }
    const size_t first = quadVertices.size();
    quadVertices.resize(first + 4 * placed.size());
    for (size_t i = 0; i < placed.size(); ++i) WriteCorners(placed[i], quadVertices.data() + first + 4 * i);
}

namespace {

/// Writes the key of each item: the rank of its queue among `queues`, which rise, its ordering distance, and its
/// place. Returns false, with the keys unfinished, where an item's queue is not among them.
bool WriteKeys(const std::vector<DrawItem>& items, std::span<const int> queues, uint64_t* keys) {
    // The last two queues met, each with its rank, already in its place in a key, and the way its distances go: a list
    // mostly goes back and forth between two, and those are worked out only when it meets another.
    int queue = queues[0], otherQueue = queues[0];
    uint64_t rank = 0, otherRank = 0;
    uint32_t flip = FlipOf(queue), otherFlip = flip;
    for (size_t i = 0, count = items.size(); i < count; ++i) {
        const DrawItem& item = items[i];
        if (item.queue != queue) {
            std::swap(queue, otherQueue);
            std::swap(rank, otherRank);
            std::swap(flip, otherFlip);
            if (item.queue != queue) {
                const auto found = std::lower_bound(queues.begin(), queues.end(), item.queue);
                if (found == queues.end() || *found != item.queue) return false;
                queue = item.queue;
                rank = static_cast<uint64_t>(found - queues.begin()) << 56;
                flip = FlipOf(queue);
            }
        }
        keys[i] = rank | uint64_t{OrderedBits(item.distance, flip)} << kPlaceBits | i;
    }
    return true;
}

/// Marks a place of the sorted keys whose item has been moved there. No key is all ones: its rank, in the top byte,
/// stays below the most queues that a list ranks.
constexpr uint64_t kMoved = ~uint64_t{0};

/// Moves each item to its place in the order of `keys`, whose low bits name the item's place in the list, following
/// each cycle of the order within the list itself: the items were just read for their keys and are still near, where
/// a second list to copy them into lies cold and costs a miss on every line it is written. Marks the keys as it goes,
/// and writes the order, as the places the items came from, to `order` where it is given.
void MoveIntoOrder(DrawItem* items, uint64_t* keys, size_t count, uint64_t placeMask, uint32_t* order) {
    for (size_t start = 0; start < count; ++start) {
        if (keys[start] == kMoved) continue;
        size_t from = keys[start] & placeMask;
        keys[start] = kMoved;
        if (order) order[start] = static_cast<uint32_t>(from);
        if (from == start) continue;
        const DrawItem first = items[start];
        size_t to = start;
        do {
            items[to] = items[from];
            to = from;
            from = keys[to] & placeMask;
            keys[to] = kMoved;
            if (order) order[to] = static_cast<uint32_t>(from);
        } while (from != start);
        items[to] = first;
    }
}

}  // namespace

void DrawList::Sort(DrawOrderMemory* memory) {
    // Each item becomes one unsigned number that orders as the items do: the rank of its queue among the list's few
    // queues, its distance, and its place in the list, which keeps equal items in their order. Sorting those numbers
    // and then moving each item once is far cheaper than sorting the items themselves.
    constexpr size_t kMaxQueues = 256, kMaxItems = size_t{1} << kPlaceBits;
    const size_t count = items.size();
    if (memory && memory->names.size() != count) {
        memory->names.resize(count);
        std::iota(memory->names.begin(), memory->names.end(), 0u);
    }
    // What the next list starts from: this one's names, and its order, as the places the items came from, which the
    // caller writes where it is given room for it.
    const auto remember = [&]() -> uint32_t* {
        if (!memory) return nullptr;
        std::swap(memory->lastNames, memory->names);
        memory->names.clear();
        memory->lastOrder.resize(count);
        return memory->lastOrder.data();
    };
    if (count < 2) {
        if (uint32_t* const order = remember()) std::iota(order, order + count, 0u);
        return;
    }
    const auto sortPlainly = [&] {
        std::stable_sort(items.begin(), items.end(), ComesBefore);
        if (memory) {
            memory->names.clear();
            memory->lastNames.clear();
            memory->lastOrder.clear();
            memory->queues.clear();
        }
    };
    if (count > kMaxItems) return sortPlainly();
    // The keys, room for a second copy of them, and for the few that a sort from the last order finds new.
    const size_t room = 3 * count + 16;
    std::unique_ptr<uint64_t[]> ownBuffers;
    uint64_t* keys;
    if (memory) {
        memory->keys.resize(room);
        keys = memory->keys.data();
    } else {
        ownBuffers = std::make_unique_for_overwrite<uint64_t[]>(room);
        keys = ownBuffers.get();
    }
    // The last list's queues rank this one's too when they hold all of them, as the next frame's list of a view mostly
    // finds, and then the items are read once, for their keys. Otherwise they are read for their queues first.
    if (!memory || memory->queues.empty() || !WriteKeys(items, memory->queues, keys)) {
        int queues[kMaxQueues];
        size_t queueCount = 0;
        for (size_t i = 0; i < count; ++i) {
            const int queue = items[i].queue;
            if (i > 0 && queue == items[i - 1].queue) continue;
            if (std::find(queues, queues + queueCount, queue) != queues + queueCount) continue;
            if (queueCount == kMaxQueues) break;
            queues[queueCount++] = queue;
        }
        if (queueCount == kMaxQueues) return sortPlainly();
        std::sort(queues, queues + queueCount);
        WriteKeys(items, {queues, queueCount}, keys);
        if (memory) memory->queues.assign(queues, queues + queueCount);
    }
    if (memory && !memory->lastOrder.empty() && memory->lastOrder.size() == memory->lastNames.size() &&
        SortFrom(keys, memory->names, *memory, keys + count, keys + 2 * count)) {
        keys += count;
    } else if (count < kShortList) {
        std::sort(keys, keys + count);
    } else {
        keys = SortByOrder(keys, keys + count, count);
    }
    MoveIntoOrder(items.data(), keys, count, kMaxItems - 1, remember());
}

}  // namespace vosk
