/*
 * Looks for a slang word inside a text by comparing both in upper case.
 */
#include "social/chat/SlangTextTable.h"

#include "engine/text/Utf.h"

namespace vosk {

bool CheckSlangText(std::string_view text, std::string& slangText) {
    const std::string upper = ToUpper(text);
    const SlangTextData* found =
        Table<SlangTextData>::First([&](const SlangTextData& row) { return Contains(upper, ToUpper(row.Name)); });
    // The caller gets the word as the table spells it, not as the text does.
    if (found) slangText = found->Name;
    return found != nullptr;
}

}  // namespace vosk
