#include "engine/scene/Registry.h"
#include "foundation/sdk/AttributionManager.h"
#include "foundation/sdk/CommunitySdkManager.h"

namespace vosk {

VOSK_FEATURE(foundation_sdk) { registry.Add<AttributionManager, CommunitySdkManager>(); }

}  // namespace vosk
