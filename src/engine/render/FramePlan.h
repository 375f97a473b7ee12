#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace vosk {

/// The light, fog and sky of a scene. Colours are as they appear on the screen.
struct Lighting {
    /// The way the light travels.
    Vec3 sunDirection{0.36f, -0.8f, 0.48f};
    Vec3 sunColor{0};
    float shadowStrength = 0;
    Vec3 ambientSky{0.6f};
    Vec3 ambientGround{0.4f};
    Vec3 skyTop{0};
    Vec3 skyHorizon{0};
    bool fog = false;
    Vec3 fogColor{0};
    float fogStart = 30;
    float fogEnd = 80;
};

struct DrawItem {
    /// Null when `part` counts quads of the list's own vertices, or its billboards.
    const Mesh* mesh = nullptr;
    Mesh::Part part;
    const Surface* surface = nullptr;
    int queue = 0;
    /// From the camera, along its view.
    float distance = 0;
    /// The matrices that take the vertices to the world: one, or one for each joint, which a skin holds few of.
    uint32_t firstMatrix = 0;
    uint16_t matrixCount = 1;
    bool skinned = false;
    // One bit each, so that an item takes 40 bytes: a view's list is written, read for its keys and moved into its
    // order in every frame, and a crowd's items fill a sixth fewer cache lines than with a byte for each.
    bool mirrored : 1 = false;
    bool castsShadow : 1 = false;
    /// Without a mesh: `part` counts the list's billboards, not its quads.
    bool billboards : 1 = false;
    /// Without a mesh: `part` starts at the run of `DrawList::particleRuns` that it draws and counts its particles,
    /// which the device places; the item's matrix is the run's emitter.
    bool particles : 1 = false;
};
static_assert(sizeof(DrawItem) == 40);

/// A quad as one short record, which the device spreads into its corners: `center - right + up`, `center + right +
/// up`, `center + right - up` and `center - right - up`, at the texture's (0, 0), (1, 0), (1, 1) and (0, 1), each in
/// `color`, facing up and unskinned, as `WriteCorners` has them.
struct Billboard {
    Vec3 center;
    Vec3 right;
    Vec3 up;
    Rgba8 color;
};
static_assert(sizeof(Billboard) == 40);

/// The four corners of `billboard`, every field of each written: what the device makes of it.
[[gnu::always_inline]] inline void WriteCorners(const Billboard& billboard, Vertex* corner) {
    static constexpr Vertex kMade{};
    corner[0].position = billboard.center - billboard.right + billboard.up;
    corner[1].position = billboard.center + billboard.right + billboard.up;
    corner[2].position = billboard.center + billboard.right - billboard.up;
    corner[3].position = billboard.center - billboard.right - billboard.up;
    corner[0].uv = Vec2(0, 0);
    corner[1].uv = Vec2(1, 0);
    corner[2].uv = Vec2(1, 1);
    corner[3].uv = Vec2(0, 1);
    for (int k = 0; k < 4; ++k) {
        corner[k].normal = kMade.normal;
        corner[k].color = billboard.color;
        corner[k].joints = kMade.joints;
        corner[k].weights = kMade.weights;
    }
}

/// How a particle that the device places was born, as its system keeps it: its age and life, then where it started
/// and how fast it goes from there, and its size, all in its emitter's space.
struct ParticleClock {
    float age, lifetime;
};
struct ParticleMotion {
    Vec3 start, velocity;
    float size;
};
static_assert(sizeof(ParticleClock) == 8 && sizeof(ParticleMotion) == 28);

/// What the device reads once for the particles of one system to place them: each stands upright, facing the camera
/// or lying flat, in its emitter's space, and is not slowed. The emitter's matrix is the item's. A particle lies at
/// `start + velocity * age`, turned about the emitter's upward axis by `orbit * age` degrees, taken into the world by
/// the emitter and dropped by `gravity * age * age / 2 * scale`; its sides are `across` and `along` times its half
/// size, which goes from its own to `endSize` times that over its life, and its colour goes from `from` to `to` with
/// its alpha faded in over the first `fadeIn` and out over the last `fadeOut` of its life.
struct ParticleRun {
    /// The first of its particles in `DrawList::particleClocks` and `particleMotions`.
    uint32_t first = 0;
    uint32_t count = 0;
    float orbit = 0, gravity = 0, scale = 1, endSize = 1;
    Color from, to;
    float fadeIn = 0, fadeOut = 0;
    Vec3 across{0}, along{0};
};

