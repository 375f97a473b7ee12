/*
 * Joins the texts of the options that have one to show, in the order given.
 */
#include "items/data/OptionListText.h"

#include "items/data/StringManager.h"

namespace vosk {

std::string OptionListText(std::span<const OptionInfo> options) {
    std::string text;
    for (const OptionInfo& option : options) {
        const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        if (!StringManager::IsShown(row)) continue;
        // The break goes before each line except the first, so skipped options leave no blank
        // lines and none trails at the end.
        if (!text.empty()) text += '\n';
        text += StringManager::GetOptionDiscription(row, option);
    }
    return text;
}

}  // namespace vosk
