#include "engine/scene/Registry.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/pvp/PVPRankingFameUI.h"

namespace vosk {

VOSK_FEATURE(social_pvp) {
    registry.Add<PVPRankingFameUI>();
    registry.Add<PVPContentsUI>();
}

}  // namespace vosk
