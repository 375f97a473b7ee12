#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

struct GlobalTableData : BaseProperty {
    int32_t Note = 0;
    std::string StringNote;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, Note, StringNote); }
};

/// The game's named parameters. One that has no row reads as 0 or the empty text, and is reported once.
struct GlobalTable : Table<GlobalTableData> {
    static int32_t Note(std::string_view name);
    static const std::string& StringNote(std::string_view name);

    /// The first row.
    static const GlobalTableData* GetData();
};

}  // namespace vosk
