#pragma once

#include "platform/Device.h"

namespace vosk {

using LanguageCode = SystemLanguage;

/// The stored setting that holds the game's language, as the number of a `LanguageCode`.
inline constexpr const char* kLanguageSetting = "HWK_Lang";
inline constexpr LanguageCode kLanguageUnset = static_cast<LanguageCode>(-1);

LanguageCode StoredLanguage();

/// Both scripts of Chinese become `Chinese`; every other language stays as it is.
LanguageCode WithoutScript(LanguageCode language);
/// The stored language or else the device's, without its script.
LanguageCode ChosenLanguage();
inline bool IsChineseChosen() { return ChosenLanguage() == LanguageCode::Chinese; }

}  // namespace vosk
