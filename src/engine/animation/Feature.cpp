/*
 * Registers the animation component and has the animation phase advance all animations.
 */
#include "engine/animation/Animation.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(engine_animation) {
    registry.Add<Animation>();
    registry.AddStep(FramePhase::kAnimation, Animation::AdvanceAll);
}

}  // namespace vosk
