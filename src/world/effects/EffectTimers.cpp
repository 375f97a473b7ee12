/*
 * Runs effects down to their end: one component schedules its object's destruction at start,
 * another waits until no children remain, and two change the alpha of materials gathered below the
 * object. Both alpha components collect in OnStart and remove themselves when nothing is found.
 */
#include "world/effects/EffectTimers.h"

#include "engine/render/Renderer.h"

namespace vosk {
namespace {

constexpr float kFramesPerSecond = 30;

}  // namespace

void DestroyTimer::Declare(ClassInfo& type) { VOSK_FIELDS(LengthFrame); }

void DestroyTimer::OnStart() { Object().DestroyAfter(LengthFrame / kFramesPerSecond); }

void DestroyNoChild::Declare(ClassInfo&) {}

void DestroyNoChild::OnUpdate() {
    if (Object().Children().empty()) Object().Destroy();
}

bool FadingMaterials::Collect(SceneObject& root) {
    // A renderer adds only its first material, and one without any is skipped because front()
    // needs an element.
    for (Renderer* renderer : root.GetAllInChildren<Renderer>()) {
        if (!renderer->SharedMaterials().empty()) _materials.push_back(renderer->Materials().front());
    }
    if (!_materials.empty()) _color = _materials.front()->GetColor();
    return !_materials.empty();
}

void FadingMaterials::SetAlpha(float alpha) {
    _color.a = alpha;
    for (const MaterialPtr& material : _materials) material->SetColor(_color);
}

void AlphaTimer::Declare(ClassInfo& type) { VOSK_FIELDS(StartAlpha, EndAlpha, StartFrame, LengthFrame, DestroyOnEnd); }

void AlphaTimer::OnStart() {
    if (!_materials.Collect(Object())) Remove();
}

void AlphaTimer::OnUpdate() {
    _elapsedFrames += Time::Delta() * kFramesPerSecond;
    if (_elapsedFrames < StartFrame) return;
    // LengthFrame is the frame where the fade ends, not its duration. From 10 to 40, frame 25
    // gives (25 - 10) / (40 - 10) = 0.5. The two checks also keep the divisor above zero.
    if (_elapsedFrames < LengthFrame) {
        return _materials.SetAlpha(
            glm::mix(StartAlpha, EndAlpha, (_elapsedFrames - StartFrame) / (LengthFrame - StartFrame)));
    }
    _materials.SetAlpha(EndAlpha);
    SetEnabled(false);
    if (DestroyOnEnd) Object().Destroy();
}

void TwinkleAlphaTimer::Declare(ClassInfo& type) { VOSK_FIELDS(LengthTime, StartTime, Frequency); }

void TwinkleAlphaTimer::OnStart() {
    if (_materials.Collect(Object())) return;
    Debug::LogWarning("can't find color adjustable material at {}", Object().Name());
    Remove();
}

void TwinkleAlphaTimer::OnUpdate() {
    if (LengthTime < StartTime && (_untilBlink -= Time::Delta()) <= 0) {
        _isDark = !_isDark;
        const float spell = LengthTime / Frequency;
        // With the defaults, 6 seconds left give 0.3 lit and 0.09 dark; 2 seconds left give 0.1
        // and 0.03.
        _untilBlink = _isDark ? std::min(0.1f, 0.3f * spell) : spell;
        _materials.SetAlpha(_isDark ? 0 : 1);
    }
    LengthTime -= Time::Delta();
    if (LengthTime <= 0) Object().Destroy();
}

}  // namespace vosk
