/*
 * Reads the game's language from the settings or else from the device, and folds both Chinese
 * scripts into one code.
 */
#include "foundation/tables/Language.h"

#include "platform/Settings.h"

namespace vosk {

LanguageCode StoredLanguage() {
    return static_cast<LanguageCode>(Settings::GetInt(kLanguageSetting, static_cast<int>(kLanguageUnset)));
}

LanguageCode ChosenLanguage() {
    // Any stored number but the unset marker wins over the device.
    return WithoutScript(StoredLanguage() == kLanguageUnset ? Device::Language() : StoredLanguage());
}

LanguageCode WithoutScript(LanguageCode language) {
    const bool chinese = language == LanguageCode::ChineseSimplified || language == LanguageCode::ChineseTraditional;
    return chinese ? LanguageCode::Chinese : language;
}

}  // namespace vosk
