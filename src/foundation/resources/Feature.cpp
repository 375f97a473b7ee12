#include "engine/scene/Registry.h"
#include "foundation/resources/ResourceManager.h"

namespace vosk {

VOSK_FEATURE(foundation_resources) { registry.Add<ResourceManager>(); }

}  // namespace vosk
