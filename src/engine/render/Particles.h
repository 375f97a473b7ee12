#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/Mesh.h"
#include "platform/Random.h"

namespace vosk {

struct Billboard;
struct DrawList;

/// Two numbers between which each particle draws its own.
struct FloatRange {
    float min = 0;
    float max = min;
};

/// From one number or two.
void ParseValue(std::string_view text, FloatRange& range);

/// docs/rendering.md explains each of these. What drawing, each step and placing read comes last, next to the
/// particles' own state in a system.
struct ParticleSettings {
    enum class Emitter { kSphere, kCone, kRing, kColumn, kBox };
    enum class Facing { kCamera, kUp, kVelocity };

    Emitter emitter = Emitter::kSphere;
    float radius = 0;
    float spread = 15;
    Vec3 extent{1};

    FloatRange lifetime{1};
    FloatRange speed{1};
    FloatRange size{0.3f};
    FloatRange angle;
    FloatRange spin;
    float stretch = 0.1f;

    Facing facing = Facing::kCamera;
    Color startColor;
    /// A negative alpha stands for the start colour.
    Color endColor{1, 1, 1, -1};
    float fadeIn = 0.1f;
    float fadeOut = 0.5f;

    float duration = 1;
    bool loop = true;
    float delay = 0;
    float rate = 10;
    int burst = 0;
    int maxParticles = 200;

    float endSize = 1;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    bool worldSpace = false;
};

/// The living particles of one emitter. Each stores only how it was born, and its place follows from its age,
/// so particles that nobody looks at cost almost nothing.
class Particles {
public:
    /// `settings` must outlive this.
    Particles(const ParticleSettings& settings, uint64_t seed) : _settings(settings), _random(seed) {}

    /// Begins the first cycle.
    void Start();
    /// The living ones play out.
    void StopEmitting() { _emitting = false; }
    void Clear() {
        _living.clear();
        _turned = 0;
        _reach = {};
        _placed = false;
    }

    bool IsEmitting() const { return _emitting; }
    size_t Count() const { return _living.size(); }

    /// `emitter` is the emitter's place in the world.
    void Advance(float seconds, const Mat4& emitter);

    Bounds WorldBounds(const Mat4& emitter) const;
    /// A box that holds `WorldBounds`, from a few numbers kept as the particles are born instead of from each place:
    /// enough to tell that an emitter lies out of view without placing its particles. None where it cannot say so
    /// cheaply: for particles in the world, or slowed ones.
    std::optional<Bounds> RoughWorldBounds(const Mat4& emitter) const;
    void AppendQuads(DrawList& list, const Mat4& emitter) const;
    /// The same quads as one billboard each, appended to `list.billboards`: their corners are those of `AppendQuads`.
    void AppendBillboards(DrawList& list, const Mat4& emitter) const;
    /// The billboards of `AppendBillboards` if the bounds, those of `WorldBounds`, touch `frustum`, as the frustum
    /// answers for them; nothing if not. Upright particles are placed and written in one pass that also finds the
    /// bounds, and the billboards are taken back if those miss. Returns whether they touch.
    bool AppendBillboardsIfTouching(DrawList& list, const Mat4& emitter, const Frustum& frustum) const;
    /// The billboards of `AppendBillboards`, and returns the bounds of `WorldBounds`, from the one pass of
    /// `AppendBillboardsIfTouching` in ordinary code: its reference, and the way where the compiler offers no vector
    /// registers.
    Bounds AppendPortableBillboards(DrawList& list, const Mat4& emitter) const;
    /// The billboards of `AppendBillboards`, and returns the bounds of `WorldBounds`, as the one pass of
    /// `AppendBillboardsIfTouching` finds them whatever the frustum: what `AppendPortableBillboards` must match.
    Bounds AppendBillboardsAndBounds(DrawList& list, const Mat4& emitter) const;
    /// Whether none is turned and none faces along its way.
    bool IsUpright() const { return _turned == 0 && _settings.facing != ParticleSettings::Facing::kVelocity; }
    /// Whether the device places these particles from how they were born: with none turned, none facing along its
    /// way, none slowed, in the emitter's space.
    bool IsPlacedByDevice() const { return IsUpright() && !_settings.worldSpace && !(_settings.drag > 0.01f); }
    /// With `IsPlacedByDevice`: appends how each was born to the list's particles, copied as the system keeps them,
    /// and their run, last in `list.particleRuns`, and returns true. The billboards that the device makes of them are
    /// those of `AppendBillboards`. Appends nothing, and returns false, for other particles or none.
    bool AppendRun(DrawList& list, const Mat4& emitter) const;
    /// The same quads, each particle placed and turned in full: what `AppendQuads` must match.
    void AppendPlainQuads(DrawList& list, const Mat4& emitter) const;
    /// The same quads as `AppendQuads`, and returns the same bounds as `WorldBounds`, placed and written in ordinary
    /// code instead of four floats at a time: the reference of that work, and the way where the compiler offers no
    /// vector registers.
    Bounds AppendPortableQuads(DrawList& list, const Mat4& emitter) const;

private:
    struct Particle {
        Vec3 start{};
        Vec3 velocity{};
        /// In the world at its birth; used with `worldSpace`.
        Vec3 emitterPosition{};
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
    };
    /// What every step reads and writes of a particle.
    struct Clock {
        float age, lifetime;
    };
    /// What placing it and its quad read besides.
    struct Motion {
        Vec3 start, velocity;
        float size;
    };
    /// What only particles in the world, or turned ones, need.
    struct Rest {
        Vec3 emitterPosition;
        float angle, spin;
    };

