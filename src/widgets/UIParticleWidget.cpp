/*
 * Simulates particles in the widget's own space and draws each as a scaled, faded copy of the
 * sprite. Each update ages, moves and drops the old ones, then emits new ones from a fractional
 * debt, and notes a drawing change. Apart from that, a static step rearranges the list of visible
 * widgets so that particles draw next to their chosen parent; a count of enabled instances lets it
 * return at once when there are none.
 */
#include "widgets/UIParticleWidget.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/Time.h"
#include "widgets/VisibleWidgets.h"

namespace vosk {

void UIParticleWidget::Declare(ClassInfo& type) {
    VOSK_FIELDS(rate, lifetime, speed, maxParticles, isRevers);
    type.Field("parentWidget", &UIParticleWidget::parentWidget, true);
    type.Field("particleSize", &UIParticleWidget::particleSize);
}

void UIParticleWidget::Clear() {
    _particles.clear();
    _owed = 0;
    NoteDrawingChange(*this);
}

void UIParticleWidget::Advance(float seconds) {
    // Written as a negation so that a step that is not a number is turned away too.
    if (!(seconds > 0)) return;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [&](const Particle& particle) { return particle.age >= lifetime; });
    // The debt carries fractions between frames: at a rate of 12 and 60 frames a second each adds
    // 0.2, so about every fifth frame emits.
    _owed += seconds * std::max(rate, 0.0f);
    // The golden angle spreads successive particles evenly around the centre without a random source.
    constexpr float kGoldenAngle = 2.39996323f;
    for (; _owed >= 1; _owed -= 1) {
        if (std::ssize(_particles) >= maxParticles) {
            // Dropped rather than saved up, or a full widget would emit a burst as soon as room
            // came.
            _owed = 0;
            break;
        }
        const float angle = kGoldenAngle * static_cast<float>(_emitted++);
        // Cycles through five paces from 0.6 to 1 times the speed. The count has already gone up,
        // so at speed 60 the first particle gets 42, then 48, 54, 60 and 36.
        const float pace = speed * (0.6f + 0.4f * static_cast<float>(_emitted % 5) / 4);
        _particles.push_back({Vec2(0), Vec2(std::cos(angle), std::sin(angle)) * pace, 0});
    }
    NoteDrawingChange(*this);
}

void UIParticleWidget::OnDisable() {
    --_enabled;
    Clear();
}

VisibleList UIParticleWidget::InDrawingOrder(VisibleList list) {
    if (_enabled == 0) return list;
    struct Bound {
        const VisibleWidget* entry;
        bool isBehind;
    };
    std::unordered_map<const Widget*, std::vector<Bound>> byParent;
    for (const VisibleWidget& visible : list) {
        const auto* particles = dynamic_cast<const UIParticleWidget*>(visible.widget);
        if (particles && particles->parentWidget && particles->parentWidget.Get() != visible.widget) {
            byParent[particles->parentWidget.Get()].push_back({&visible, particles->isRevers});
        }
    }
    if (byParent.empty()) return list;
    std::unordered_set<const Widget*> shown;
    for (const VisibleWidget& visible : list) {
        // Particles whose parent is not in the list keep their own place in it.
        if (byParent.contains(visible.widget)) shown.insert(visible.widget);
    }
    if (shown.empty()) return list;
    // Static, so that the entries outlive the call; the next call that reorders overwrites them.
    static std::vector<VisibleWidget> ordered;
    ordered.clear();
    ordered.reserve(list.size());
    for (const VisibleWidget& visible : list) {
        const auto* particles = dynamic_cast<const UIParticleWidget*>(visible.widget);
        if (particles && particles->parentWidget && shown.contains(particles->parentWidget.Get()) &&
            particles->parentWidget.Get() != visible.widget) {
            continue;
        }
        // With P bound to B, the list P, A, B becomes A, P, B when P goes behind, else A, B, P.
        const auto bound = shown.contains(visible.widget) ? byParent.find(visible.widget) : byParent.end();
        if (bound != byParent.end()) {
            for (const Bound& one : bound->second) {
                if (one.isBehind) ordered.push_back(*one.entry);
            }
        }
        ordered.push_back(visible);
        if (bound != byParent.end()) {
            for (const Bound& one : bound->second) {
                if (!one.isBehind) ordered.push_back(*one.entry);
            }
        }
    }
    return ordered;
}

void UIParticleWidget::OnUpdate() { Advance(Time::Delta()); }

void UIParticleWidget::Draw(Painter& painter, const VisibleWidget& visible) {
    const SpriteFrame* frame = Frame();
    if (!frame || lifetime <= 0) return;
    const Box box = LocalBox();
    // At least 1 each way, since the scale below divides by it.
    const Vec2 size = glm::max(box.Size(), Vec2(1));
    for (const Particle& particle : _particles) {
        const float share = particle.age / lifetime;
        // Grows in over the first fifth of its life, then shrinks and fades.
        const float fade = share < 0.2f ? share / 0.2f : 1 - (share - 0.2f) / 0.8f;
        VisibleWidget one = visible;
        one.alpha = visible.alpha * std::clamp(fade, 0.0f, 1.0f);
        // Goes from half size at birth to full size at a fifth of the life and back to half: at a
        // fade of 0.5, a size of 14 draws as 10.5.
        const Vec2 scale = Vec2(particleSize * (0.5f + 0.5f * fade)) / size;
        const Vec2 center = box.Center() + particle.position;
        // Maps the widget's own box onto the particle's small box around its place.
        const Affine local{Vec2(scale.x, 0), Vec2(0, scale.y), center - box.Center() * scale};
        one.toCanvas = visible.toCanvas * local;
        DrawFrame(painter, one, GetAtlas()->GetTexture(), *frame);
    }
}

}  // namespace vosk
