#pragma once

#include "foundation/tables/Table.h"
#include "items/data/OptionInfo.h"

namespace vosk {

/// How the options of one type are shown.
struct OptionDiscription : BaseProperty {
    OptionTypeEnum OptionType{};
    /// The divisor of the raw value.
    int32_t OptionDivision = 0;
    /// "{0}" takes the value and "{1}" an activation rate. "pass", in any letter case, hides the option.
    std::string Discription;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, OptionType, OptionDivision, Discription); }
};

struct OptionDiscriptionTable : Table<OptionDiscription> {
    static const Row* GetPropertyFromOptionType(OptionTypeEnum type) { return FirstWith(&Row::OptionType, type); }

    /// Always safe to divide by: 1 for a type that has no row, or whose row says 0.
    static int32_t GetDivisionRateFromOptionType(OptionTypeEnum type) {
        const Row* row = GetPropertyFromOptionType(type);
        return row && row->OptionDivision != 0 ? row->OptionDivision : 1;
    }
};

}  // namespace vosk
