/*
 * Registers the interaction bar and needs no further set-up.
 */
#include "engine/scene/Registry.h"
#include "social/interaction/InteractionBarUI.h"

namespace vosk {

VOSK_FEATURE(social_interaction) { registry.Add<InteractionBarUI>(); }

}  // namespace vosk
