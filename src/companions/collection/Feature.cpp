#include "companions/collection/MagicDollCollection.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(companions_collection) { registry.Add<MagicDollCollection>(); }

}  // namespace vosk
