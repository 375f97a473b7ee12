/*
 * Walks the parallel option lists of an item record and passes on each option that may be shown,
 * with its value already formatted.
 */
#include "upgrades/shared/EnchantPreview.h"

#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "wire/ItemInfo.h"

namespace vosk {

void ForEachKeptOption(const ItemInfo& record,
                       const std::function<void(std::string_view name, std::string_view value)>& each) {
    // The shorter list ends the walk: 4 types with 3 values give 3 rounds at most.
    for (size_t k = 0; k < record._option.size() && k < record._option_Value.size(); ++k) {
        if (record._option[k] == 0) continue;
        const OptionInfo option{static_cast<OptionTypeEnum>(record._option[k]), record._option_Value[k]};
        const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        if (!StringManager::IsShown(row)) continue;
        each(row->Name, StringManager::GetOptionValue(row, option));
    }
}

}  // namespace vosk
