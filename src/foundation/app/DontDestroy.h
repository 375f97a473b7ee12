#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// Keeps its object across scene loads.
class DontDestroy : public Component {
    VOSK_COMPONENT(DontDestroy, Component)

public:
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

inline void DontDestroy::Declare(ClassInfo&) {}

}  // namespace vosk
