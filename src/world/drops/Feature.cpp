#include "engine/scene/Registry.h"
#include "world/drops/DropItem.h"

namespace vosk {

VOSK_FEATURE(world_drops) {
    registry.Add<DropItem>();
    // After the late updates have moved the camera, before the interface is laid out.
    registry.AddStep(FramePhase::kLayout, DropItem::LayOutNames);
}

}  // namespace vosk
