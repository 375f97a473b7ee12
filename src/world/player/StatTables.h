/*
 * Declares one row type for each of five base stats, and a table type for each row type, so that
 * bonuses are looked up by the stat's value. The fields start at 0, so a default-built row gives
 * no bonus. Each Describe lists the columns of its row by hand, so a field that is added, renamed
 * or removed has to be changed there as well.
 */
#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

// What a value of each base stat gives; a row's `ID` is that value.

struct StatStrTableData : BaseProperty {
    int32_t AttackDamage_Melee = 0;
    int32_t AttackRate_Melee = 0;
    int32_t CriticalRate_Melee = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, AttackDamage_Melee, AttackRate_Melee, CriticalRate_Melee); }
};

// Has the same three attack figures for ranged attacks as StatStrTableData has for melee, plus two
// for defence. `ArmorClass` is also a column of StatConTableData, so that figure has two sources.
struct StatDexTableData : BaseProperty {
    int32_t AttackDamage_Range = 0;
    int32_t AttackRate_Range = 0;
    int32_t CriticalRate_Range = 0;
    int32_t ArmorClass = 0;
    int32_t Dodge_Range = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, AttackDamage_Range, AttackRate_Range, CriticalRate_Range, ArmorClass, Dodge_Range);
    }
};

struct StatConTableData : BaseProperty {
    int32_t BonusHp = 0;
    int32_t HpRecoveryTick = 0;
    int32_t ArmorClass = 0;
    int32_t WeightPoint = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, BonusHp, HpRecoveryTick, ArmorClass, WeightPoint); }
};

struct StatIntTableData : BaseProperty {
    int32_t AttackDamage_Magic = 0;
    int32_t AttackRate_Magic = 0;
    int32_t CriticalRate_Magic = 0;
    int32_t HealRatePlus = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, AttackDamage_Magic, AttackRate_Magic, CriticalRate_Magic, HealRatePlus);
    }
};

struct StatWizTableData : BaseProperty {
    int32_t BonusMp = 0;
    int32_t MpRecoveryTick = 0;
    int32_t MagicRegist = 0;
    int32_t MpCostReduce = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, BonusMp, MpRecoveryTick, MagicRegist, MpCostReduce); }
};

using StatStrTable = Table<StatStrTableData>;
using StatDexTable = Table<StatDexTableData>;
using StatConTable = Table<StatConTableData>;
using StatIntTable = Table<StatIntTableData>;
using StatWizTable = Table<StatWizTableData>;

}  // namespace vosk
