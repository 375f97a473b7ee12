/*
 * Reads bloom profiles from the component's XML children and, on start, applies the one whose key
 * is the active scene's name.
 */
#include "world/camera/MainCameraPostProcess.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Values.h"
#include "engine/text/Xml.h"

namespace vosk {

void MainCameraPostProcess::Declare(ClassInfo& type) {
    type.Element("Profile", &MainCameraPostProcess::ReadProfile);
    type.State(&MainCameraPostProcess::profileList);
    type.Requires<Camera>();
    type.Requires<PostProcessVolume>();
}

void MainCameraPostProcess::ReadProfile(const XmlNode& node) {
    Bloom bloom;
    std::string key;
    for (const auto& [name, value] : node.attributes) {
        if (name == "key") key = value;
        if (name == "threshold") ParseValue(value, bloom.threshold);
        if (name == "intensity") ParseValue(value, bloom.intensity);
    }
    // The first profile with a given key wins, as emplace leaves an existing entry alone.
    // Attributes that are absent keep the defaults of Bloom.
    profileList.emplace(key, bloom);
}

void MainCameraPostProcess::OnStart() { SetPostProcessProfile(Scenes::ActiveName()); }

void MainCameraPostProcess::SetPostProcessProfile(std::string_view sceneName) {
    // With no profiles at all, the camera and volume keep the state they have, rather than being
    // switched off.
    if (profileList.empty()) return;
    const auto entry = profileList.find(sceneName);
    const bool isListed = entry != profileList.end();
    auto& volume = *Object().Get<PostProcessVolume>();
    Object().Get<Camera>()->postProcessing = isListed;
    volume.SetEnabled(isListed);
    if (isListed) volume.profile.bloom = entry->second;
}

}  // namespace vosk
