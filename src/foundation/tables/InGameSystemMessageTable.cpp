/*
 * Picks one of a row's language texts by the stored setting at each call, so a language change
 * needs no reload.
 */
#include "foundation/tables/InGameSystemMessageTable.h"

#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/Language.h"

namespace vosk {

const std::string& InGameSystemMessageTable::GetPropertyFromLanguage(std::string_view key) {
    const Row* row = GetProperty(key);
    if (!row) return MissingMessage(key);
    switch (WithoutScript(StoredLanguage())) {
        case LanguageCode::Chinese:
            return row->chineseText;
        case LanguageCode::English:
            return row->englishText;
        case LanguageCode::Indonesian:
            return row->indonesianText;
        case LanguageCode::Thai:
            return row->thaiText;
        case LanguageCode::Vietnamese:
            return row->vietnameseText;
        // A language without its own case gets Korean, and so does an unset one, as the device's
        // language is not consulted.
        default:
            return row->koreanText;
    }
}

}  // namespace vosk
