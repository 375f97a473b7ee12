#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// The help page that a guide button opens.
struct GuideAddressTableData : BaseProperty {
    std::string Address;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, Address); }
};

struct GuideAddressTable : Table<GuideAddressTableData> {
    static const Row* GetData(std::string_view name) { return GetProperty(name); }
};

}  // namespace vosk
