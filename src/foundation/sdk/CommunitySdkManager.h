#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The place to attach a community forum. This client has none.
class CommunitySdkManager : public Component {
    VOSK_COMPONENT(CommunitySdkManager, Component)

public:
    static inline Ref<CommunitySdkManager> Instance;

    void OnCreate() override { Object().KeepAcrossScenes(); }

    /// Called once the world has loaded, and by the account tab's community button.
    void Excute() {}
};

inline void CommunitySdkManager::Declare(ClassInfo&) {}

}  // namespace vosk