/// A vector's allocator that leaves the elements it grows by unwritten, for a buffer of plain values whose writer fills
/// them at once.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    static_assert(std::is_trivially_destructible_v<T> && std::is_standard_layout_v<T>);

    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };

    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

    /// Plain values need no constructor to exist in the vector's storage; their bytes come from the writer.
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

struct DrawOrderMemory;
class Model;

/// Skins placed in a list whose rows are written once the list's renderers are all placed, those of each model file
/// together, in the order that they were placed: what the file's skin and clips hold then stays in cache from one of
/// its models to the next, where a crowd of many files placed in the scene's order finds it gone at each of them.
/// The rows come out where and as they would have been written at once. Kept from frame to frame for its room.
struct WaitingSkins {
    static constexpr uint32_t kNone = ~uint32_t{0};

    struct Skin {
        const Model* model = nullptr;
        uint32_t skin = 0;
        uint32_t firstMatrix = 0;
        /// The next of the same file, or `kNone`.
        uint32_t next = kNone;
    };
    /// The skins of one file, as a chain through `skins`.
    struct File {
        const void* data = nullptr;
        uint32_t first = kNone;
        uint32_t last = kNone;
    };

    std::vector<Skin> skins;
    /// In the order of their first skins.
    std::vector<File> files;

    /// `data` names the model's file, which the models of that file share.
    void Add(const void* data, const Model& model, uint32_t skin, uint32_t firstMatrix) {
        const auto index = static_cast<uint32_t>(skins.size());
        skins.push_back({&model, skin, firstMatrix});
        // Most often found where it was last frame, as a crowd's files come in the same order; the place is checked,
        // as it may be another file's or from before the files were emptied.
        uint32_t& recent = _recent[(reinterpret_cast<uintptr_t>(data) * 0x9E3779B97F4A7C15u) >> 60];
        if (recent >= files.size() || files[recent].data != data) {
            recent = 0;
            while (recent < files.size() && files[recent].data != data) ++recent;
            if (recent == files.size()) {
                files.push_back({data, index, index});
                return;
            }
        }
        File& file = files[recent];
        skins[file.last].next = index;
        file.last = index;
    }
    void Clear() {
        skins.clear();
        files.clear();
    }

private:
    /// By a hash of the file's address: the place among `files` where the file was found last.
    uint32_t _recent[16] = {};
};

/// What one camera draws, as plain data. It points into meshes and materials, so it lasts for one frame.
struct DrawList {
    Mat4 view{1};
    Mat4 projection{1};
    std::vector<DrawItem> items;
    /// Three rows for each matrix.
    std::vector<Vec4, UnsetAllocator<Vec4>> matrixRows;
    /// Four for each quad of the particles and lines, in world space. Growing it leaves the new vertices unset, so
    /// whoever resizes it writes each of them.
    std::vector<Vertex, UnsetAllocator<Vertex>> quadVertices;
    /// Quads that the device spreads into their corners, in world space; grown unset, as `quadVertices` is.
    std::vector<Billboard, UnsetAllocator<Billboard>> billboards;
    /// The particles that the device places, how each was born, with one run for each system; grown unset, as
    /// `quadVertices` is.
    std::vector<ParticleClock, UnsetAllocator<ParticleClock>> particleClocks;
    std::vector<ParticleMotion, UnsetAllocator<ParticleMotion>> particleMotions;
    std::vector<ParticleRun, UnsetAllocator<ParticleRun>> particleRuns;
    /// While set, a skinned mesh that is placed adds room for its rows and leaves them here, and whoever set it has
    /// them written (`WriteWaitingSkins`) before anything reads the rows. Null for a list whose rows are written as
    /// its meshes are placed.
    WaitingSkins* waitingSkins = nullptr;

    Vec3 Right() const { return {view[0][0], view[1][0], view[2][0]}; }
    Vec3 Up() const { return {view[0][1], view[1][1], view[2][1]}; }
    Vec3 Forward() const { return {view[0][2], view[1][2], view[2][2]}; }
    float DistanceTo(Vec3 point) const { return glm::dot(Forward(), point) + view[3][2]; }

