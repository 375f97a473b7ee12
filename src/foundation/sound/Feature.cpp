/*
 * Registers ClickSound and gives Skin a player that passes sound names on to
 * SoundManager::PlayClickSound.
 */
#include "engine/scene/Registry.h"
#include "foundation/sound/ClickSound.h"
#include "foundation/sound/SoundManager.h"
#include "widgets/Skin.h"

namespace vosk {

VOSK_FEATURE(foundation_sound) {
    registry.Add<ClickSound>();
    registry.AddSetUp(
        [] { Skin::SetSoundPlayer([](const std::string& name) { SoundManager::Instance->PlayClickSound(name); }); });
}

}  // namespace vosk
