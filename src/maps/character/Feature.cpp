#include "engine/scene/Registry.h"
#include "maps/character/CharacterInfoUI.h"

namespace vosk {

VOSK_FEATURE(maps_character) { registry.Add<CharacterInfoUI>(); }

}  // namespace vosk
