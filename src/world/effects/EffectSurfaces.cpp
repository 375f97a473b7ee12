/*
 * Animates effect surfaces through their materials and lines. UVAnimation steps through the frames
 * of one texture by moving its offset, WaterAnim swaps whole textures in two independent cycles,
 * and LightningCS redraws a jagged line with a glow between two objects. The first two fetch their
 * material through OwnMaterial, which may give null, and do not run without one.
 */
#include "world/effects/EffectSurfaces.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "platform/Random.h"

namespace vosk {
namespace {

MaterialPtr OwnMaterial(SceneObject& object) {
    auto* renderer = object.Get<Renderer>();
    // The list is checked first because front() needs at least one material.
    return renderer && !renderer->SharedMaterials().empty() ? renderer->Materials().front() : nullptr;
}

}  // namespace

void ParseValue(std::string_view text, TextureList& list) {
    // Cleared first, so that parsing again replaces the list instead of extending it.
    list.items.clear();
    for (const std::string_view name : SplitValues(text, ";")) list.items.push_back(RequireTexture(name));
}

void UVAnimation::Declare(ClassInfo& type) { VOSK_FIELDS(Size, FramePerSec, TotalFrame, UseRandomFrame); }

void UVAnimation::OnStart() {
    _material = OwnMaterial(Object());
    // The other methods divide by these numbers and use the material unchecked, so the component
    // removes itself when any is unusable.
    if (!_material || !_material->GetTexture() || FramePerSec <= 0 || TotalFrame <= 0) return Remove();
    _framesPerRow = std::max(SaturatingCast(Size.x * static_cast<float>(_material->GetTexture()->Width())), 1);
    ShowFrame(Random::Range(0, TotalFrame));
}

void UVAnimation::OnFixedUpdate() {
    const float interval = 1 / static_cast<float>(FramePerSec);
    if ((_accumulator += Time::Delta()) <= interval) return;
    // The remainder is kept, so the rate holds on average: at 10 frames per second, 0.13 seconds
    // show one frame and leave 0.03.
    _accumulator -= interval;
    ShowFrame(UseRandomFrame ? Random::Range(0, TotalFrame) : (_frame + 1) % TotalFrame);
}

void UVAnimation::ShowFrame(int frame) {
    _frame = frame;
    // Frames run along a row, then on to the next: with four per row, frame 5 is column 1 of row
    // 1.
    _material->SetTextureOffset("_MainTex", Size * Vec2(frame % _framesPerRow, frame / _framesPerRow));
}

void WaterAnim::Declare(ClassInfo& type) { VOSK_FIELDS(time_gap, time_gap_ex, texCols, texNors); }

void WaterAnim::OnCreate() {
    // Disabled until the renderer reports that it is visible, which spares the updates out of
    // sight. Without a material the callbacks are not added and it stays disabled.
    SetEnabled(false);
    _material = OwnMaterial(Object());
    if (!_material) return;
    auto& renderer = *Object().Get<Renderer>();
    renderer.becameVisible.Add(this, [this] { SetEnabled(true); });
    renderer.becameInvisible.Add(this, [this] { SetEnabled(false); });
}

void WaterAnim::OnStart() {
    // Advance takes the index modulo the list's size, so an empty list must not get past here.
    if (texCols.items.empty() || texCols.items.size() != texNors.items.size()) {
        Debug::LogError("Different number of Color & Normal texture");
        return Object().DestroyNow();
    }
    const Vec2 scale(Object().LocalScale());
    _material->SetTextureScale("_MainTex", 0.18f * scale);
    _material->SetTextureScale("_BumpMap", 0.35f * scale);
}

void WaterAnim::OnUpdate() {
    Advance(_colors, texCols, time_gap, "_MainTex");
    Advance(_normals, texNors, time_gap_ex, "_BumpMap");
}

void WaterAnim::Advance(Cycle& cycle, const TextureList& textures, float gap, std::string_view property) {
    if (Time::Now() < cycle.nextChange) return;
    cycle.index = (cycle.index + 1) % textures.items.size();
    // The next change counts from when this one was due, not from now, so late frames do not slow
    // the cycle. After a long pause it changes once per update until it has caught up.
    cycle.nextChange += gap;
    _material->SetTexture(property, textures.items[cycle.index]);
}

void LightningCS::Declare(ClassInfo& type) {
    VOSK_FIELDS(meshDetail, random, smoothness, lightningThickness, lightningColor, lightningGlowObject, GlowWidth,
                glowTextures, oneShot, oneShotFadeSpeed);
    VOSK_OPTIONAL_FIELDS(endPoint, StartEffect, EndEffect);
    type.Requires<LineRenderer>();
}

void LightningCS::OnStart() { _line = Object().Get<LineRenderer>(); }

void LightningCS::OnUpdate() {
    // The fade speed is the seconds that one unit of alpha takes: at 0.5, a bolt with alpha 1 is
    // gone after half a second.
    if (oneShot) lightningColor.a -= Time::Delta() / oneShotFadeSpeed;
    if (!endPoint || (oneShot && !(lightningColor.a > 0))) return Object().Destroy();

    const Vec3 start = Object().Position(), end = endPoint->Position();
    // With the object facing the end point, (0, 0, distance) in its own frame is that end, which
    // the points below rely on.
    Object().LookAt(end);
    if (StartEffect) StartEffect->SetPosition(start);
    if (EndEffect) EndEffect->SetPosition(end);
    const float distance = glm::distance(start, end);
    // The shape is redrawn at random moments up to a tenth of a second apart, while the ends
    // follow every frame.
    if ((_updateInterval -= Time::Delta()) <= 0) {
        _updateInterval += Random::Range(0.0f, 0.1f);
        Tint();
        _line->GetMaterial().SetTextureScale("_MainTex", {distance / smoothness, 1});
        // The exchange yields the old value, so a one-shot bolt is shaped once and keeps that
        // shape, while a lasting one is reshaped each time.
        if (!std::exchange(_isShapeFixed, oneShot)) Rebuild(distance);
    }
    _line->SetPoint(static_cast<int>(_line->Points().size()) - 1, {0, 0, distance});
    lightningGlowObject->SetPoint(1, {0, 0, distance});
}

void LightningCS::Tint() {
    const Color& color = lightningColor;
    // The core's colour channels are held at 0.5 or more and the glow takes the colour as it is:
    // (0.2, 0.4, 1) gives a core of (0.5, 0.5, 1).
    _line->GetMaterial().SetColor("_TintColor",
                                  {std::max(color.r, 0.5f), std::max(color.g, 0.5f), std::max(color.b, 0.5f), color.a});
    lightningGlowObject->GetMaterial().SetColor("_TintColor", color);
}

void LightningCS::Rebuild(float distance) {
    lightningGlowObject->SetPointCount(2);
    lightningGlowObject->SetWidth(Random::Range(GlowWidth, 1.4f * GlowWidth));
    if (const auto& textures = glowTextures.items; !textures.empty()) {
        lightningGlowObject->GetMaterial().SetTexture("_MainTex",
                                                      textures[Random::Range(0, static_cast<int>(textures.size()))]);
    }

    // One below the limit, as a line of n segments has n + 1 points.
    const int most = std::clamp(meshDetail, 1, LineRenderer::kMaxPoints - 1);
    // Detail grows with length and is full from 12 units on: with `most` at 24, a bolt of 6 units
    // gets 12 segments. Two is the least, unless `most` is 1.
    const int detail = std::min(most, std::max(2, SaturatingCast(distance * static_cast<float>(most) / 12)));
    _line->SetWidth(lightningThickness);
    _line->SetPointCount(detail + 1);
    _line->GetMaterial().SetTextureOffset("_MainTex", {Random::Value(), 0});
    const float step = distance / static_cast<float>(detail);
    // Only the inner points are scattered. The first is left alone, and OnUpdate sets the last
    // right after this.
    for (int i = 1; i < detail; ++i) {
        _line->SetPoint(i,
                        {Random::Range(-random, random), Random::Range(-random, random), step * static_cast<float>(i)});
    }
}

}  // namespace vosk
