#include "engine/render/Particles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/Lanes.h"
#include "engine/render/FramePlan.h"
#include "engine/scene/Values.h"

namespace vosk {
namespace {

constexpr int kMostParticles = 5000;
constexpr float kShortestCycle = 0.01f;

float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[1])); }

/// Goes from 0 to 1 over `length`, or is 1 at once when there is none.
float Ramp(float value, float length) { return length > 0 ? std::min(value / length, 1.0f) : 1; }

/// Half of the orbit's turn after `age`, as `glm::angleAxis` halves it.
[[gnu::always_inline]] inline float HalfTurn(float orbit, float age) { return glm::radians(orbit * age) * 0.5f; }

// The sine and cosine of an orbit's half turn, for every particle every frame, from short polynomials in place of the
// library's: the angle less the nearest whole number of quarter turns (a quarter turn taken in three parts, the first
// two short enough that their multiples are exact), then the sine and the cosine of what is left, which lies within an
// eighth of a turn, swapped and signed by the quarter. The ordinary code and the four lanes take the same operations in
// the same order, so that they give the same numbers bit for bit; they lie within a float's rounding or two of the
// library's. Beyond `kMostPolynomialAngle`, where the quarters would lose their exactness, and for numbers that are
// none or endless, the library's serve.
constexpr float kMostPolynomialAngle = 8192;
constexpr float kQuartersInRadian = 0.636619772f;
/// Added and taken away again, rounds a number below 2^22 to the nearest whole one, whose bits then end its own.
constexpr float kRounder = 12582912;
constexpr float kQuarterTurn[3] = {1.5703125f, 4.837512969970703125e-4f, 7.54978995489188216e-8f};
constexpr float kSineTerms[3] = {-1.6666654611e-1f, 8.3321608736e-3f, -1.9515295891e-4f};
constexpr float kCosineTerms[3] = {4.166664568298827e-2f, -1.388731625493765e-3f, 2.443315711809948e-5f};

/// `value`, in each lane of a `T` that has them: a constant that the compiler loads whole rather than spreads.
template <class T>
[[gnu::always_inline]] constexpr T Each(float value) {
    if constexpr (std::is_same_v<T, float>) {
        return value;
    } else {
        return T{value, value, value, value};
    }
}

/// The sine and cosine of `angle` less its nearest whole quarters, and the bits whose last two count those quarters.
/// `T` is a float, or four lanes, and `Bits` its integers.
template <class T, class Bits>
[[gnu::always_inline]] inline void LeftOfQuarters(T angle, T& sine, T& cosine, Bits& quarters) {
    const T rounded = angle * Each<T>(kQuartersInRadian) + Each<T>(kRounder);
    quarters = std::bit_cast<Bits>(rounded);
    const T whole = rounded - Each<T>(kRounder);
    const T left = ((angle - whole * Each<T>(kQuarterTurn[0])) - whole * Each<T>(kQuarterTurn[1])) -
                   whole * Each<T>(kQuarterTurn[2]);
    const T square = left * left;
    sine =
        ((Each<T>(kSineTerms[2]) * square + Each<T>(kSineTerms[1])) * square + Each<T>(kSineTerms[0])) * square * left +
        left;
    cosine = (((Each<T>(kCosineTerms[2]) * square + Each<T>(kCosineTerms[1])) * square + Each<T>(kCosineTerms[0])) *
                  square * square -
              Each<T>(0.5f) * square) +
             Each<T>(1);
}

/// `std::sin(angle)` and `std::cos(angle)`, within a rounding or two (see `kMostPolynomialAngle`).
[[gnu::always_inline]] inline void SineAndCosine(float angle, float& sine, float& cosine) {
    if (!(std::fabs(angle) <= kMostPolynomialAngle)) [[unlikely]] {
        sine = std::sin(angle);
        cosine = std::cos(angle);
        return;
    }
    float leftSine, leftCosine;
    uint32_t quarters;
    LeftOfQuarters(angle, leftSine, leftCosine, quarters);
    const bool swapped = quarters & 1;
    sine =
        std::bit_cast<float>(std::bit_cast<uint32_t>(swapped ? leftCosine : leftSine) ^ (quarters << 30 & 0x80000000u));
    cosine = std::bit_cast<float>(std::bit_cast<uint32_t>(swapped ? leftSine : leftCosine) ^
                                  ((quarters + 1) << 30 & 0x80000000u));
}

/// `offset` turned by `glm::angleAxis(glm::radians(orbit * age), up)`, with the sine and cosine of `SineAndCosine`.
Vec3 Orbited(Vec3 offset, float orbit, float age) {
    float sine, cosine;
    SineAndCosine(HalfTurn(orbit, age), sine, cosine);
    return glm::quat(cosine, Vec3(0, 1, 0) * sine) * offset;
}

}  // namespace

void ParseValue(std::string_view text, FloatRange& range) {
    const auto ends = Parsed<Vec2>(text);
    range = {ends.x, ends.y};
}

void Particles::Living::PushBack(const Particle& particle) {
    if (_count == _room) {
        // Each kind moves to its own array of the larger block.
        // A room of twice the most particles would still be counted.
        static_assert(2 * std::bit_ceil(unsigned{kMostParticles}) <= std::numeric_limits<uint16_t>::max());
        const uint32_t room = std::max<uint32_t>(kRoomStep, 2 * _room);
        auto block = MakeBlock(room);
        auto* const to = reinterpret_cast<std::byte*>(block.get());
        const auto* const from = reinterpret_cast<const std::byte*>(_block.get());
        size_t before = 0;
        for (const size_t size : {sizeof(Clock), sizeof(Motion), sizeof(Vec3), sizeof(Rest)}) {
            if (_count) std::memcpy(to + before * room, from + before * _room, size * _count);
            before += size;
        }
        _block = std::move(block);
        _room = static_cast<uint16_t>(room);
    }
    const size_t i = _count++;
    Clocks()[i] = {particle.age, particle.lifetime};
    Motions()[i] = {particle.start, particle.velocity, particle.size};
    Rests()[i] = {particle.emitterPosition, particle.angle, particle.spin};
}

Particles::Particle Particles::Living::operator[](size_t i) const {
    const Clock& clock = Clocks()[i];
    const Motion& motion = Motions()[i];
    const Rest& rest = Rests()[i];
    return {motion.start,   motion.velocity, rest.emitterPosition, clock.age,
            clock.lifetime, motion.size,     rest.angle,           rest.spin};
}

