#include "companions/collection/CharacterTransformCollection.h"
#include "companions/collection/MagicDollCollection.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(companions_collection) {
    registry.Add<CharacterTransformCollection>();
    registry.Add<MagicDollCollection>();
}

}  // namespace vosk
