/*
 * Registers the blur amount as the camera component's one declared field.
 */
#include "engine/render/MotionBlur.h"

namespace vosk {

void CameraMotionBlur::Declare(ClassInfo& type) { VOSK_FIELDS(blurAmount); }

}  // namespace vosk
