/*
 * Registers the character window, its stat tab, the stat slots and the detail panel with the scene
 * registry.
 */
#include "engine/scene/Registry.h"
#include "maps/character/CharacterDetailInfoUI.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"

namespace vosk {

VOSK_FEATURE(maps_character) {
    registry.Add<CharacterInfoUI, CharacterStatInfoUI, StatSlotUI, CharacterDetailInfoUI, StatDetailInfoSlotUI>();
}

}  // namespace vosk
