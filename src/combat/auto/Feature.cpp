/*
 * Registers AutoManager as a component, so that scenes can use it.
 */
#include "combat/auto/AutoManager.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_auto) { registry.Add<AutoManager>(); }

}  // namespace vosk
