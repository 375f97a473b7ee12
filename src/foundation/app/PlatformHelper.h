#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// What the game needs of the device and of the build.
class PlatformHelper : public Component {
    VOSK_COMPONENT(PlatformHelper, Component)

public:
    static inline Ref<PlatformHelper> Instance;

    void OnCreate() override;
    void LogOut();
    void RestartAppForAOS();
    void OpenGoogleUrl(const std::string& address);
};

}  // namespace vosk
