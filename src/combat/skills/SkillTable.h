#pragma once

#include "foundation/tables/Table.h"
#include "items/data/OptionInfo.h"

namespace vosk {

VOSK_ENUM(SkillTypeEnum, kSkillType_None, kSkillType_Attack, kSkillType_ProjectileAttack, kSkillType_Buff,
          kSkillType_DeBuff, kSkillType_Active, kSkillType_HpHeal, kSkillType_MpHeal, kSkillType_CounterAttack,
          kSkillType_RemoveBuff, kSkillType_Hit);

/// A member's name is also the message key of its caption.
VOSK_ENUM(SkillTargetEnum, kSkillTarget_None, kSkillTarget_Caster, kSkillTarget_Target, kSkillTarget_PC,
          kSkillTarget_NPC, kSkillTarget_PC_Caster, kSkillTarget_Guild_Caster, kSkillTarget_Party,
          kSkillTarget_GuildBoss, kSkillTarget_Caster_Party);

VOSK_ENUM(SkillClassTypeEnum, kSkillClassType_None, kSkillClassType_Knight, kSkillClassType_Archer,
          kSkillClassType_Magic);

struct SkillTableData : OptionRow {
    std::string SkillAni;
    std::string Icon;
    std::string UseEffect;
    std::string ProjectileEffect;
    std::string DamagedEffect;
    /// Within the group, from 1.
    int32_t Step = 0;
    /// The promotion target and the skill that this one builds on; -1 for none.
    int32_t NextSkillID = 0;
    int32_t BaseSkillID = 0;
    int32_t GroupID = 0;
    /// Class ids. 0 is every class, -1 marks a placeholder step and 999 a step beyond the last.
    std::vector<int32_t> UseableClass;
    SkillTypeEnum SkillType{};
    SkillTargetEnum SkillTarget{};
    SkillClassTypeEnum SkillClassType{};
    int32_t Level = 0;
    int32_t CostMp = 0;
    int32_t CostHp = 0;
    int32_t CostItemID_1 = 0;
    int32_t CostItemCount_1 = 0;
    int32_t CostItemID_2 = 0;
    int32_t CostItemCount_2 = 0;
    /// In seconds.
    int32_t DurationTimeMin = 0;
    int32_t DurationTimeMax = 0;
    /// In milliseconds: the global cool-down that a use sets, and the skill's own, which counts only when longer.
    int32_t UseDelay = 0;
    int32_t UseDelay_Indi = 0;
    int32_t SkillDelay = 0;
    /// In milliseconds, before the attack-speed bonus.
    int32_t SkillAniTime = 0;
    bool IsAutoable = false;
    bool IsAlarm = false;
    std::string Tip;
    int32_t Grade = 0;

    bool IsNeedCostItem() const { return CostItemID_1 != 0 || CostItemID_2 != 0; }

    /// The range in cells.
    float GetAttackRage() const {
        const OptionInfo* range = GetOptionInfo(eOption_AttackRange);
        return range ? static_cast<float>(range->OptionValue) : 0;
    }

    void Describe(Columns& columns) {
        columns.Add("UseCharacter", UseableClass);
        DescribeOptions(columns, 10);
        VOSK_COLUMNS(columns, SkillAni, Icon, UseEffect, ProjectileEffect, DamagedEffect, Step, NextSkillID,
                     BaseSkillID, GroupID, SkillType, SkillTarget, SkillClassType, Level, CostMp, CostHp, CostItemID_1,
                     CostItemCount_1, CostItemID_2, CostItemCount_2, DurationTimeMin, DurationTimeMax, UseDelay,
                     UseDelay_Indi, SkillDelay, SkillAniTime, IsAutoable, IsAlarm, Tip, Grade);
    }
};

struct SkillTable : Table<SkillTableData> {
    /// A group of one step cannot be promoted.
    static bool CheckCantRankUpSkillByGrpID(int32_t groupID) { return AllWith(&Row::GroupID, groupID).size() == 1; }
};

}  // namespace vosk
