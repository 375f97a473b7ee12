#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// `ID` is the guild level.
struct GuildData : BaseProperty {
    int32_t LevelUpExp = 0;
    int32_t BuffTableID = 0;
    int32_t MemberNumber = 0;
    int32_t SubMasterNumber = 0;
    /// What the level opens, separated by commas.
    std::string OpenContents;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, LevelUpExp, MemberNumber, SubMasterNumber, OpenContents);
        columns.Add("BuffID", BuffTableID);
    }
};

using GuildTable = Table<GuildData>;

}  // namespace vosk
