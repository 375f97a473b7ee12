#include "engine/scene/Registry.h"
#include "upgrades/grace/GraceUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_grace) { registry.Add<GraceUI>(); }

}  // namespace vosk
