#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// `Name` is the shown text of the enumeration member that is spelled `EnumType`.
struct EnumTypeName : BaseProperty {
    std::string EnumType;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, EnumType); }
};

struct EnumTypeNameTable : Table<EnumTypeName> {
    static const Row* GetPropertyFromEnumType(std::string_view enumType) { return FirstWith(&Row::EnumType, enumType); }
};

}  // namespace vosk
