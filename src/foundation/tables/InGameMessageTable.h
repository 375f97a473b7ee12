#pragma once

#include "engine/text/Format.h"
#include "foundation/tables/Table.h"

namespace vosk {

struct GameMessage : BaseProperty {
    std::string text;
    std::string koreanText;
    std::string englishText;
    std::string chineseText;
    std::string japaneseText;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, text);
        columns.Add("Korean", koreanText);
        columns.Add("English", englishText);
        columns.Add("Chinese", chineseText);
        columns.Add("Japanese", japaneseText);
    }
};

/// The interface texts, in the language that the tables were loaded in.
struct InGameMessageTable : Table<GameMessage> {
    /// A missing key is logged as an error and gives the empty text.
    static const std::string& GetText(std::string_view key);

    /// The text with its "{0}" placeholders filled.
    template <class... Args>
    static std::string GetText(std::string_view key, const Args&... args) {
        return Format(GetText(key), args...);
    }
};

/// Logs that a table has no text under `key`, and gives the empty text.
const std::string& MissingMessage(std::string_view key);

}  // namespace vosk
