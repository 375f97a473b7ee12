/*
 * Registers the components that fade walls and choose a scene's bloom.
 */
#include "engine/scene/Registry.h"
#include "world/camera/MainCameraPostProcess.h"
#include "world/camera/RayCheckObject.h"

namespace vosk {

VOSK_FEATURE(world_camera) { registry.Add<RayCheckObject, MainCameraPostProcess>(); }

}  // namespace vosk
