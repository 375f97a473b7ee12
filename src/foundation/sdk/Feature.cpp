/*
 * Registers the attribution, community and platform SDK managers and the local terms view as
 * components under the foundation_sdk feature.
 */
#include "engine/scene/Registry.h"
#include "foundation/sdk/AttributionManager.h"
#include "foundation/sdk/CommunitySdkManager.h"
#include "foundation/sdk/LocalTermsView.h"
#include "foundation/sdk/PlatformSdkManager.h"

namespace vosk {

VOSK_FEATURE(foundation_sdk) {
    registry.Add<AttributionManager, CommunitySdkManager, PlatformSdkManager, LocalTermsView>();
}

}  // namespace vosk
