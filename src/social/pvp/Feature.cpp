#include "engine/scene/Registry.h"
#include "social/pvp/PVPContentsUI.h"

namespace vosk {

VOSK_FEATURE(social_pvp) { registry.Add<PVPContentsUI>(); }

}  // namespace vosk
