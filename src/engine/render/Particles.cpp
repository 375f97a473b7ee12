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
    for (Particle& particle : _living) particle.age += seconds;
    std::erase_if(_living, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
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
    if (age < particle.lifetime) _living.push_back(particle);
    _placedUnder.reset();
}

Vec3 Particles::PlaceAt(const Particle& particle, float age, const Mat4& emitter) const {
    const bool slowed = _settings.drag > 0.01f;
    const float travel = slowed ? (1 - std::exp(-_settings.drag * age)) / _settings.drag : age;
    const float fall = slowed ? (age - travel) / _settings.drag : age * age / 2;

    Vec3 offset = particle.start + particle.velocity * travel;
    if (_settings.orbit != 0) offset = glm::angleAxis(glm::radians(_settings.orbit * age), Vec3(0, 1, 0)) * offset;
    Vec3 place = _settings.worldSpace ? particle.emitterPosition + offset : Vec3(emitter * Vec4(offset, 1));
    if (_settings.gravity != 0) place.y -= _settings.gravity * fall * ScaleOf(emitter);
    return place;
}

Rgba8 Particles::ColorAt(float progress) const {
    const Color from = _settings.startColor, to = _settings.endColor.a < 0 ? from : _settings.endColor;
    const float fade = Ramp(progress, _settings.fadeIn) * Ramp(1 - progress, _settings.fadeOut);
    return ToRgba8({glm::mix(from.r, to.r, progress), glm::mix(from.g, to.g, progress),
                    glm::mix(from.b, to.b, progress), glm::mix(from.a, to.a, progress) * fade});
}

std::span<const Vec3> Particles::Places(const Mat4& emitter) const {
    const Placing placing = PlacingUnder(emitter);
    if (_placedUnder != placing) {
        _places.clear();
        for (const Particle& particle : _living) _places.push_back(PlaceAt(particle, particle.age, emitter));
        _placedUnder = placing;
    }
    return _places;
}

Bounds Particles::WorldBounds(const Mat4& emitter) const {
    const float growth = std::max(_settings.endSize, 1.0f) * ScaleOf(emitter);
    const std::span<const Vec3> places = Places(emitter);
    Bounds bounds;
    for (size_t i = 0; i < places.size(); ++i) bounds.Add(places[i], _living[i].size * growth);
    return bounds;
}

void Particles::AppendQuads(DrawList& list, const Mat4& emitter) const {
    using Facing = ParticleSettings::Facing;
    const float scale = ScaleOf(emitter);
    const bool flat = _settings.facing == Facing::kUp;
    const Vec3 across = flat ? Vec3(emitter[0]) : list.Right() * scale;
    const Vec3 along = flat ? Vec3(emitter[2]) : list.Up() * scale;

    const std::span<const Vec3> places = Places(emitter);
    size_t vertex = list.quadVertices.size();
    list.quadVertices.resize(vertex + 4 * places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const Particle& particle = _living[i];
        const float progress = particle.age / particle.lifetime;
        const float half = particle.size * glm::mix(1.0f, _settings.endSize, progress) / 2;
        const Vec3 place = places[i];
        float angle = glm::radians(particle.angle + particle.spin * particle.age), streak = 0;
        if (_settings.facing == Facing::kVelocity) {
            const Vec3 moved = PlaceAt(particle, particle.age + _settings.stretch, emitter) - place;
            const Vec2 onScreen(glm::dot(moved, list.Right()), glm::dot(moved, list.Up()));
            angle = std::atan2(-onScreen.x, onScreen.y);
            streak = glm::length(onScreen) / (2 * scale);
        }
        const float sine = std::sin(angle), cosine = std::cos(angle);
        const Vec3 right = (across * cosine + along * sine) * half,
                   up = (along * cosine - across * sine) * (half + streak);
        const Rgba8 color = ColorAt(progress);
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            list.quadVertices[vertex++] = {
                .position = place + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), .uv = uv, .color = color};
        }
    }
}

}  // namespace vosk
