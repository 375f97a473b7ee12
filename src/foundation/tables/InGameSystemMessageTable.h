#pragma once

#include "engine/text/Format.h"
#include "foundation/tables/Table.h"

namespace vosk {

struct InGameSystemMessageData : BaseProperty {
    std::string text;
    std::string koreanText;
    std::string chineseText;
    std::string englishText;
    std::string thaiText;
    std::string indonesianText;
    std::string vietnameseText;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, text);
        columns.Add("Korean", koreanText);
        columns.Add("Chinese", chineseText);
        columns.Add("English", englishText);
        columns.Add("Thai", thaiText);
        columns.Add("Indonesia", indonesianText);
        columns.Add("Vietnamese", vietnameseText);
    }
};

/// The texts that are needed before the download has finished. They ship in the package, in every language.
struct InGameSystemMessageTable : Table<InGameSystemMessageData> {
    /// Follows the stored language at once. A missing key is logged as an error and gives the empty text.
    static const std::string& GetPropertyFromLanguage(std::string_view key);

    /// The text with its "{0}" placeholders filled.
    template <class... Args>
    static std::string GetPropertyFromLanguage(std::string_view key, const Args&... args) {
        return Format(GetPropertyFromLanguage(key), args...);
    }
};

}  // namespace vosk
