#include "engine/scene/Registry.h"
#include "social/ranking/RankingUI.h"

namespace vosk {

VOSK_FEATURE(social_ranking) { registry.Add<RankingUI>(); }

}  // namespace vosk
