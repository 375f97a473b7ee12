/*
 * Names the quest states, the actions sent to the server, the mission periods and the conditions
 * that advance a quest. Tables read some of them from columns, while states and actions also
 * travel or are stored as single bytes.
 */
#pragma once

#include "foundation/tables/NamedEnum.h"

namespace vosk {

// QuestLine::SetState stores the value in a record as uint8_t, so it must fit a byte. The accept
// window fills itself in the AcceptWait state alone.
VOSK_ENUM(QuestState, kQuestState_AcceptWait, kQuestState_Progress, kQuestState_Complete, kQuestState_GotReward);

// QuestLine::SendAction casts this to one byte for the server, so changing a value changes the
// message.
VOSK_ENUM(QuestActionType, kQuestActionType_Accept, kQuestActionType_GetReward);

// Read from a sub quest's MissionType column; the lists of SubQuestTable are picked by GroupID
// instead.
VOSK_ENUM(MissionType, kMissionType_Daily, kMissionType_Weekly, kMissionType_Monthly);

/// What advances a quest, a mission or an achievement.
VOSK_ENUM(MissionClearType, kMissionClearType_None, kMissionClearType_MonsterKill, kMissionClearType_MainShopItemBuy,
          kMissionClearType_EnchantWeapon, kMissionClearType_EnchantArmor, kMissionClearType_MagicDollSynthesis,
          kMissionClearType_PlayerKill, kMissionClearType_LevelUp, kMissionClearType_ItemUse,
          kMissionClearType_ItemPickUp_Grade, kMissionClearType_EnchantGem, kMissionClearType_EnchantGem_Success,
          kMissionClearType_EnchantGem_Fail, kMissionClearType_ReproductionGem, kMissionClearType_MonsterKill_Type,
          kMissionClearType_Attendance_Guild, kMissionClearType_NPCTalk, kMissionClearType_ItemEquip,
          kMissionClearType_Teleport, kMissionClearType_Progress, kMissionClearType_SellItem,
          kMissionClearType_ItemDecomposition, kMissionClearType_GuildDonation, kMissionClearType_GuildRaidAttendence,
          kMissionClearType_TransformSynthesis, kMissionClearType_CreateItem, kMissionClearType_ItemExchangeBuy,
          kMissionClearType_SubDailyQuestClear, kMissionClearType_SubWeeklyQuestClear,
          kMissionClearType_Quest_ItemPickUp, kMissionClearType_ItemEnchant, kMissionClearType_EnchantAccessory,
          kMissionClearType_ShopRandomBoxFree_MC, kMissionClearType_ShopRandomBoxFree_TC,
          kMissionClearType_Achievement_MainQuestClearStep, kMissionClearType_SubDailyGuildQuestClear,
          kMissionClearType_SubWeeklyGuildQuestClear);

}  // namespace vosk
