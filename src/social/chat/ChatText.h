#pragma once

#include <string>
#include <string_view>

#include "foundation/tables/Language.h"

namespace vosk {

/// A received line's text in the other languages.
struct ChatTranslations {
    std::string kr, cn, eng, thai, vn, ini;
};

namespace chat_text {

/// Replaces every occurrence of each forbidden word by "**", in the order of the word table.
std::string ReplaceSlang(std::string text);

/// The text in the reader's language: by the stored language, or by the device's when none is stored. A missing
/// translation shows the original.
std::string Pick(LanguageCode stored, LanguageCode device, const std::string& original,
                 const ChatTranslations& translations);

/// An alliance line carries Korean and Chinese only.
std::string PickAlliance(LanguageCode stored, LanguageCode device, const std::string& original, const std::string& kr,
                         const std::string& cn);

}  // namespace chat_text
}  // namespace vosk
