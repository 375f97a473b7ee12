#pragma once

#include "engine/render/gl/Objects.h"

namespace vosk::gl {

/// Leaves a trail of the earlier frames: each picture is mixed with the one shown before it.
class MotionBlurPass {
public:
    MotionBlurPass();

    /// The scene mixed with the previous result by `amount` (0 keeps the scene alone); it stays for the next frame.
    const Target& Draw(const Target& scene, glm::ivec2 size, float amount);

private:
    Program _mix;
    std::unique_ptr<Target> _results[2];
    int _last = 0;
    bool _hasLast = false;
};

}  // namespace vosk::gl
