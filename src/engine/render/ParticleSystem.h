#pragma once

#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"

namespace vosk {

/// Emits and draws particles. Disabling it, or deactivating its object, removes them.
class ParticleSystem : public Renderer, public ParticleSettings {
    VOSK_COMPONENT(ParticleSystem, Renderer)

public:
    ParticleSystem();

    /// Starts emitting, unless it already is.
    void Play();
    /// Stops emitting; the living particles play out.
    void Stop() {
        _particles.StopEmitting();
        FollowPlaying();
    }
    void Clear() {
        _particles.Clear();
        FollowPlaying();
    }
    /// Whether it emits or still has particles.
    bool IsPlaying() const { return _particles.IsEmitting() || _particles.Count() > 0; }
    size_t ParticleCount() const { return _particles.Count(); }

    Bounds WorldBounds() const override;
    std::optional<Bounds> RoughWorldBounds() const override;
    void AddTo(DrawList& list, const Bounds& bounds) const override;
    void AddToIfTouching(DrawList& list, const Frustum& frustum) const override;
    bool HasRoughBounds() const override { return true; }
    /// Those that the device places.
    bool IsDrawnByRoughBounds() const override { return _particles.IsPlacedByDevice(); }

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    bool playOnEnable = true;

private:
    Material DefaultMaterial() const override;
    /// A system that neither emits nor has particles has nothing to do a frame until it plays again, so it leaves the
    /// frame's late updates until then: an effect that has played out costs nothing while it waits to be freed.
    void FollowPlaying();

    Particles _particles;
};

}  // namespace vosk
