/*
 * Reads a switch or volume from the settings at each call.
 */
#include "foundation/sound/SoundSettings.h"

#include "platform/Settings.h"

namespace vosk {

bool SoundSetting::IsOn() const { return Settings::GetInt(switchKey) == 0; }

float SoundSetting::Volume() const {
    const float stored = Settings::GetFloat(volumeKey, 1);
    // NaN fails the comparison and gives 0; 1.5 gives 1.
    return stored > 0 ? std::min(stored, 1.0f) : 0;
}

}  // namespace vosk
