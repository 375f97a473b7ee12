#pragma once

#include "engine/render/FramePlan.h"
#include "engine/render/gl/Objects.h"

namespace vosk::gl {

/// Copies a scene to its destination with a halo around the bright parts.
class BloomPass {
public:
    BloomPass();

    void Draw(const Target& scene, const Bloom& bloom, Destination destination);

private:
    Program _bright;
    Program _blur;
    Program _compose;
    std::unique_ptr<Target> _glow;
    std::unique_ptr<Target> _scratch;
};

}  // namespace vosk::gl
