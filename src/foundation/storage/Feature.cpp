/*
 * Registers the component that remembers the login with the scene registry.
 */
#include "engine/scene/Registry.h"
#include "foundation/storage/GameSaveDataManager.h"

namespace vosk {

VOSK_FEATURE(foundation_storage) { registry.Add<GameSaveDataManager>(); }

}  // namespace vosk
