/*
 * Masks forbidden words and chooses which language of a received line to show. Both pickers prefer
 * the stored language to the device's and fall back to the original text when the chosen
 * translation is empty. They keep no state of their own.
 */
#include "social/chat/ChatText.h"

#include "social/chat/SlangTextTable.h"

namespace vosk::chat_text {
namespace {

bool IsChinese(LanguageCode language) {
    return language == LanguageCode::Chinese || language == LanguageCode::ChineseSimplified ||
           language == LanguageCode::ChineseTraditional;
}

const std::string& OrOriginal(const std::string& translation, const std::string& original) {
    return translation.empty() ? original : translation;
}

}  // namespace

std::string ReplaceSlang(std::string text) {
    for (const SlangTextData& row : SlangTextTable::TableList()) {
        if (row.Name.empty()) continue;
        // The search resumes after the two asterisks just written, so a word that itself holds
        // asterisks cannot match its own mask and loop forever. With "abc" forbidden, "abcabc"
        // becomes "**abc", then "****".
        for (size_t at = text.find(row.Name); at != text.npos; at = text.find(row.Name, at + 2)) {
            text.replace(at, row.Name.size(), "**");
        }
    }
    return text;
}

std::string Pick(LanguageCode stored, LanguageCode device, const std::string& original,
                 const ChatTranslations& translations) {
    const LanguageCode language = stored == kLanguageUnset ? device : stored;
    if (IsChinese(language)) return OrOriginal(translations.cn, original);
    switch (language) {
        case LanguageCode::Korean:
            return OrOriginal(translations.kr, original);
        case LanguageCode::Thai:
            return OrOriginal(translations.thai, original);
        case LanguageCode::Vietnamese:
            return OrOriginal(translations.vn, original);
        case LanguageCode::Indonesian:
            return OrOriginal(translations.ini, original);
        default:
            return OrOriginal(translations.eng, original);
    }
}

std::string PickAlliance(LanguageCode stored, LanguageCode device, const std::string& original, const std::string& kr,
                         const std::string& cn) {
    const LanguageCode language = stored == kLanguageUnset ? device : stored;
    // Readers of any language but Chinese get the Korean text, or the original if that is empty.
    return OrOriginal(IsChinese(language) ? cn : kr, original);
}

}  // namespace vosk::chat_text