    /// Returns its index.
    uint32_t AddMatrix(const Mat4& matrix);
    /// Returns the index of the first.
    uint32_t AddMatrices(std::span<const Mat4> matrices);
    /// Room for the rows of `count` matrices, which the caller writes at once. Returns the index of the first.
    uint32_t AddUnsetMatrices(size_t count) {
        const size_t first = matrixRows.size();
        matrixRows.resize(first + 3 * count);
        return static_cast<uint32_t>(first / 3);
    }
    /// Adds one item for the quads appended since `quadVertices` had `firstVertex` elements.
    void AddQuads(size_t firstVertex, const Material& material, Vec3 center);
    /// Adds one item for the billboards appended since `billboards` had `firstBillboard` elements.
    void AddBillboards(size_t firstBillboard, const Material& material, Vec3 center);
    /// The corners of the billboards from `firstBillboard` on, appended to `quadVertices`: the quads that the device
    /// draws for them.
    void AppendBillboardCorners(size_t firstBillboard = 0);
    /// Adds one item for the particles of the run at `run` of `particleRuns`, which the caller has appended with
    /// their run, placed under `emitter` and ordered by `center`.
    void AddParticles(size_t run, const Material& material, const Mat4& emitter, Vec3 center);
    /// The billboards that the particles of `run`, placed under `emitter`, stand for, appended to `into`: what the
    /// device draws for them, worked out as it does.
    void AppendRunBillboards(const ParticleRun& run, const Mat4& emitter,
                             std::vector<Billboard, UnsetAllocator<Billboard>>& into) const;
    /// The billboards of every particle item from the one at `firstItem` on, in the items' order, appended to
    /// `billboards`.
    void AppendParticleBillboards(size_t firstItem = 0);
    /// The corners of the particles of the items from `firstItem` on, appended to `quadVertices`: the quads that the
    /// device draws for them.
    void AppendParticleCorners(size_t firstItem = 0);
    /// The emitter of a particle item: its matrix.
    Mat4 MatrixOf(const DrawItem& item) const;
    /// By queue; solid queues near to far, the others far to near, and equal items in the order they were added.
    /// `memory`, when given, holds what the last list sorted with it left there. A list much like it, as the next
    /// frame's of the same view is, sorts faster from there, to the same order, and leaves its own in turn.
    void Sort(DrawOrderMemory* memory = nullptr);

    /// The index of the identity matrix that all quads share, once one of them has been added.
    std::optional<uint32_t> quadMatrix;

private:
    /// An item for quads or billboards of the list's own, placed by the identity matrix.
    void AddOwnItem(Mesh::Part part, const Material& material, Vec3 center, bool isBillboards);
};

/// What sorting a view's list keeps for the next frame's list of the same view. That one holds mostly the same items
/// in nearly the same order: it starts from the order this one ended in, finishes it by insertion, and merges in the
/// items that have come, at a step or two an item.
struct DrawOrderMemory {
    /// Set by whoever fills the list, one for each item, before it sorts: a number that names the item in the next
    /// frame's list too and rises along the list, such as the place of the item's renderer among all renderers with
    /// the item's place among the renderer's items below it. Left empty, the items are named by their places.
    /// Grown unset, as its filler writes each name at once.
    std::vector<uint32_t, UnsetAllocator<uint32_t>> names;
    /// The last list's names, by place, and its order, as places.
    std::vector<uint32_t, UnsetAllocator<uint32_t>> lastNames;
    std::vector<uint32_t> lastOrder;
    /// Room that sorting reuses from frame to frame.
    std::vector<uint64_t, UnsetAllocator<uint64_t>> keys;
    std::vector<uint32_t, UnsetAllocator<uint32_t>> places;
    /// The queues that ranked the last list's items, rising.
    std::vector<int> queues;
};

enum class ClearMode { kSky, kColor, kDepth };

struct Bloom {
    float threshold = 0.8f;
    float intensity = 0.8f;
};

struct ShadowPlan {
    Mat4 viewProjection{1};
    /// The width of one texel in the world.
    float texel = 0;
    /// From the camera; shadows fade out towards it.
    float distance = 0;
    /// Items outside the camera's view that throw a shadow into it. They use the view's matrices.
    std::vector<DrawItem> unseenCasters;
};

struct ViewPlan {
    DrawList list;
    ClearMode clear = ClearMode::kSky;
    Vec3 background{0};
    std::optional<ShadowPlan> shadows;
};

/// What a quality level costs.
struct Quality {
    /// The world is drawn at most this many pixels high, and stretched; the interface is always sharp.
    int maxHeight = 0;
    int samples = 0;
    /// 0 for no shadows.
    int shadowMapSize = 0;
    bool wideShadowFilter = false;
};

/// Everything the cameras draw in one frame.
struct FramePlan {
    Quality quality;
    Lighting lighting;
    std::vector<ViewPlan> views;
    std::optional<Bloom> bloom;
    bool highDynamicRange = false;
    /// How much of the previous picture stays in this one; 0 for none.
    float motionBlur = 0;
};

}  // namespace vosk
