#pragma once

#include "engine/render/FramePlan.h"
#include "engine/scene/Component.h"

namespace vosk {

/// The sun, shining along its object's +z. Of several, the one enabled last counts.
class Light : public Component {
    VOSK_COMPONENT(Light, Component)

public:
    void OnEnable() override;
    void OnDisable() override;

    Color color;
    float intensity = 1;
    float shadowStrength = 1;
};

/// A scene's ambient light, sky and fog. Of several, the one enabled last counts.
class Environment : public Component {
    VOSK_COMPONENT(Environment, Component)

public:
    void OnEnable() override;
    void OnDisable() override;

    Color ambientSky{0.6f, 0.63f, 0.7f};
    Color ambientGround{0.4f, 0.37f, 0.33f};
    Color skyTop{0.25f, 0.45f, 0.8f};
    Color skyHorizon{0.7f, 0.8f, 0.9f};
    bool fog = false;
    Color fogColor{0.7f, 0.8f, 0.9f};
    float fogStart = 30;
    float fogEnd = 80;
};

struct PostProcessProfile {
    bool hasBloom = true;
    Bloom bloom;
};

/// The effects applied to the picture of the camera that it sits on or below.
class PostProcessVolume : public Component {
    VOSK_COMPONENT(PostProcessVolume, Component)

public:
    void SetBloom(bool on) { profile.hasBloom = on; }

    PostProcessProfile profile;

private:
    void SetThreshold(float threshold) { profile.bloom.threshold = threshold; }
    void SetIntensity(float intensity) { profile.bloom.intensity = intensity; }
};

/// What the light and the environment in force amount to.
Lighting CurrentLighting();

}  // namespace vosk
