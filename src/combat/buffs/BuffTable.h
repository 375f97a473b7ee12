/*
 * Defines the buff table: the kinds of buffs, the columns of a row and the lookups by id and by
 * type. A row adds its own columns to the option data it inherits, and the table struct puts two
 * finders on top of the generic table. Buff icons keep plain pointers to these rows, so the rows
 * have to stay in place for as long as icons exist.
 */
#pragma once

#include "foundation/tables/Table.h"
#include "items/data/OptionInfo.h"

namespace vosk {

// The kind of a buff, as opposed to its id. Rows with different ids may share one, so a search by
// type settles for the first match. `BuffListUI` looks for `kBuffType_MagicDoll` and
// `kBuffType_Transform` in this way.
VOSK_ENUM(BuffTypeEnum, kBuffType_None, kBuffType_Shield, kBuffType_Acceleration1, kBuffType_Acceleration2,
          kBuffType_Acceleration3, kBuffType_StatUp, kBuffType_WeightUp, kBuffType_BlessedArmor, kBuffType_Stun,
          kBuffType_StoneSkin, kBuffType_Clairvoyance, kBuffType_EvadeAttack, kBuffType_CounterOffensive,
          kBuffType_Slow, kBuffType_VitalAttack, kBuffType_GuildBuff, kBuffType_MagicDoll, kBuffType_Transform,
          kBuffType_RankBuff, kBuffType_GemBonus, kBuffType_LilithBless, kBuffType_Acceleration, kBuffType_WordLock,
          kBuffType_DivineShield, kBuffType_Hunter, kBuffType_HonorRankBuff, kBuffType_LawfulBuff, kBuffType_Defender,
          kBuffType_ProtectionAttack, kBuffType_SwordImage, kBuffType_Persistent, kBuffType_FalconInsight,
          kBuffType_InsightVision, kBuffType_QuickLoad, kBuffType_Camouflage, kBuffType_HighShield, kBuffType_Vigor,
          kBuffType_Awake, kBuffType_Poison, kBuffType_GuildBuffAll, kBuffType_GuildBuffIndi, kBuffType_KillingAura,
          kBuffType_Predator, kBuffType_Grease, kBuffType_BanPosition, kBuffType_UltiamteProtection,
          kBuffType_MortalBlow, kBuffType_HeartTracker, kBuffType_PVPReinforced, kBuffType_PVEReinforced,
          kBuffType_CashExp, kBuffType_Exp, kBuffType_Memroize, kBuffType_MpRecoveryTickPotion, kBuffType_Hyperion,
          kBuffType_DefenceArmor, kBuffType_IntervalRecovery_MaxHpRate, kBuffType_IntervalRecovery_MaxMpRate,
          kBuffType_Siege, kBuffType_Grace_1, kBuffType_Grace_2, kBuffType_Grace_3, kBuffType_Grace_4,
          kBuffType_Grace_5, kBuffType_Grace_6);

struct BuffTableData : OptionRow {
    // The sprite name that `BuffIconUI` puts on the icon.
    std::string BuffIcon;
    /// Played once, when the buff is added.
    std::string BuffEffect;
    BuffTypeEnum BuffType{};
    /// In seconds; -1 has no end.
    int32_t DurationTime = 0;
    /// Automatic use looks for an active buff of the same type, not of the same id.
    bool TypeCheck = false;
    std::string LoopEffect;

    // Lists the columns by field name, after those of the options; a new field has to be named
    // here as well to become a column.
    void Describe(Columns& columns) {
        DescribeOptions(columns, 20);
        VOSK_COLUMNS(columns, BuffIcon, BuffEffect, BuffType, DurationTime, TypeCheck, LoopEffect);
    }
};

struct BuffTable : Table<BuffTableData> {
    // Gives the first row of that type, so other rows that share it are reachable by id alone.
    static const Row* GetDataFromBuffType(BuffTypeEnum type) { return FirstWith(&Row::BuffType, type); }
    static const Row* GetDataFromID(int32_t id) { return GetProperty(id); }
};

}  // namespace vosk
