/*
 * Holds the option types, the type-and-value pair that texts and comparisons are built from, and
 * the base of table rows that carry such pairs. A derived row registers its columns through
 * `DescribeOptions`, and reading a row then fills `OptionList` pair by pair. Readers walk that
 * list in order or ask `GetOptionInfo` for one type. The type decides how a value is read: as an
 * amount, a time, or the ID of a skill, a buff or a dungeon group.
 */
#pragma once

#include <array>
#include <vector>

#include "foundation/tables/BaseProperty.h"
#include "foundation/tables/NamedEnum.h"

namespace vosk {

/// `eOption_DrainMana` shares its value with the start marker of the global options.
VOSK_ENUM(OptionTypeEnum, eOption_None, eOption_ItemOptionStart = 1000, eOption_Str_Up, eOption_Dex_Up, eOption_Con_Up,
          eOption_Int_Up, eOption_Wiz_Up, eOption_AttackPoint_Small = 1011, eOption_AttackPoint_Big, eOption_Armor,
          eOption_Reduction, eOption_EnchantArmor, eOption_AttackDamage_Melee = 1021, eOption_AddDamage_Melee,
          eOption_AttackRate_Melee, eOption_CriticalRate_Melee, eOption_Weight, eOption_Dodge_Melee,
          eOption_AttackDamage_Range = 1031, eOption_AddDamage_Range, eOption_AttackRate_Range,
          eOption_CriticalRate_Range, eOption_Dodge_Range, eOption_MaxHp = 1041, eOption_HpRecoveryTick,
          eOption_HpPotionRecoveryAddRate, eOption_AttackDamage_Magic = 1051, eOption_DefaultAttackDamage_Magic,
          eOption_AddDamage_Magic, eOption_AttackRate_Magic, eOption_AttackRate_MagicSkill, eOption_CriticalRate_Magic,
          eOption_MpCostReduce, eOption_MaxMp = 1061, eOption_MpRecoveryTick, eOption_MpPotionRecoveryTick,
          eOption_MagicRegist, eOption_AttackSpeedRate = 1071, eOption_MoveSpeedRate, eOption_DamageRecoverySpeed,
          eOption_SkillAniSpeedRate, eOption_Regist_Fire = 1081, eOption_Regist_Water, eOption_Regist_Wind,
          eOption_Regist_Earth, eOption_UndeadAddDamage_Melee = 1091, eOption_UndeadAddDamage_Range,
          eOption_PvpAddDamage = 1101, eOption_PvpReduction, eOption_ExpUp = 1111, eOption_HpPotionRecoveryAddPoint,
          eOption_ActiveDamageReductionRate, eOption_GoldUp, eOption_KnightSkillDefence = 1121,
          eOption_AttackRate_KnightSkill, eOption_ArcherSkillDefence, eOption_AttackRate_ArcherSkill,
          eOption_RandomBox = 1131, eOption_ItemBox, eOption_Summon_MagicDoll, eOption_Buff = 1141, eOption_HpRecovery,
          eOption_MpRecovery, eOption_Teleport, eOption_ReturnTown, eOption_MagicActive_1, eOption_MagicActive_2,
          eOption_CurePoison, eOption_CharacterBlessTime, eOption_WeaponAttribute = 1151, eOption_LearnSkill = 1161,
          eOption_MagicDollRandomBoxCount, eOption_TransfromSet, eOption_ProtectEnchant, eOption_PveAddDamage,
          eOption_Restore_Event, eOption_SummonNPC_Group = 1171, eOption_TimeLimited, eOption_ExpPlus,
          eOption_Transform_Set, eOption_CriticalReductionRate = 1181, eOption_CriticalDamageAddRate,
          eOption_PveReduction, eOption_PvpAddDamage_Melee, eOption_PvpAddDamage_Range, eOption_PvpAddDamage_Magic,
          eOption_SkillDefence, eOption_HealRatePlus, eOption_LawfulRecovery, eOption_CharacterStealth = 1191,
          eOption_OpenCharacterSlot, eOption_TransformRandomBoxCount, eOption_ReturnGuildHouse,
          eOption_DungeonTimeGroupID, eOption_DungeonTimePlus, eOption_PoisonDamageReduction, eOption_Detect,
          eOption_DetectRange, eOption_ItemOptionEnd, eOption_GlobalOptionStart = 2000, eOption_AttackRange,
          eOption_ActiveRate, eOption_MultiShoot, eOption_Transform, eOption_ReductionRate, eOption_HpPotionLock,
          eOption_MaxHpRate, eOption_MaxMpRate, eOption_RemoveBuff, eOption_DrainMana = 2000, eOption_Heal = 2011,
          eOption_AttackDamageRange, eOption_TeleportLock, eOption_HpRecoveryRate, eOption_HealRateDecrease,
          eOption_FormulaType, eOption_MagicDamage_Rate, eOption_HpRecoverySecAbsolute, eOption_HpRecoverySecMaxHpRate,
          eOption_HpRecoverySecMaxMpRate, eOption_IntervalRecovery_MaxHpRate, eOption_IntervalRecovery_MaxMpRate,
          eOption_IntervalRecovery_Seconds, eOption_HpHeal, eOption_PoisonDamage, eOptipon_Increase_Get_DropMoxpoint,
          eOption_DailyTokenCountIncrease, eOption_GlobalOptionEnd, eOption_Max);

/// One stat option of an item, a skill, a buff or a collection.
struct OptionInfo {
    // The numbers matter as much as the names, because an item's own options are kept as plain
    // numbers and cast to this enum. A name without a number counts on from the one before it, so
    // `eOption_Armor` is 1013, and a name put in the middle of a run shifts those after it.
    OptionTypeEnum OptionType = eOption_None;
    // The raw value as the table or the item record has it. It is divided only when a text is
    // made, so two raw values of one type can be subtracted directly.
    int32_t OptionValue = 0;
    /// 0 in table rows; a window that compares options fills its own copies.
    int32_t OptionDivision = 0;

    // Compares all three fields. A copy whose `OptionDivision` has been filled in is therefore not
    // equal to the table's option with the same type and value.
    bool operator==(const OptionInfo&) const = default;
};

/// A row with options in attribute pairs. A pair counts only when `Option_N` stands before `Option_N_Value`.
struct OptionRow : BaseProperty {
    // Keeps the order of the columns but not their numbers: if `Option_1` is none and `Option_2`
    // is set, the second pair stands at index 0. A type may occur more than once, and
    // `GetOptionInfo` then sees just the first. Its result points into this vector, so adding
    // options can leave that pointer dangling.
    std::vector<OptionInfo> OptionList;

    /// The first option of that type, or null.
    const OptionInfo* GetOptionInfo(OptionTypeEnum type) const;

protected:
    // Registers `pairs` type columns with their value columns, numbered from 1: with 3, the last
    // ones are `Option_3` and `Option_3_Value`.
    void DescribeOptions(Columns& columns, size_t pairs);
};

}  // namespace vosk
