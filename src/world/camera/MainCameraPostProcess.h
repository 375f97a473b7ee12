#pragma once

#include <map>

#include "engine/render/Environment.h"
#include "engine/scene/Component.h"

namespace vosk {

/// On a camera: chooses its bloom by scene, from children like `<Profile key="Map_Town" threshold="0.9"/>`.
class MainCameraPostProcess : public Component {
    VOSK_COMPONENT(MainCameraPostProcess, Component)

public:
    void OnStart() override;

    /// A scene without a profile has no post-processing. Whether there is bloom at all stays the player's choice.
    void SetPostProcessProfile(std::string_view sceneName);

private:
    void ReadProfile(const XmlNode& node);

    std::map<std::string, Bloom, std::less<>> profileList;
};

}  // namespace vosk
