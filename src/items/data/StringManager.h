#pragma once

#include <string>

#include "items/data/OptionDiscriptionTable.h"

namespace vosk {

/// The texts of options and grades. Each is empty when there is nothing to show; a row may be null.
class StringManager {
public:
    /// The whole line, such as "Attack speed +2.5%".
    static std::string GetOptionDiscription(const OptionDiscription* row, const OptionInfo& option);
    static std::string GetOptionDiscription(OptionTypeEnum type, int32_t value);
    /// The value alone, for two columns.
    static std::string GetOptionValue(const OptionDiscription* row, const OptionInfo& option);
    /// How often a magic-active option triggers its skill.
    static std::string GetOptionMagicActiveValue(const OptionDiscription* row, const OptionInfo& option);
    static std::string GetItemGradeName(int grade);

    /// False without a row, and for one whose description is "pass".
    static bool IsShown(const OptionDiscription* row);
    /// The number that the texts show for a raw value.
    static float ScaledValue(const OptionDiscription& row, int64_t value);
    static bool IsMagicActive(OptionTypeEnum type) {
        return type == eOption_MagicActive_1 || type == eOption_MagicActive_2;
    }
};

}  // namespace vosk