void Particles::Start() {
    _emitting = _burstDue = true;
    _time = -_settings.delay;
    _owed = 0;
    _hasLastPosition = false;
}

void Particles::Advance(float seconds, const Mat4& emitter) {
    _placed = false;
    // Ages them, reading no more than their clocks while none is spent; then drops the spent ones, keeping the order.
    Clock* const clocks = _living.Clocks();
    const size_t count = _living.size();
    bool spent = false;
    size_t i = 0;
#if defined(VOSK_LANES)
    // Two clocks at a time. A life gains -0, which leaves every number as it is: a life is drawn by arithmetic, so it
    // is never a signalling none, the one kind that an addition would change.
    {
        using lanes::Lanes;
        const Lanes step{seconds, -0.0f, seconds, -0.0f};
        lanes::Ints alive = ~lanes::Ints{};
        for (; i + 2 <= count; i += 2) {
            float* const pair = &clocks[i].age;
            const Lanes aged = lanes::Load(pair) + step;
            lanes::Store(aged, pair);
            alive &= aged < lanes::Shuffle<1, 1, 3, 3>(aged);
        }
        spent = (alive[0] & alive[2]) == 0;
    }
#endif
    for (; i < count; ++i) {
        clocks[i].age += seconds;
        spent |= !(clocks[i].age < clocks[i].lifetime);
    }
    size_t kept = count;
    if (spent) {
        kept = 0;
        Motion* const motions = _living.Motions();
        Rest* const rests = _living.Rests();
        for (size_t i = 0; i < count; ++i) {
            if (!(clocks[i].age < clocks[i].lifetime)) {
                // With none turned, the spent one's turn is not looked up.
                if (_turned != 0) _turned -= IsTurned(rests[i]);
            } else if (kept++ != i) {
                // The one at i moves down into the first place that a spent one left.
                clocks[kept - 1] = clocks[i];
                motions[kept - 1] = motions[i];
                rests[kept - 1] = rests[i];
            }
        }
        _living.Shrink(kept);
    }
    if (kept == 0) _reach = {};
    // Ages that went back may lie beyond the lives.
    if (!(seconds >= 0)) _reach.across = std::numeric_limits<float>::infinity();
    if (!_emitting) return;

    const float duration = std::max(_settings.duration, kShortestCycle);
    const float before = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) return;
    const float step = (_settings.loop ? _time : std::min(_time, duration)) - before;
    _owed += step * _settings.rate;
    // Most steps of a slow emitter owe less than one, and those of one that only bursts owe none: they emit none, and
    // only note where the emitter was. (What is owed is never -0, which `EmitOwed` would make +0.)
    if (_owed >= 0 && _owed < 1) [[likely]] {
        _lastPosition = Vec3(emitter[3]);
        _hasLastPosition = true;
    } else {
        EmitOwed(step, emitter);
    }
    if (_time >= duration) {
        _emitting = _settings.loop;
        _burstDue |= _settings.loop;
        _time = std::fmod(_time, duration);
    }
    if (!_burstDue) return;
    _burstDue = false;
    for (int i = std::min(_settings.burst, kMostParticles); i > 0; --i) Emit(0, emitter[3], emitter);
}

void Particles::EmitOwed(float seconds, const Mat4& emitter) {
    const Vec3 position = emitter[3];
    const Vec3 previous = _hasLastPosition ? _lastPosition : position;
    _lastPosition = position;
    _hasLastPosition = true;
    const int count = std::clamp(SaturatingCast(_owed), 0, kMostParticles);
    _owed -= std::floor(_owed);
    // Spread over the step, so that a fast emitter leaves an even trail at any frame rate.
    for (int i = 0; i < count; ++i) {
        const float back = static_cast<float>(i) / count;
        Emit(seconds * back, glm::mix(position, previous, back), emitter);
    }
}