    /// The living particles in one block, each kind of their numbers packed apart in the order of birth: the clocks,
    /// then the motions, then the places last worked out from them, then the rest. A step then reads only the
    /// clocks, and placing and drawing never load the numbers that they leave alone.
    class Living {
    public:
        Living() = default;
        Living(const Living&) = delete;
        Living& operator=(const Living&) = delete;

        size_t size() const { return _count; }
        bool empty() const { return _count == 0; }
        void clear() { _count = 0; }
        void PushBack(const Particle& particle);
        /// The whole of the one at `i`.
        Particle operator[](size_t i) const;
        void Shrink(size_t count) { _count = static_cast<uint16_t>(std::min<size_t>(_count, count)); }
        /// The room grows by doubling from this, so that it is always a whole number of them.
        static constexpr uint32_t kRoomStep = 8;

        Clock* Clocks() const { return Array<Clock>(0); }
        Motion* Motions() const { return Array<Motion>(sizeof(Clock)); }
        /// Room for one place each, which `Place` fills.
        Vec3* Places() const { return Array<Vec3>(sizeof(Clock) + sizeof(Motion)); }
        Rest* Rests() const { return Array<Rest>(sizeof(Clock) + sizeof(Motion) + sizeof(Vec3)); }

    private:
        static constexpr size_t kEach = sizeof(Clock) + sizeof(Motion) + sizeof(Vec3) + sizeof(Rest);
        static_assert(alignof(Clock) == 4 && alignof(Motion) == 4 && alignof(Vec3) == 4 && alignof(Rest) == 4);

        /// The block is whole cache lines from the start of one, so that with room for eight the clocks fill one
        /// line and the arrays of a few particles span no more lines than their bytes need.
        struct alignas(64) Line {
            std::byte bytes[64];
        };
        static std::unique_ptr<Line[]> MakeBlock(uint32_t room) {
            return std::make_unique<Line[]>((kEach * room + 63) / 64);
        }

        /// The array that starts `before` bytes for each particle of the room into the block.
        template <class T>
        T* Array(size_t before) const {
            return std::launder(reinterpret_cast<T*>(reinterpret_cast<std::byte*>(_block.get()) + before * _room));
        }

        std::unique_ptr<Line[]> _block;
        /// Short, so that what follows them in a system fills the rest of their eight bytes: a system holds far fewer
        /// than the most that these count.
        uint16_t _count = 0, _room = 0;
    };
    struct Placer;
    struct Tint;

