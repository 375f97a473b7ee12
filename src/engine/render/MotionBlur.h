#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// On a camera: each of its pictures keeps `blurAmount` of the one before, so that movement leaves a trail.
/// All cameras share the amount of the one that was created last.
class CameraMotionBlur : public Component {
    VOSK_COMPONENT(CameraMotionBlur, Component)

public:
    static inline Ref<CameraMotionBlur> Instance;

    /// From 0, no blur, towards 1; drawing keeps it below 0.95.
    float blurAmount = 0.8f;
};

}  // namespace vosk
