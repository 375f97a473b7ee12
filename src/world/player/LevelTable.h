#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// `ID` is the character level.
struct LevelTableData : BaseProperty {
    int32_t Knight_MaxHp = 0;
    int32_t Knight_MaxMp = 0;
    int32_t Elf_MaxHp = 0;
    int32_t Elf_MaxMp = 0;
    int32_t Sorcerer_MaxHp = 0;
    int32_t Sorcerer_MaxMp = 0;
    /// The experience needed to leave this level.
    int64_t LevelUpExp = 0;
    int64_t RestoreExp = 0;
    /// The price of restoring lost experience, in gold and in rubies.
    int32_t ExpRestore_Purcell = 0;
    int32_t ExpRestore_Dia = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, Knight_MaxHp, Knight_MaxMp, Elf_MaxHp, Elf_MaxMp, Sorcerer_MaxHp, Sorcerer_MaxMp,
                     LevelUpExp, RestoreExp, ExpRestore_Purcell, ExpRestore_Dia);
    }
};

using LevelTable = Table<LevelTableData>;

}  // namespace vosk
