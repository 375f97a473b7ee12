/*
 * Adds the configuration loader to the component registry.
 */
#include "engine/scene/Registry.h"
#include "foundation/config/LoadCDNConfigJSON.h"

namespace vosk {

VOSK_FEATURE(foundation_config) { registry.Add<LoadCDNConfigJSON>(); }

}  // namespace vosk
