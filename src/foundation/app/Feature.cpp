/*
 * Registers `Main`, `PlatformHelper` and `DontDestroy` with the registry under the feature
 * `foundation_app`.
 */
#include "engine/scene/Registry.h"
#include "foundation/app/DontDestroy.h"
#include "foundation/app/Main.h"
#include "foundation/app/PlatformHelper.h"

namespace vosk {

VOSK_FEATURE(foundation_app) { registry.Add<Main, PlatformHelper, DontDestroy>(); }

}  // namespace vosk
