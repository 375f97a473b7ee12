/*
 * Registers lights and environments in the `RenderScene` while they are enabled and condenses the
 * ones in force into a `Lighting` value. Enabling appends to a list and disabling removes from it,
 * so the back of each list counts, and disabling it puts the one enabled before it back in force.
 */
#include "engine/render/Environment.h"

#include "engine/render/RenderScene.h"

namespace vosk {

void Light::Declare(ClassInfo& type) { VOSK_FIELDS(color, intensity, shadowStrength); }

void Light::OnEnable() { RenderScene::Get().lights.push_back(this); }

void Light::OnDisable() { std::erase(RenderScene::Get().lights, this); }

void Environment::Declare(ClassInfo& type) {
    VOSK_FIELDS(ambientSky, ambientGround, skyTop, skyHorizon, fog, fogColor, fogStart, fogEnd);
}

void Environment::OnEnable() { RenderScene::Get().environments.push_back(this); }

void Environment::OnDisable() { std::erase(RenderScene::Get().environments, this); }

void PostProcessVolume::Declare(ClassInfo& type) {
    type.State(&PostProcessVolume::profile);
    type.Attribute("bloom", &PostProcessVolume::SetBloom);
    type.Attribute("threshold", &PostProcessVolume::SetThreshold);
    type.Attribute("intensity", &PostProcessVolume::SetIntensity);
}

Lighting CurrentLighting() {
    const RenderScene& scene = RenderScene::Get();
    // Without a light or an environment, the matching fields keep the defaults of `Lighting`.
    Lighting lighting;
    if (!scene.lights.empty()) {
        const Light& sun = *scene.lights.back();
        lighting.sunDirection = sun.Object().Forward();
        // Intensity scales all four components and is not clamped, unlike the shadow strength,
        // which is held between 0 and 1.
        lighting.sunColor = ToVec4(sun.color) * sun.intensity;
        lighting.shadowStrength = std::clamp(sun.shadowStrength, 0.0f, 1.0f);
    }
    if (!scene.environments.empty()) {
        // The last environment replaces the others as a whole; nothing is blended between them.
        const Environment& environment = *scene.environments.back();
        lighting.ambientSky = ToVec4(environment.ambientSky);
        lighting.ambientGround = ToVec4(environment.ambientGround);
        lighting.skyTop = ToVec4(environment.skyTop);
        lighting.skyHorizon = ToVec4(environment.skyHorizon);
        lighting.fog = environment.fog;
        lighting.fogColor = ToVec4(environment.fogColor);
        lighting.fogStart = environment.fogStart;
        lighting.fogEnd = environment.fogEnd;
    }
    return lighting;
}

}  // namespace vosk
