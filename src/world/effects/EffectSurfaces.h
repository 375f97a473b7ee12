#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vosk {

class LineRenderer;

/// In a layout, names of textures apart by semicolons.
struct TextureList {
    std::vector<std::shared_ptr<Texture>> items;
};
void ParseValue(std::string_view text, TextureList& list);

/// Plays a sprite sheet by moving the main texture of its object's renderer.
class UVAnimation : public Component {
    VOSK_COMPONENT(UVAnimation, Component)

public:
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void ShowFrame(int frame);

    /// Of one frame, as a share of the sheet.
    Vec2 Size{1};
    int32_t FramePerSec = 10, TotalFrame = 16;
    bool UseRandomFrame = false;

    MaterialPtr _material;
    int _framesPerRow = 1, _frame = 0;
    float _accumulator = 0;
};

/// Cycles the colour and normal textures of its object's renderer, while that is visible.
class WaterAnim : public Component {
    VOSK_COMPONENT(WaterAnim, Component)

public:
    void OnCreate() override;
    void OnEnable() override { _colors.nextChange = _normals.nextChange = Time::Now(); }
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Cycle {
        double nextChange = 0;
        size_t index = 0;
    };

    void Advance(Cycle& cycle, const TextureList& textures, float gap, std::string_view property);

    float time_gap = 0.05f, time_gap_ex = 0.04f;
    TextureList texCols, texNors;

    MaterialPtr _material;
    Cycle _colors, _normals;
};

/// A jagged line from its object to `endPoint`, with a straight glow around it.
class LightningCS : public Component {
    VOSK_COMPONENT(LightningCS, Component)

public:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Tint();
    void Rebuild(float distance);

    int32_t meshDetail = 5;
    float random = 1, smoothness = 30, lightningThickness = 1.5f, GlowWidth = 2;
    Color lightningColor{0, 1, 1, 1};
    Ref<LineRenderer> lightningGlowObject;
    Ref<SceneObject> endPoint, StartEffect, EndEffect;
    TextureList glowTextures;
    /// Keeps its first shape, and fades in `oneShotFadeSpeed` seconds.
    bool oneShot = false;
    float oneShotFadeSpeed = 0.1f;

    Ref<LineRenderer> _line;
    bool _isShapeFixed = false;
    float _updateInterval = 0;
};

}  // namespace vosk
