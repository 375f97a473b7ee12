#pragma once

#include <string_view>

namespace vosk {

/// The stored switch and volume of one kind of sound. The settings tab saves each change at once, so these are always
/// what it shows.
struct SoundSetting {
    std::string_view switchKey;
    std::string_view volumeKey;

    /// Switches are stored as the index of their toggle, so 0 is on.
    bool IsOn() const;
    /// From 0 to 1.
    float Volume() const;
};

inline constexpr SoundSetting kMasterSound{"GameSettingUI_General"};
inline constexpr SoundSetting kMusicSound{"GameSettingUI_BGM", "GameSettingUI_BGMVolume"};
inline constexpr SoundSetting kEffectSound{"GameSettingUI_SFX", "GameSettingUI_SFXVolume"};
inline constexpr SoundSetting kVoiceSound{"GameSettingUI_Dial", "GameSettingUI_DialVolume"};
inline constexpr SoundSetting kNotificationSound{"GameSettingUI_Noti", "GameSettingUI_NotiVolume"};

}  // namespace vosk