    /// Emits the whole particles owed after a step of `seconds`, spread over it, and notes where the emitter was.
    [[gnu::noinline]] void EmitOwed(float seconds, const Mat4& emitter);
    void Emit(float age, Vec3 emitterPosition, const Mat4& emitter);
    std::pair<Vec3, Vec3> DrawStartAndDirection();
    Placer PlacerUnder(const Mat4& emitter) const;
    Tint PresentTint() const;
    /// Works out the places and bounds of the living ones under `emitter`, once for a frame's bounds and quads.
    void Place(const Mat4& emitter) const;
    /// `Placer::At` for each of them and their bounds in one pass, with the steps that do nothing left out: calls
    /// `put(i, place)` for each.
    template <bool kLanes, bool kSlowed, bool kOrbits, bool kInWorld, bool kFalls, class Put>
    static Bounds PlaceEach(const Placer& placer, const Living& living, float growth, const Put& put);
    /// Calls `put(i, place)` with the place of each under `placer` and returns their bounds.
    template <bool kLanes, class Put>
    Bounds PlaceAll(const Placer& placer, const Put& put) const;
    /// Writes the places of all into `places` and returns their bounds.
    Bounds PlaceAll(const Mat4& emitter, bool portable, Vec3* places) const;
    /// With no particle turned or facing along its way: places each and appends its billboard in one pass, and
    /// returns the bounds.
    Bounds PlaceUprightBillboards(DrawList& list, const Mat4& emitter, bool portable) const;
    void AppendQuads(DrawList& list, const Mat4& emitter, std::span<const Vec3> places, bool portable) const;
    /// With every particle upright and facing the camera or lying flat: the turn of each is left out.
    void AppendUprightQuads(DrawList& list, const Mat4& emitter, std::span<const Vec3> places, bool portable) const;
    void AppendTurnedQuads(DrawList& list, const Mat4& emitter, std::span<const Vec3> places) const;
    void AppendUprightBillboards(DrawList& list, const Mat4& emitter) const;
    void AppendTurnedBillboards(DrawList& list, const Mat4& emitter, std::span<const Vec3> places) const;
    /// Calls `put(i, billboard)` with the quad of each of `places`, each turned, or facing along its way.
    template <class Put>
    void TurnEach(const DrawList& list, const Mat4& emitter, std::span<const Vec3> places, Put put) const;

    static bool IsTurned(const Particle& particle) { return particle.angle != 0 || particle.spin != 0; }
    static bool IsTurned(const Rest& rest) { return rest.angle != 0 || rest.spin != 0; }

    // What each step reads comes first, and what culling, placing and emitting read among it: in a particle system,
    // all of it from the particles' count to the flags shares one cache line.
    const ParticleSettings& _settings;
    [[no_unique_address]] Living _living;
    /// Into the present cycle; negative during the delay.
    float _time = 0;
    RandomSource _random;
    float _owed = 0;
    /// Where the emitter was at the last step, once `_hasLastPosition`: kept apart from its flag, which lies with the
    /// other flags, so that all that a step reads of these fits in the line that holds the particles' count.
    Vec3 _lastPosition{};
    /// The most that any particle born since none lived reaches, as its own numbers stand: how far from the emitter's
    /// upward axis, and how low and high along it, its way over its whole life runs, that life, and its size. A way is
    /// straight, so that it lies nearest and farthest at its ends, and a turn about that axis keeps both distances: a
    /// particle's offset from the emitter, turned or not, lies within the upright cylinder of these, so they hold the
    /// living ones as long as any lives. The cylinder always takes in the emitter itself.
    struct Reach {
        float across = 0;
        float low = 0, high = 0;
        float life = 0;
        float size = 0;
    } _reach;
    /// How many of `_living` have a turn or spin.
    uint16_t _turned = 0;
    bool _emitting : 1 = false;
    bool _burstDue : 1 = false;
    /// Whether `_bounds` and the places in `_living` hold, as placed under `_placedUnder`.
    mutable bool _placed : 1 = false;
    bool _hasLastPosition : 1 = false;
    /// What the places and bounds depend on besides the particles.
    struct Placing {
        Mat4 emitter{1};
        float drag, orbit, gravity, endSize;
        bool worldSpace;
        /// The emitter bit for bit: one that is only equal in value, as zeros of two signs are, is placed anew.
        bool operator==(const Placing& other) const {
            return std::memcmp(&emitter, &other.emitter, sizeof emitter) == 0 && drag == other.drag &&
                   orbit == other.orbit && gravity == other.gravity && endSize == other.endSize &&
                   worldSpace == other.worldSpace;
        }
    };
    Placing PlacingUnder(const Mat4& emitter) const {
        return {emitter, _settings.drag, _settings.orbit, _settings.gravity, _settings.endSize, _settings.worldSpace};
    }
    /// The bounds of `_living`, and their places in it, as placed under `_placedUnder`, until the particles change.
    mutable Bounds _bounds;
    mutable Placing _placedUnder;
};

}  // namespace vosk
