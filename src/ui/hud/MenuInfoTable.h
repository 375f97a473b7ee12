#pragma once

#include <optional>

#include "foundation/tables/Table.h"

namespace vosk {

/// `Name` is the caption of a menu button.
struct MenuInfoTableData : BaseProperty {
    std::string MenuNote;
    std::string IconResource;
    std::string Level_Minimum;
    std::string SoundResource;

    void Describe(Columns& columns) {
        columns.Add("Note", MenuNote);
        columns.Add("IconRes", IconResource);
        columns.Add("Level_Min", Level_Minimum);
        columns.Add("SoundRes", SoundResource);
    }
};

struct MenuInfoTable : Table<MenuInfoTableData> {
    /// A missing row is logged as an error and gives the empty text.
    static std::string GetSoundRes(std::optional<int32_t> id);
    static std::string GetSoundRes(std::string_view name);
};

}  // namespace vosk
