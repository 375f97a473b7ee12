#include "engine/scene/Registry.h"
#include "upgrades/grace/GracePhaseUI.h"
#include "upgrades/grace/GraceUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_grace) {
    registry.Add<GracePhaseUI>();
    registry.Add<GraceUI>();
}

}  // namespace vosk
