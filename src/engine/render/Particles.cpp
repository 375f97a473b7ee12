#include "engine/render/Particles.h"

#include "engine/render/FramePlan.h"
#include "engine/scene/Values.h"

namespace vosk {
namespace {

constexpr int kMostParticles = 5000;
constexpr float kShortestCycle = 0.01f;

float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[1])); }

/// Goes from 0 to 1 over `length`, or is 1 at once when there is none.
float Ramp(float value, float length) { return length > 0 ? std::min(value / length, 1.0f) : 1; }

}  // namespace

void ParseValue(std::string_view text, FloatRange& range) {
    const auto ends = Parsed<Vec2>(text);
    range = {ends.x, ends.y};
}

void Particles::Start() {
    _emitting = _burstDue = true;
    _time = -_settings.delay;
    _owed = 0;
    _lastPosition.reset();
}

void Particles::Advance(float seconds, const Mat4& emitter) {
    _placedUnder.reset();
    // Ages them and drops the spent ones in one pass, keeping the order.
    Particle* const particles = _living.data();
    const size_t count = _living.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Particle& particle = particles[i];
        particle.age += seconds;
        if (!(particle.age < particle.lifetime)) {
            _turned -= IsTurned(particle);
        } else if (kept++ != i) {
            particles[kept - 1] = particle;
        }
    }
    _living.resize(kept);
    if (!_emitting) return;

    const float duration = std::max(_settings.duration, kShortestCycle);
    const float before = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) return;
    EmitOver((_settings.loop ? _time : std::min(_time, duration)) - before, emitter);
    if (_time >= duration) {
        _emitting = _settings.loop;
        _burstDue |= _settings.loop;
        _time = std::fmod(_time, duration);
    }
    if (!std::exchange(_burstDue, false)) return;
    for (int i = std::min(_settings.burst, kMostParticles); i > 0; --i) Emit(0, emitter[3], emitter);
}

void Particles::EmitOver(float seconds, const Mat4& emitter) {
    const Vec3 position = emitter[3], previous = _lastPosition.value_or(position);
    _lastPosition = position;
    _owed += seconds * _settings.rate;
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
        _living.push_back(particle);
        _turned += IsTurned(particle);
    }
    _placedUnder.reset();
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
        if (orbit != 0) offset = glm::angleAxis(glm::radians(orbit * age), Vec3(0, 1, 0)) * offset;
        Vec3 place = worldSpace ? particle.emitterPosition + offset : Vec3(emitter * Vec4(offset, 1));
        if (gravity != 0) place.y -= gravity * fall * scale;
        return place;
    }
};

Particles::Placer Particles::PlacerUnder(const Mat4& emitter) const {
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

    Rgba8 At(float progress) const {
        const float fade = Ramp(progress, fadeIn) * Ramp(1 - progress, fadeOut);
        return ToRgba8({glm::mix(from.r, to.r, progress), glm::mix(from.g, to.g, progress),
                        glm::mix(from.b, to.b, progress), glm::mix(from.a, to.a, progress) * fade});
    }
};

Particles::Tint Particles::PresentTint() const {
    const Color from = _settings.startColor;
    return {from, _settings.endColor.a < 0 ? from : _settings.endColor, _settings.fadeIn, _settings.fadeOut};
}

void Particles::Place(const Mat4& emitter) const {
    const Placing placing = PlacingUnder(emitter);
    if (_placedUnder == placing) return;
    // What `Placer::At` does, a step at a time for all of them, each step only if it does anything.
    const Placer placer = PlacerUnder(emitter);
    const size_t count = _living.size();
    const Particle* const particles = _living.data();
    _places.resize(count);
    Vec3* const places = _places.data();
    const auto travelled = [&](float age) {
        return placer.slowed ? (1 - std::exp(-placer.drag * age)) / placer.drag : age;
    };
    for (size_t i = 0; i < count; ++i) {
        const Particle& particle = particles[i];
        places[i] = particle.start + particle.velocity * travelled(particle.age);
    }
    if (placer.orbit != 0) {
        for (size_t i = 0; i < count; ++i) {
            places[i] = glm::angleAxis(glm::radians(placer.orbit * particles[i].age), Vec3(0, 1, 0)) * places[i];
        }
    }
    if (placer.worldSpace) {
        for (size_t i = 0; i < count; ++i) places[i] = particles[i].emitterPosition + places[i];
    } else {
        for (size_t i = 0; i < count; ++i) places[i] = Vec3(emitter * Vec4(places[i], 1));
    }
    if (placer.gravity != 0) {
        for (size_t i = 0; i < count; ++i) {
            const float age = particles[i].age;
            const float fall = placer.slowed ? (age - travelled(age)) / placer.drag : age * age / 2;
            places[i].y -= placer.gravity * fall * placer.scale;
        }
    }
    const float growth = std::max(_settings.endSize, 1.0f) * placer.scale;
    Bounds bounds;
    for (size_t i = 0; i < count; ++i) bounds.Add(places[i], particles[i].size * growth);
    _bounds = bounds;
    _placedUnder = placing;
}

