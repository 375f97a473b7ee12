#pragma once

#include <vector>

#include "widgets/Sprite.h"
#include "widgets/VisibleWidgets.h"

namespace vosk {

/// Emits small copies of its sprite from its centre, which drift outwards and fade over their life, on the game clock.
/// The directions follow a fixed sequence, so that the same clock gives the same picture.
class UIParticleWidget : public Sprite {
    VOSK_COMPONENT(UIParticleWidget, Sprite)

public:
    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float age = 0;
    };

    /// Particles a second, their life in seconds, their speed in units a second and their size in units.
    float rate = 12, lifetime = 1.2f, speed = 60, particleSize = 14;
    int maxParticles = 40;
    /// The widget whose drawing the particles keep to, and whether they go just behind it rather than just after it.
    Ref<Widget> parentWidget;
    bool isRevers = false;

    const std::vector<Particle>& Particles() const { return _particles; }
    /// Ages the particles by `seconds`, dropping those past their life, and emits what the rate owes.
    void Advance(float seconds);
    void Clear();

    void OnEnable() override { ++_enabled; }
    void OnUpdate() override;
    void OnDisable() override;
    void Draw(Painter& painter, const VisibleWidget& visible) override;

    /// The list to draw: `list`, with each particle widget whose parent widget shows moved just before or after that
    /// parent. Without particle widgets, `list` itself.
    static VisibleList InDrawingOrder(VisibleList list);

private:
    static inline int _enabled = 0;
    std::vector<Particle> _particles;
    float _owed = 0;
    uint32_t _emitted = 0;
};

}  // namespace vosk
