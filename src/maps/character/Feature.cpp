#include "engine/scene/Registry.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"

namespace vosk {

VOSK_FEATURE(maps_character) {
    registry.Add<CharacterStatInfoUI>();
    registry.Add<CharacterInfoUI>();
}

}  // namespace vosk
