#include "engine/render/ParticleSystem.h"

#include "engine/render/FramePlan.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

/// Particles have their own chance, so that effects never change what the game's `Random` gives.
RunState<uint64_t> g_nextSeed;

template <class F>
F ParticleSystem::*Inherited(F ParticleSettings::*member) {
    return member;
}

}  // namespace

#define VOSK_DECLARE_SETTING(member) type.Field(#member, Inherited(&ParticleSettings::member));

void ParticleSystem::Declare(ClassInfo& type) {
    VOSK_FOR_EACH(VOSK_DECLARE_SETTING, duration, loop, delay, rate, burst, maxParticles, radius, spread, extent,
                  lifetime, speed, size, angle, spin, endSize, startColor, endColor, fadeIn, fadeOut, gravity, drag,
                  orbit, worldSpace, stretch);
    type.Enum("emitter", Inherited(&ParticleSettings::emitter), {"sphere", "cone", "ring", "column", "box"});
    type.Enum("facing", Inherited(&ParticleSettings::facing), {"camera", "up", "velocity"});
    VOSK_FIELDS(playOnEnable);
    VOSK_METHODS(Play, Stop, Clear);
}

ParticleSystem::ParticleSystem() : _particles(*this, ++*g_nextSeed) {}

Material ParticleSystem::DefaultMaterial() const {
    Material material("Additive");
    material.SetTexture("_MainTex", RequireTexture("glow"));
    return material;
}

void ParticleSystem::Play() {
    if (!_particles.IsEmitting()) _particles.Start();
    FollowPlaying();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
    FollowPlaying();
}

void ParticleSystem::OnLateUpdate() {
    if (IsPlaying()) _particles.Advance(Time::Delta(), Object().WorldMatrix());
    if (!IsPlaying()) [[unlikely]]
        PauseCallback(ClassInfo::kLateUpdate);
}

void ParticleSystem::FollowPlaying() {
    const bool playing = IsPlaying();
    if (playing == IsCallbackPaused(ClassInfo::kLateUpdate)) {
        playing ? ResumeCallback(ClassInfo::kLateUpdate) : PauseCallback(ClassInfo::kLateUpdate);
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    Renderer::OnDisable();
}

// With nothing alive, the emitter's place in the world is not worked out.
Bounds ParticleSystem::WorldBounds() const {
    return _particles.Count() ? _particles.WorldBounds(Object().WorldMatrix()) : Bounds{};
}

std::optional<Bounds> ParticleSystem::RoughWorldBounds() const {
    return _particles.Count() ? _particles.RoughWorldBounds(Object().WorldMatrix()) : Bounds{};
}

void ParticleSystem::AddTo(DrawList& list, const Bounds&) const {
    if (SharedMaterials().empty() || !_particles.Count()) return;
    const Mat4& emitter = Object().WorldMatrix();
    if (_particles.AppendRun(list, emitter))
        return list.AddParticles(list.particleRuns.size() - 1, *SharedMaterials().front(), emitter,
                                 Object().Position());
    const size_t first = list.billboards.size();
    _particles.AppendBillboards(list, emitter);
    list.AddBillboards(first, *SharedMaterials().front(), Object().Position());
}

// Particles that the device places are drawn once their rough bounds, which culling found, touch the view: the device
// leaves out what lies beyond it. For the others each particle is placed and its billboard written in the same pass,
// which also finds the bounds.
void ParticleSystem::AddToIfTouching(DrawList& list, const Frustum& frustum) const {
    if (SharedMaterials().empty() || !_particles.Count()) return;
    // The emitter's matrix, looked up once, also gives its position.
    const Mat4& emitter = Object().WorldMatrix();
    if (_particles.AppendRun(list, emitter))
        return list.AddParticles(list.particleRuns.size() - 1, *SharedMaterials().front(), emitter, Vec3(emitter[3]));
    const size_t first = list.billboards.size();
    if (_particles.AppendBillboardsIfTouching(list, emitter, frustum))
        list.AddBillboards(first, *SharedMaterials().front(), Vec3(emitter[3]));
}

}  // namespace vosk
