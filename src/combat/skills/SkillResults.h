/*
 * Declares the outcomes of using a skill and of enchanting one, with success first in both lists.
 * Renaming an entry also changes the key by which its text is looked up, so the message texts have
 * to follow.
 */
#pragma once

#include "foundation/tables/NamedEnum.h"

namespace vosk {

// The name of a refusal is also its message key.

VOSK_ENUM(Skill_Use_Result, kSkill_Use_Result_Success, kSkill_Use_Result_NotEnoughHp, kSkill_Use_Result_NotEnoughMp,
          kSkill_Use_Result_DontLearnSkill, kSkill_Use_Result_TargetError, kSkill_Use_Result_WaitDelay,
          kSkill_Use_Result_DontUseState, kSkill_Use_Result_AttackRangeOver, kSkill_Use_Result_NotEnoughArrow,
          kSkill_Use_Result_NotEquipBow, kSkill_Use_Result_DontHaveCostItem, kSkill_Use_Result_DontUseWeight,
          kSkill_Use_Result_Fail, kSkill_Use_Result_CanUse_RandomTeleportZone);

VOSK_ENUM(Skill_Enchant_Result, kSkill_Enchant_Result_Success, kSkill_Enchant_Result_Fail,
          kSkill_Enchant_Result_MaterialItemLock, kSkill_Enchant_Result_NotEnoughMaterialItem,
          kSkill_Enchant_Result_MaxEnchant, kSkill_Enchant_Result_NotEnoughCostPercell,
          kSkill_Enchant_Result_InvalidAccess);

}  // namespace vosk