Bounds Particles::WorldBounds(const Mat4& emitter) const {
    if (_living.empty()) return {};
    Place(emitter);
    return _bounds;
}

namespace {

/// The corners of a quad about `place`, at the texture's (0, 0), (1, 0), (1, 1) and (0, 1). The draw list grows its
/// quads without setting them, so every field of each corner is written here.
void PutQuad(Vertex* corner, Vec3 place, Vec3 right, Vec3 up, Rgba8 color) {
    static constexpr Vertex kMade{};
    corner[0].position = place - right + up;
    corner[1].position = place + right + up;
    corner[2].position = place + right - up;
    corner[3].position = place - right - up;
    corner[0].uv = Vec2(0, 0);
    corner[1].uv = Vec2(1, 0);
    corner[2].uv = Vec2(1, 1);
    corner[3].uv = Vec2(0, 1);
    for (int k = 0; k < 4; ++k) {
        corner[k].normal = kMade.normal;
        corner[k].color = color;
        corner[k].joints = kMade.joints;
        corner[k].weights = kMade.weights;
    }
}

}  // namespace

void Particles::AppendQuads(DrawList& list, const Mat4& emitter) const {
    if (_living.empty()) return;
    Place(emitter);
    if (_turned == 0 && _settings.facing != ParticleSettings::Facing::kVelocity) {
        AppendUprightQuads(list, emitter);
    } else {
        AppendTurnedQuads(list, emitter, _places);
    }
}

void Particles::AppendPlainQuads(DrawList& list, const Mat4& emitter) const {
    const Placer placer = PlacerUnder(emitter);
    std::vector<Vec3> places;
    for (const Particle& particle : _living) places.push_back(placer.At(particle, particle.age));
    AppendTurnedQuads(list, emitter, places);
}

void Particles::AppendUprightQuads(DrawList& list, const Mat4& emitter) const {
    // Facing vectors as the turned quads have them, with no turn: each side is one of them scaled.
    const bool flat = _settings.facing == ParticleSettings::Facing::kUp;
    const float scale = ScaleOf(emitter);
    const Vec3 across = flat ? Vec3(emitter[0]) : list.Right() * scale;
    const Vec3 along = flat ? Vec3(emitter[2]) : list.Up() * scale;
    const float endSize = _settings.endSize;
    const Tint tint = PresentTint();

    const size_t count = _living.size(), first = list.quadVertices.size();
    list.quadVertices.resize(first + 4 * count);
    Vertex* corner = list.quadVertices.data() + first;
    const Particle* const particles = _living.data();
    const Vec3* const places = _places.data();
    for (size_t i = 0; i < count; ++i, corner += 4) {
        const Particle& particle = particles[i];
        const float progress = particle.age / particle.lifetime;
        const float half = particle.size * glm::mix(1.0f, endSize, progress) / 2;
        PutQuad(corner, places[i], across * half, along * half, tint.At(progress));
    }
}

void Particles::AppendTurnedQuads(DrawList& list, const Mat4& emitter, std::span<const Vec3> places) const {
    using Facing = ParticleSettings::Facing;
    const Placer placer = PlacerUnder(emitter);
    const float scale = placer.scale;
    const bool flat = _settings.facing == Facing::kUp, byVelocity = _settings.facing == Facing::kVelocity;
    const Vec3 screenRight = list.Right(), screenUp = list.Up();
    const Vec3 across = flat ? Vec3(emitter[0]) : screenRight * scale;
    const Vec3 along = flat ? Vec3(emitter[2]) : screenUp * scale;
    const Tint tint = PresentTint();

    const size_t first = list.quadVertices.size();
    list.quadVertices.resize(first + 4 * places.size());
    Vertex* corner = list.quadVertices.data() + first;
    for (size_t i = 0; i < places.size(); ++i, corner += 4) {
        const Particle& particle = _living[i];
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
        PutQuad(corner, place, (across * cosine + along * sine) * half,
                (along * cosine - across * sine) * (half + streak), tint.At(progress));
    }
}

}  // namespace vosk
