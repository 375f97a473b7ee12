/*
 * Builds the text of a buff option by option, in the order of its list.
 */
#include "guild/buffs/GuildBuffLines.h"

#include "combat/buffs/BuffTable.h"
#include "items/data/StringManager.h"

namespace vosk {

std::string GuildBuffLines(const BuffTableData& buff, std::string_view linePrefix) {
    std::string text;
    for (const OptionInfo& option : buff.OptionList) {
        const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        if (!StringManager::IsShown(row)) continue;
        const std::string line = StringManager::GetOptionDiscription(row, option);
        if (line.empty()) continue;
        // The break goes before a line, not after it, so skipped options leave no blank lines and
        // the text has no trailing break.
        if (!text.empty()) text += '\n';
        text.append(linePrefix).append(line);
    }
    return text;
}

}  // namespace vosk