std::pair<Vec3, Vec3> Particles::DrawStartAndDirection() {
    using Emitter = ParticleSettings::Emitter;
    constexpr Vec3 kUp(0, 1, 0);
    const float turn = _random.Range(0.0f, glm::two_pi<float>());
    const Vec3 outwards(std::cos(turn), 0, std::sin(turn));
    switch (_settings.emitter) {
        case Emitter::kSphere: {
            const float height = _random.Range(-1.0f, 1.0f);
            const Vec3 direction = outwards * std::sqrt(1 - height * height) + kUp * height;
            return {direction * _settings.radius, direction};
        }
        case Emitter::kCone: {
            const float share = std::sqrt(_random.Value()), lean = glm::radians(_settings.spread) * share;
            return {outwards * _settings.radius * share, outwards * std::sin(lean) + kUp * std::cos(lean)};
        }
        case Emitter::kRing:
            return {outwards * _settings.radius, outwards};
        case Emitter::kColumn:
            return {outwards * _settings.radius, kUp};
        case Emitter::kBox:
            break;
    }
    return {(Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * _settings.extent, kUp};
}

void Particles::Emit(float age, Vec3 emitterPosition, const Mat4& emitter) {
    if (std::ssize(_living) >= std::min(_settings.maxParticles, kMostParticles)) return;
    const auto draw = [&](FloatRange range) { return _random.Range(range.min, range.max); };
    auto [start, direction] = DrawStartAndDirection();
    if (_settings.worldSpace) {
        start = emitter * Vec4(start, 0);
        direction = emitter * Vec4(direction, 0);
    }
    const Particle particle{start,
                            direction * draw(_settings.speed),
                            emitterPosition,
                            age,
                            draw(_settings.lifetime),
                            draw(_settings.size),
                            draw(_settings.angle),
                            draw(_settings.spin)};
    if (age < particle.lifetime) {
        _living.PushBack(particle);
        _turned += IsTurned(particle);
        // A number that is not one stays, so that the rough bounds give up, and later ones do not replace it.
        const auto widen = [](float& most, float value) {
            if (!(value <= most) && !std::isnan(most)) most = value;
        };
        const auto lower = [](float& least, float value) {
            if (!(value >= least) && !std::isnan(least)) least = value;
        };
        const Vec3 end = particle.start + particle.velocity * particle.lifetime;
        const auto across = [](Vec3 offset) { return std::sqrt(offset.x * offset.x + offset.z * offset.z); };
        for (const Vec3 offset : {particle.start, end}) {
            widen(_reach.across, across(offset));
            lower(_reach.low, offset.y);
            widen(_reach.high, offset.y);
        }
        widen(_reach.life, particle.lifetime);
        widen(_reach.size, std::abs(particle.size));
    }
    _placed = false;
}

/// Places particles under one emitter, with what it needs of the settings and the emitter read once for all.
struct Particles::Placer {
    const Mat4& emitter;
    float drag, orbit, gravity, scale;
    bool slowed, worldSpace;

    Vec3 At(const Particle& particle, float age) const {
        const float travel = slowed ? (1 - std::exp(-drag * age)) / drag : age;
        const float fall = slowed ? (age - travel) / drag : age * age / 2;

        Vec3 offset = particle.start + particle.velocity * travel;
        if (orbit != 0) offset = Orbited(offset, orbit, age);
        Vec3 place = worldSpace ? particle.emitterPosition + offset : Vec3(emitter * Vec4(offset, 1));
        if (gravity != 0) place.y -= gravity * fall * scale;
        return place;
    }
};

[[gnu::always_inline]] inline Particles::Placer Particles::PlacerUnder(const Mat4& emitter) const {
    return {.emitter = emitter,
            .drag = _settings.drag,
            .orbit = _settings.orbit,
            .gravity = _settings.gravity,
            .scale = ScaleOf(emitter),
            .slowed = _settings.drag > 0.01f,
            .worldSpace = _settings.worldSpace};
}

/// The colour of a particle over its life, with the settings read once for all.
struct Particles::Tint {
    Color from, to;
    float fadeIn, fadeOut;

    [[gnu::always_inline]] float Fade(float progress) const {
        return Ramp(progress, fadeIn) * Ramp(1 - progress, fadeOut);
    }
    [[gnu::always_inline]] Rgba8 At(float progress) const {
        const float fade = Fade(progress);
        return ToRgba8({glm::mix(from.r, to.r, progress), glm::mix(from.g, to.g, progress),
                        glm::mix(from.b, to.b, progress), glm::mix(from.a, to.a, progress) * fade});
    }
};

Particles::Tint Particles::PresentTint() const {
    const Color from = _settings.startColor;
    return {from, _settings.endColor.a < 0 ? from : _settings.endColor, _settings.fadeIn, _settings.fadeOut};
}

#if defined(VOSK_LANES)

namespace {

// Each lane takes the operations of the ordinary code in their order, so that the results match it bit for bit.
using lanes::Lanes;
using lanes::Load;

static_assert(sizeof(Vertex) == 44 && sizeof(Rgba8) == 4 && offsetof(Vertex, normal) == 12 &&
              offsetof(Vertex, uv) == 24 && offsetof(Vertex, color) == 32 && offsetof(Vertex, joints) == 36 &&
              offsetof(Vertex, weights) == 40);

[[gnu::always_inline]] inline Vec3 AsVec3(const Lanes& place) { return {place[0], place[1], place[2]}; }

/// `a < b ? a : b` and `b < a ? a : b` of each lane, bit for bit: the lane of `b` where either is none, or both are
/// zeros.
[[gnu::always_inline]] inline Lanes Least(const Lanes& a, const Lanes& b) {
#if defined(__SSE__)
    return __builtin_ia32_minps(a, b);
#else
    return a < b ? a : b;
#endif
}
[[gnu::always_inline]] inline Lanes Most(const Lanes& a, const Lanes& b) {
#if defined(__SSE__)
    return __builtin_ia32_maxps(a, b);
#else
    return b < a ? a : b;
#endif
}

/// The bytes of `ToRgba8` of four lanes, in their order in memory: the same comparisons and cut, four at a time.
[[gnu::always_inline]] inline uint32_t ToBytes(Lanes color) {
    const Lanes zero{}, top{255, 255, 255, 255};
    const lanes::Ints cut = __builtin_convertvector(Least(top, Most(color * 255.0f + 0.5f, zero)), lanes::Ints);
#if defined(__SSE2__)
    // Each lies between 0 and 255, which the saturating packs keep as they are.
    using Shorts = short __attribute__((vector_size(16)));
    using Bytes = char __attribute__((vector_size(16)));
    const Shorts halves = __builtin_ia32_packssdw128(cut, cut);
    const Bytes packed = __builtin_ia32_packuswb128(halves, halves);
    return reinterpret_cast<lanes::Words>(packed)[0];
#else
    const uint8_t bytes[4] = {static_cast<uint8_t>(cut[0]), static_cast<uint8_t>(cut[1]), static_cast<uint8_t>(cut[2]),
                              static_cast<uint8_t>(cut[3])};
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
#endif
}

/// The same number in each lane, bit for bit (an addition to zeros would make -0 +0).
[[gnu::always_inline]] inline Lanes Same(float value) { return Lanes{value, value, value, value}; }

/// `SineAndCosine` of each lane, stored into `sines` and `cosines`.
[[gnu::always_inline]] inline void StoreSinesAndCosines(const Lanes& angles, float* sines, float* cosines) {
    Lanes sine, cosine;
    lanes::Ints quarters;
    LeftOfQuarters(angles, sine, cosine, quarters);
    const lanes::Ints swapped = quarters << 31 >> 31;
    const lanes::Ints sineSign = quarters << 30 & std::numeric_limits<int32_t>::min();
    const lanes::Ints cosineSign = (quarters + 1) << 30 & std::numeric_limits<int32_t>::min();
    lanes::Store(std::bit_cast<Lanes>(std::bit_cast<lanes::Ints>(lanes::Select(swapped, cosine, sine)) ^ sineSign),
                 sines);
    lanes::Store(std::bit_cast<Lanes>(std::bit_cast<lanes::Ints>(lanes::Select(swapped, sine, cosine)) ^ cosineSign),
                 cosines);
    const lanes::Ints far = ~(lanes::Abs(angles) <= kMostPolynomialAngle);
    if (lanes::SignBits(far)) [[unlikely]] {
        for (int k = 0; k < 4; ++k) {
            if (far[k]) SineAndCosine(angles[k], sines[k], cosines[k]);
        }
    }
}

/// Four particles: where each is placed, one register each, and what their quads read of them side by side, lane k
/// for the k-th.
struct Four {
    Lanes places[4];
    Lanes age, lifetime, size;
};

/// The bytes of `ToRgba8` of the four colours whose channels lie in the lanes of `r`, `g`, `b` and `a`, one word a
/// colour: the same comparisons and cut as `ToBytes`.
[[gnu::always_inline]] inline lanes::Ints ToWords(const Lanes& r, const Lanes& g, const Lanes& b, const Lanes& a) {
    const auto cut = [](const Lanes& channel) {
        const Lanes zero{}, top = Same(255);
        return __builtin_convertvector(Least(top, Most(channel * 255.0f + 0.5f, zero)), lanes::Ints);
    };
    // Each lies between 0 and 255, so that the shifted ones never meet.
    return cut(r) | cut(g) << 8 | cut(b) << 16 | cut(a) << 24;
}

}  // namespace

#endif

namespace {

[[gnu::always_inline]] inline Vec3 AsVec3(const Vec3& place) { return place; }

}  // namespace

template <bool kLanes, bool kSlowed, bool kOrbits, bool kInWorld, bool kFalls, class Put>
Bounds Particles::PlaceEach(const Placer& placer, const Living& living, float growth, const Put& writer) {
    // Read once into a copy of its own, which the writer's stores then cannot be taken to change.
    const Put put = writer;
    const Clock* const clocks = living.Clocks();
    const Motion* const motions = living.Motions();
    const Rest* const rests = living.Rests();
    const size_t count = living.size();
    const auto travelled = [&](float age) { return kSlowed ? (1 - std::exp(-placer.drag * age)) / placer.drag : age; };
    const auto fallen = [&](float age, float travel) {
        return placer.gravity * (kSlowed ? (age - travel) / placer.drag : age * age / 2) * placer.scale;
    };
#if defined(VOSK_LANES)
    if constexpr (kLanes) {
        // As below, with a place's three numbers in the lanes of one register, and the bounds' too. A writer that
        // takes four at once, `put(i, four, n)` for the first n of the four from i on, gets them so: up to the
        // emitter's transform each of their numbers is worked out in one register, the x of four in one, their y in
        // another, and so on, each lane taking one particle's operations in their order; from there on each place
        // is one register again, and the bounds take them in their order. The last one or two go one at a time, for
        // which four lanes would cost more; the last three, four at a time with one lane left out. The room is a
        // whole number of fours (see `Living::kRoomStep`), so that such a lane reads what lies in it.
        constexpr bool kFours = std::is_invocable_v<const Put&, size_t, const Four&, size_t>;
        static_assert(Living::kRoomStep % 4 == 0 && offsetof(Motion, velocity) == 12 && sizeof(Motion) == 28 &&
                      sizeof(Clock) == 8);
        const Lanes column0 = Load(placer.emitter[0]), column1 = Load(placer.emitter[1]);
        const Lanes column2 = Load(placer.emitter[2]), column3 = Load(placer.emitter[3]);
        const Bounds empty;
        Lanes low = Load(empty.min, 0), high = Load(empty.max, 0);
        static_assert(offsetof(Motion, velocity) + sizeof(Lanes) <= sizeof(Motion));
        // The ways of slowed ones, which call the library's functions, and the orbit's sines and cosines come first
        // for a group of them, so that the placing, and what `put` keeps in registers, never lives across a call; the
        // way of one that is not slowed is its age. Lanes past the count read numbers set before: the ways set at the
        // start, and the sines and cosines of each four stored whole from the room's clocks.
        constexpr size_t kGroup = 8;
        alignas(16) float travels[kSlowed ? kGroup : 1] = {}, sines[kGroup], cosines[kGroup];
        for (size_t first = 0; first < count; first += kGroup) {
            const size_t end = std::min(count, first + kGroup);
            if constexpr (kSlowed) {
                for (size_t i = first; i < end; ++i) travels[i - first] = travelled(clocks[i].age);
            }
            if constexpr (kOrbits) {
                // Four ages at a time from two clocks each, as `HalfTurn` halves their turns.
                const Lanes orbit = Same(placer.orbit);
                for (size_t k = 0; first + k < end; k += 4) {
                    const Lanes ages = __builtin_shufflevector(Load(&clocks[first + k].age),
                                                               Load(&clocks[first + k + 2].age), 0, 2, 4, 6);
                    StoreSinesAndCosines(orbit * ages * glm::radians(1.0f) * 0.5f, &sines[k], &cosines[k]);
                }
            }
            size_t i = first;
            if constexpr (kFours) {
                using lanes::Splat;
                // The loops are written out, since a compiler at -O2 keeps loops of four in memory.
                for (; i + 3 <= end; i += 4) {
                    const size_t n = std::min<size_t>(4, end - i);
                    Lanes columns[4];
                    // Two clocks in each register, then the ages and the lives apart.
                    const Lanes clocks01 = Load(&clocks[i].age), clocks23 = Load(&clocks[i + 2].age);
                    Four four;
                    four.age = __builtin_shufflevector(clocks01, clocks23, 0, 2, 4, 6);
                    four.lifetime = __builtin_shufflevector(clocks01, clocks23, 1, 3, 5, 7);
                    // Each motion as its start with the way's x, and as its way with the size.
                    lanes::Transpose({Load(&motions[i].start.x), Load(&motions[i + 1].start.x),
                                      Load(&motions[i + 2].start.x), Load(&motions[i + 3].start.x)},
                                     columns);
                    const Lanes startX = columns[0], startY = columns[1], startZ = columns[2];
                    lanes::Transpose({Load(&motions[i].velocity.x), Load(&motions[i + 1].velocity.x),
                                      Load(&motions[i + 2].velocity.x), Load(&motions[i + 3].velocity.x)},
                                     columns);
                    four.size = columns[3];
                    Lanes travel = four.age;
                    if constexpr (kSlowed) travel = Load(&travels[i - first]);
                    Lanes x = startX + columns[0] * travel, y = startY + columns[1] * travel;
                    Lanes z = startZ + columns[2] * travel;
                    if constexpr (kOrbits) {
                        // `glm::angleAxis` about the upward axis, (0 s, s, 0 s), then the quaternion's turn of a
                        // vector with its two cross products.
                        const Lanes sine = Load(&sines[i - first]), cosine = Load(&cosines[i - first]);
                        const Lanes aside = 0.0f * sine;
                        const Lanes onceX = sine * z - y * aside, onceY = aside * x - z * aside;
                        const Lanes onceZ = aside * y - x * sine;
                        const Lanes twiceX = sine * onceZ - onceY * aside, twiceY = aside * onceX - onceZ * aside;
                        const Lanes twiceZ = aside * onceY - onceX * sine;
                        x = x + ((onceX * cosine) + twiceX) * 2.0f;
                        y = y + ((onceY * cosine) + twiceY) * 2.0f;
                        z = z + ((onceZ * cosine) + twiceZ) * 2.0f;
                    }
                    Lanes(&places)[4] = four.places;
                    if constexpr (kInWorld) {
                        lanes::Transpose({x, y, z, z}, places);
                        places[0] = Load(rests[i].emitterPosition, 0) + places[0];
                        places[1] = Load(rests[i + 1].emitterPosition, 0) + places[1];
                        places[2] = Load(rests[i + 2].emitterPosition, 0) + places[2];
                        places[3] = Load(rests[i + 3].emitterPosition, 0) + places[3];
                    } else {
                        const auto place = [&](const Lanes& x, const Lanes& y, const Lanes& z) {
                            return (column0 * x + column1 * y) + (column2 * z + column3);
                        };
                        places[0] = place(Splat<0>(x), Splat<0>(y), Splat<0>(z));
                        places[1] = place(Splat<1>(x), Splat<1>(y), Splat<1>(z));
                        places[2] = place(Splat<2>(x), Splat<2>(y), Splat<2>(z));
                        places[3] = place(Splat<3>(x), Splat<3>(y), Splat<3>(z));
                    }
                    if constexpr (kFalls) {
                        // Less none is the same number, whatever it is.
                        const Lanes fall = placer.gravity *
                                           (kSlowed ? (four.age - travel) / placer.drag : four.age * four.age / 2) *
                                           placer.scale;
                        const auto down = [](const Lanes& fall) {
                            return std::bit_cast<Lanes>(std::bit_cast<lanes::Ints>(fall) & lanes::Ints{0, -1, 0, 0});
                        };
                        places[0] -= down(Splat<0>(fall));
                        places[1] -= down(Splat<1>(fall));
                        places[2] -= down(Splat<2>(fall));
                        places[3] -= down(Splat<3>(fall));
                    }
                    put(i, four, n);
                    const Lanes radius = four.size * growth;
                    const auto widen = [&](const Lanes& place, const Lanes& radius) {
                        low = Least(place - radius, low);
                        high = Most(place + radius, high);
                    };
                    widen(places[0], Splat<0>(radius));
                    widen(places[1], Splat<1>(radius));
                    widen(places[2], Splat<2>(radius));
                    if (n == 4) widen(places[3], Splat<3>(radius));
                }
            }
            for (; i < end; ++i) {
                const Motion& motion = motions[i];
                const float travel = kSlowed ? travels[i - first] : clocks[i].age;
                // Sixteen bytes from each, within the motion: the last lane, which the place's three never take
                // from, holds what follows.
                Lanes place = Load(&motion.start.x) + Load(&motion.velocity.x) * travel;
                if constexpr (kOrbits) {
                    // `glm::angleAxis` about the upward axis, then the quaternion's turn of a vector.
                    const Lanes axis = Lanes{0, 1, 0, 0} * sines[i - first];
                    const Lanes once = lanes::Cross(axis, place), twice = lanes::Cross(axis, once);
                    place = place + ((once * cosines[i - first]) + twice) * 2.0f;
                }
                if constexpr (kInWorld) {
                    place = Load(rests[i].emitterPosition, 0) + place;
                } else {
                    place = (column0 * place[0] + column1 * place[1]) + (column2 * place[2] + column3);
                }
                if constexpr (kFalls) place[1] -= fallen(clocks[i].age, travel);
                put(i, place);
                const float radius = motion.size * growth;
                low = Least(place - radius, low);
                high = Most(place + radius, high);
            }
        }
        return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
    } else
#endif
    {
        Bounds bounds;
        for (size_t i = 0; i < count; ++i) {
            const Motion& motion = motions[i];
            const float age = clocks[i].age, travel = travelled(age);
            Vec3 place = motion.start + motion.velocity * travel;
            if constexpr (kOrbits) place = Orbited(place, placer.orbit, age);
            if constexpr (kInWorld) {
                place = rests[i].emitterPosition + place;
            } else {
                place = Vec3(placer.emitter * Vec4(place, 1));
            }
            if constexpr (kFalls) place.y -= fallen(age, travel);
            put(i, place);
            bounds.Add(place, motion.size * growth);
        }
        return bounds;
    }
}

template <bool kLanes, class Put>
Bounds Particles::PlaceAll(const Placer& placer, const Put& put) const {
    using Each = Bounds (*)(const Placer&, const Living&, float, const Put&);
    // By the steps that a particle's place takes, each one bit: slowed, orbiting, in the world, falling.
    static constexpr auto kEach = []<size_t... kKinds>(std::index_sequence<kKinds...>) {
        return std::array<Each, sizeof...(kKinds)>{
            PlaceEach<kLanes, (kKinds & 8) != 0, (kKinds & 4) != 0, (kKinds & 2) != 0, (kKinds & 1) != 0, Put>...};
    }(std::make_index_sequence<16>());
    const size_t kind = size_t{placer.slowed} << 3 | size_t{placer.orbit != 0} << 2 | size_t{placer.worldSpace} << 1 |
                        size_t{placer.gravity != 0};
    return kEach[kind](placer, _living, std::max(_settings.endSize, 1.0f) * placer.scale, put);
}

Bounds Particles::PlaceAll(const Mat4& emitter, bool portable, Vec3* places) const {
    const auto put = [places](size_t i, const auto& place) { places[i] = AsVec3(place); };
    const Placer placer = PlacerUnder(emitter);
    return portable ? PlaceAll<false>(placer, put) : PlaceAll<true>(placer, put);
}

void Particles::Place(const Mat4& emitter) const {
    const Placing placing = PlacingUnder(emitter);
    if (_placed && _placedUnder == placing) return;
    _bounds = PlaceAll(emitter, false, _living.Places());
    _placedUnder = placing;
    _placed = true;
}

Bounds Particles::WorldBounds(const Mat4& emitter) const {
    if (_living.empty()) return {};
    Place(emitter);
    return _bounds;
}

std::optional<Bounds> Particles::RoughWorldBounds(const Mat4& emitter) const {
    if (_living.empty()) return Bounds{};
    if (_settings.worldSpace || _settings.drag > 0.01f) return std::nullopt;
    // A particle's offset is its start and its way so far, perhaps turned about the emitter's upward axis: within the
    // cylinder of `_reach`, since it travels its age, which is less than its life. The emitter takes the cylinder's
    // middle to its centre, and along each axis of the world reaches out by its height times that axis's share of the
    // emitter's upward column and by its radius times the length of that axis's shares of the other two, the most that
    // any point of a circle about the axis reaches; a fall is at most half the square of the life; each quad reaches
    // out by its size. The slack covers the rounding of both this and the places. The three axes go in the lanes of
    // one register.
    const float scale = ScaleOf(emitter);
    const float size = _reach.size * (std::max(_settings.endSize, 1.0f) * scale);
    const float fall = std::abs(_settings.gravity) * (_reach.life * _reach.life / 2) * scale;
    const float middle = (_reach.low + _reach.high) / 2, height = (_reach.high - _reach.low) / 2;
#if defined(VOSK_LANES)
    const Lanes upward = Load(emitter[1]), aside = Load(emitter[0]), ahead = Load(emitter[2]);
    const Lanes raised = upward * middle, centre = Load(emitter[3]) + raised;
    Lanes flat = aside * aside + ahead * ahead;
#if defined(__SSE__)
    flat = __builtin_ia32_sqrtps(flat);
#else
    flat = Lanes{std::sqrt(flat[0]), std::sqrt(flat[1]), std::sqrt(flat[2]), std::sqrt(flat[3])};
#endif
    Lanes half = lanes::Abs(upward) * height + flat * _reach.across + size + Lanes{0, fall, 0, 0};
    half += half * (1 / 256.0f) + (lanes::Abs(Load(emitter[3])) + lanes::Abs(raised) + half) * 1e-5f + 1e-6f;
    // A number that is none, or endless, spreads to the sums.
    const Lanes low = centre - half, high = centre + half;
    if (!std::isfinite(low[0] + low[1] + low[2]) || !std::isfinite(high[0] + high[1] + high[2])) return std::nullopt;
    return Bounds{{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
#else
    // The same sums, one axis at a time.
    const auto abs = [](Vec3 value) { return Vec3(std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)); };
    const Vec3 upward(emitter[1]), aside(emitter[0]), ahead(emitter[2]);
    const Vec3 raised = upward * middle, centre = Vec3(emitter[3]) + raised;
    const Vec3 flat = glm::sqrt(aside * aside + ahead * ahead);
    Vec3 half = abs(upward) * height + flat * _reach.across + size + Vec3(0, fall, 0);
    half += half * (1 / 256.0f) + (abs(Vec3(emitter[3])) + abs(raised) + half) * 1e-5f + 1e-6f;
    const Vec3 low = centre - half, high = centre + half;
    if (!std::isfinite(low.x + low.y + low.z) || !std::isfinite(high.x + high.y + high.z)) return std::nullopt;
    return Bounds{low, high};
#endif
}

namespace {

/// The sides of a particle that stands upright, or lies flat, for a size of 1: each is one of the facing vectors that
/// the turned quads have, scaled.
std::pair<Vec3, Vec3> UprightSides(ParticleSettings::Facing facing, const DrawList& list, const Mat4& emitter,
                                   float scale) {
    if (facing == ParticleSettings::Facing::kUp) return {Vec3(emitter[0]), Vec3(emitter[2])};
    return {list.Right() * scale, list.Up() * scale};
}

std::pair<Vec3, Vec3> UprightSides(ParticleSettings::Facing facing, const DrawList& list, const Mat4& emitter) {
    return UprightSides(facing, list, emitter, facing == ParticleSettings::Facing::kUp ? 0.0f : ScaleOf(emitter));
}

/// The corners of a quad about `place`, as the device spreads a billboard.
[[gnu::always_inline]] inline void PutQuad(Vertex* corner, Vec3 place, Vec3 right, Vec3 up, Rgba8 color) {
    WriteCorners({place, right, up, color}, corner);
}

}  // namespace

void Particles::AppendQuads(DrawList& list, const Mat4& emitter) const {
    if (_living.empty()) return;
    Place(emitter);
    AppendQuads(list, emitter, {_living.Places(), _living.size()}, false);
}

void Particles::AppendBillboards(DrawList& list, const Mat4& emitter) const {
    if (_living.empty()) return;
    Place(emitter);
    if (IsUpright()) return AppendUprightBillboards(list, emitter);
    AppendTurnedBillboards(list, emitter, {_living.Places(), _living.size()});
}

bool Particles::AppendRun(DrawList& list, const Mat4& emitter) const {
    if (_living.empty() || !IsPlacedByDevice()) return false;
    static_assert(sizeof(Clock) == sizeof(ParticleClock) && offsetof(ParticleClock, lifetime) == sizeof(float));
    static_assert(sizeof(Motion) == sizeof(ParticleMotion) &&
                  offsetof(Motion, velocity) == offsetof(ParticleMotion, velocity) &&
                  offsetof(Motion, size) == offsetof(ParticleMotion, size));
    const size_t count = _living.size(), first = list.particleClocks.size();
    list.particleClocks.resize(first + count);
    list.particleMotions.resize(first + count);
    std::memcpy(list.particleClocks.data() + first, _living.Clocks(), count * sizeof(Clock));
    std::memcpy(list.particleMotions.data() + first, _living.Motions(), count * sizeof(Motion));
    // Stored field by field into the room that the list grows by, unset: a run made aside and copied in would be read
    // back before all its parts had been stored.
    list.particleRuns.resize(list.particleRuns.size() + 1);
    ParticleRun& run = list.particleRuns.back();
    run.first = static_cast<uint32_t>(first);
    run.count = static_cast<uint32_t>(count);
    run.orbit = _settings.orbit;
    run.gravity = _settings.gravity;
    run.scale = ScaleOf(emitter);
    run.endSize = _settings.endSize;
    const Tint tint = PresentTint();
    run.from = tint.from;
    run.to = tint.to;
    run.fadeIn = tint.fadeIn;
    run.fadeOut = tint.fadeOut;
    // The sides of `UprightSides`, one number at a time, for the same reason.
    const bool flat = _settings.facing == ParticleSettings::Facing::kUp;
    for (int k = 0; k < 3; ++k) {
        run.across[k] = flat ? emitter[0][k] : list.view[k][0] * run.scale;
        run.along[k] = flat ? emitter[2][k] : list.view[k][1] * run.scale;
    }
    return true;
}

void Particles::AppendTurnedBillboards(DrawList& list, const Mat4& emitter, std::span<const Vec3> places) const {
    const size_t first = list.billboards.size();
    list.billboards.resize(first + places.size());
    Billboard* const billboards = list.billboards.data() + first;
    TurnEach(list, emitter, places, [&](size_t i, const Billboard& billboard) { billboards[i] = billboard; });
}

bool Particles::AppendBillboardsIfTouching(DrawList& list, const Mat4& emitter, const Frustum& frustum) const {
    if (_living.empty()) return false;
    if (!IsUpright()) {
        if (!frustum.Touches(WorldBounds(emitter))) return false;
        AppendBillboards(list, emitter);
        return true;
    }
    const size_t first = list.billboards.size();
    if (frustum.Touches(PlaceUprightBillboards(list, emitter, false))) return true;
    list.billboards.resize(first);
    return false;
}

Bounds Particles::AppendPortableBillboards(DrawList& list, const Mat4& emitter) const {
    if (_living.empty()) return {};
    if (IsUpright()) return PlaceUprightBillboards(list, emitter, true);
    std::vector<Vec3> places(_living.size());
    const Bounds bounds = PlaceAll(emitter, true, places.data());
    AppendTurnedBillboards(list, emitter, places);
    return bounds;
}

Bounds Particles::AppendBillboardsAndBounds(DrawList& list, const Mat4& emitter) const {
    if (_living.empty()) return {};
    if (IsUpright()) return PlaceUprightBillboards(list, emitter, false);
    AppendBillboards(list, emitter);
    return WorldBounds(emitter);
}

Bounds Particles::PlaceUprightBillboards(DrawList& list, const Mat4& emitter, bool portable) const {
    // As `PlaceAll` and then `AppendUprightBillboards`, each billboard written as soon as its place is known, so that
    // the places are neither stored nor read back. Each writer holds copies of what it reads, which the stores of the
    // billboards then cannot be taken to change. The placer's scale, the emitter's, serves the sides too.
    const Placer placer = PlacerUnder(emitter);
    const std::pair<Vec3, Vec3> sides = UprightSides(_settings.facing, list, emitter, placer.scale);
    const Vec3 across = sides.first, along = sides.second;
    const float endSize = _settings.endSize;
    const Tint tint = PresentTint();
    const size_t first = list.billboards.size();
    list.billboards.resize(first + _living.size());
    Billboard* const billboards = list.billboards.data() + first;
    const Clock* const clocks = _living.Clocks();
    const Motion* const motions = _living.Motions();
#if defined(VOSK_LANES)
    if (!portable) {
        struct Writer {
            Billboard* billboards;
            const Clock* clocks;
            const Motion* motions;
            Lanes from, to, across, along;
            float endSize, fadeIn, fadeOut;

            /// Sixteen bytes at a time: the place, the right side and the upward one with the colour in its last
            /// lane, each store's last lane overwritten by the next.
            [[gnu::always_inline]] void Write(size_t i, const Lanes& place, float half, uint32_t color) const {
                // Two steps that each take one shuffle.
                const Lanes side = along * half;
                const Lanes last = __builtin_shufflevector(side, std::bit_cast<Lanes>(lanes::Words{color}), 2, 2, 4, 4);
                const Lanes up = __builtin_shufflevector(side, last, 0, 1, 4, 6);
                auto* const bytes = reinterpret_cast<unsigned char*>(billboards + i);
                std::memcpy(bytes, &place, sizeof place);
                const Lanes right = across * half;
                std::memcpy(bytes + 12, &right, sizeof right);
                std::memcpy(bytes + 24, &up, sizeof up);
            }

            [[gnu::always_inline]] void operator()(size_t i, const Lanes& place) const {
                const float progress = clocks[i].age / clocks[i].lifetime;
                const float half = motions[i].size * glm::mix(1.0f, endSize, progress) / 2;
                const float fade = Ramp(progress, fadeIn) * Ramp(1 - progress, fadeOut);
                Write(i, place, half, ToBytes((from * (1 - progress) + to * progress) * Lanes{1, 1, 1, fade}));
            }

            /// The same four at a time, the numbers of each kind side by side.
            [[gnu::always_inline]] void operator()(size_t i, const Four& four, size_t n) const {
                const Lanes one = Same(1);
                const Lanes progress = four.age / four.lifetime, rest = one - progress;
                const Lanes half = four.size * (rest + endSize * progress) / 2;
                const auto ramp = [&](const Lanes& value, float length) {
                    return length > 0 ? Least(one, value / length) : one;
                };
                const Lanes fade = ramp(progress, fadeIn) * ramp(rest, fadeOut);
                using lanes::Splat;
                const auto mixed = [&](const Lanes& from, const Lanes& to) { return from * rest + to * progress; };
                const lanes::Words colors = std::bit_cast<lanes::Words>(
                    ToWords(mixed(Splat<0>(from), Splat<0>(to)), mixed(Splat<1>(from), Splat<1>(to)),
                            mixed(Splat<2>(from), Splat<2>(to)), mixed(Splat<3>(from), Splat<3>(to)) * fade));
                Write(i, four.places[0], half[0], colors[0]);
                Write(i + 1, four.places[1], half[1], colors[1]);
                Write(i + 2, four.places[2], half[2], colors[2]);
                if (n == 4) Write(i + 3, four.places[3], half[3], colors[3]);
            }
        };
        const auto lanesOf = [](Color color) { return Lanes{color.r, color.g, color.b, color.a}; };
        return PlaceAll<true>(placer, Writer{billboards, clocks, motions, lanesOf(tint.from), lanesOf(tint.to),
                                             Load(across, 0), Load(along, 0), endSize, tint.fadeIn, tint.fadeOut});
    }
#endif
    return PlaceAll<false>(placer, [=](size_t i, const Vec3& place) {
        const float progress = clocks[i].age / clocks[i].lifetime;
        const float half = motions[i].size * glm::mix(1.0f, endSize, progress) / 2;
        billboards[i] = {place, across * half, along * half, tint.At(progress)};
    });
}

void Particles::AppendUprightBillboards(DrawList& list, const Mat4& emitter) const {
    // As `AppendUprightQuads`, one record a particle in place of four corners.
    const auto [across, along] = UprightSides(_settings.facing, list, emitter);
    const float endSize = _settings.endSize;
    const Tint tint = PresentTint();

    const size_t count = _living.size(), first = list.billboards.size();
    list.billboards.resize(first + count);
    Billboard* const billboards = list.billboards.data() + first;
    const Clock* const clocks = _living.Clocks();
    const Motion* const motions = _living.Motions();
    const Vec3* const places = _living.Places();
#if defined(VOSK_LANES)
    const Lanes from{tint.from.r, tint.from.g, tint.from.b, tint.from.a};
    const Lanes to{tint.to.r, tint.to.g, tint.to.b, tint.to.a};
#endif
    for (size_t i = 0; i < count; ++i) {
        const float progress = clocks[i].age / clocks[i].lifetime;
        const float half = motions[i].size * glm::mix(1.0f, endSize, progress) / 2;
        Billboard& billboard = billboards[i];
        billboard.center = places[i];
        billboard.right = across * half;
        billboard.up = along * half;
#if defined(VOSK_LANES)
        // The colour as `Tint::At` mixes it, the alpha faded, four lanes at a time.
        const uint32_t color = ToBytes((from * (1 - progress) + to * progress) * Lanes{1, 1, 1, tint.Fade(progress)});
        std::memcpy(&billboard.color, &color, sizeof color);
#else
        billboard.color = tint.At(progress);
#endif
    }
}

Bounds Particles::AppendPortableQuads(DrawList& list, const Mat4& emitter) const {
    if (_living.empty()) return {};
    std::vector<Vec3> places(_living.size());
    const Bounds bounds = PlaceAll(emitter, true, places.data());
    AppendQuads(list, emitter, places, true);
    return bounds;
}

void Particles::AppendQuads(DrawList& list, const Mat4& emitter, std::span<const Vec3> places, bool portable) const {
    if (_turned == 0 && _settings.facing != ParticleSettings::Facing::kVelocity) {
        AppendUprightQuads(list, emitter, places, portable);
    } else {
        AppendTurnedQuads(list, emitter, places);
    }
}

void Particles::AppendPlainQuads(DrawList& list, const Mat4& emitter) const {
    const Placer placer = PlacerUnder(emitter);
    std::vector<Vec3> places;
    for (size_t i = 0; i < _living.size(); ++i) {
        const Particle particle = _living[i];
        places.push_back(placer.At(particle, particle.age));
    }
    AppendTurnedQuads(list, emitter, places);
}

void Particles::AppendUprightQuads(DrawList& list, const Mat4& emitter, std::span<const Vec3> places,
                                   bool portable) const {
    const auto [across, along] = UprightSides(_settings.facing, list, emitter);
    const float endSize = _settings.endSize;
    const Tint tint = PresentTint();

    const size_t count = _living.size(), first = list.quadVertices.size();
    list.quadVertices.resize(first + 4 * count);
    Vertex* corner = list.quadVertices.data() + first;
    const Clock* const clocks = _living.Clocks();
    const Motion* const motions = _living.Motions();
#if defined(VOSK_LANES)
    if (!portable) {
        // Each corner is written as its position with the normal's first word, the rest of the normal with the
        // texture place, and the colour, joints and weights.
        static constexpr Vertex kMade{};
        const Lanes normalStart = Load(kMade.normal, 0);
        const Lanes tails[4] = {{kMade.normal.y, kMade.normal.z, 0, 0},
                                {kMade.normal.y, kMade.normal.z, 1, 0},
                                {kMade.normal.y, kMade.normal.z, 1, 1},
                                {kMade.normal.y, kMade.normal.z, 0, 1}};
        uint32_t ends[3];
        std::memcpy(&ends[1], &kMade.joints, sizeof ends[1]);
        std::memcpy(&ends[2], &kMade.weights, sizeof ends[2]);
        const Lanes sideA = Load(across, 0), sideB = Load(along, 0);
        const Lanes from{tint.from.r, tint.from.g, tint.from.b, tint.from.a};
        const Lanes to{tint.to.r, tint.to.g, tint.to.b, tint.to.a};
        auto* bytes = reinterpret_cast<unsigned char*>(corner);
        for (size_t i = 0; i < count; ++i, bytes += 4 * sizeof(Vertex)) {
            const float progress = clocks[i].age / clocks[i].lifetime;
            const float half = motions[i].size * glm::mix(1.0f, endSize, progress) / 2;
            const Lanes place = Load(places[i], 0), right = sideA * half, up = sideB * half;
            const Lanes left = place - right, ahead = place + right;
            // The colour as `Tint::At` mixes it, the alpha faded.
            const Lanes mixed = from * (1 - progress) + to * progress;
            ends[0] = ToBytes(mixed * Lanes{1, 1, 1, tint.Fade(progress)});
            const auto put = [&](int k, Lanes position) {
                unsigned char* vertex = bytes + k * sizeof(Vertex);
                const Lanes start = __builtin_shufflevector(position, normalStart, 0, 1, 2, 4);
                std::memcpy(vertex, &start, sizeof start);
                std::memcpy(vertex + 16, &tails[k], sizeof tails[k]);
                std::memcpy(vertex + 32, ends, sizeof ends);
            };
            put(0, left + up);
            put(1, ahead + up);
            put(2, ahead - up);
            put(3, left - up);
        }
        return;
    }
#endif
    for (size_t i = 0; i < count; ++i, corner += 4) {
        const float progress = clocks[i].age / clocks[i].lifetime;
        const float half = motions[i].size * glm::mix(1.0f, endSize, progress) / 2;
        PutQuad(corner, places[i], across * half, along * half, tint.At(progress));
    }
}

void Particles::AppendTurnedQuads(DrawList& list, const Mat4& emitter, std::span<const Vec3> places) const {
    const size_t first = list.quadVertices.size();
    list.quadVertices.resize(first + 4 * places.size());
    Vertex* const corners = list.quadVertices.data() + first;
    TurnEach(list, emitter, places,
             [&](size_t i, const Billboard& billboard) { WriteCorners(billboard, corners + 4 * i); });
}

template <class Put>
void Particles::TurnEach(const DrawList& list, const Mat4& emitter, std::span<const Vec3> places, Put put) const {
    using Facing = ParticleSettings::Facing;
    const Placer placer = PlacerUnder(emitter);
    const float scale = placer.scale;
    const bool flat = _settings.facing == Facing::kUp, byVelocity = _settings.facing == Facing::kVelocity;
    const Vec3 screenRight = list.Right(), screenUp = list.Up();
    const Vec3 across = flat ? Vec3(emitter[0]) : screenRight * scale;
    const Vec3 along = flat ? Vec3(emitter[2]) : screenUp * scale;
    const Tint tint = PresentTint();

    for (size_t i = 0; i < places.size(); ++i) {
        const Particle particle = _living[i];
        const float progress = particle.age / particle.lifetime;
        const float half = particle.size * glm::mix(1.0f, _settings.endSize, progress) / 2;
        const Vec3 place = places[i];
        float angle = glm::radians(particle.angle + particle.spin * particle.age), streak = 0;
        if (byVelocity) {
            const Vec3 moved = placer.At(particle, particle.age + _settings.stretch) - place;
            const Vec2 onScreen(glm::dot(moved, screenRight), glm::dot(moved, screenUp));
            angle = std::atan2(-onScreen.x, onScreen.y);
            streak = glm::length(onScreen) / (2 * scale);
        }
        const float sine = std::sin(angle), cosine = std::cos(angle);
        put(i, Billboard{place, (across * cosine + along * sine) * half,
                         (along * cosine - across * sine) * (half + streak), tint.At(progress)});
    }
}

}  // namespace vosk
