#pragma once

#include <span>
#include <string>

#include "engine/scene/Component.h"
#include "quests/quest/QuestTable.h"

namespace vosk {

class ItemSlotUI;
struct QuestInfo;
struct QuestProgressTableData;

/// The main quests and the scenario are played alike, from different records and tables.
namespace QuestLine {

const QuestInfo& Record(bool isScenario);
/// Null without a row.
const QuestTableData* Quest(bool isScenario, int32_t questID);
const QuestProgressTableData* Step(bool isScenario, int32_t stepID);
void SendAction(bool isScenario, QuestActionType action);
/// Changes the state of the line's record here, until the server's next record replaces it.
void SetState(bool isScenario, QuestState state);

/// Whether the player has the level of the chapter that holds a scenario quest. False without a row or a chapter.
bool IsChapterOpen(int32_t scenarioQuestID);

/// The quest's reward items for the player's class.
std::vector<QuestRewardItemInfo> Rewards(const QuestTableData& quest);
/// Its experience, as an amount and as a share of the present level.
std::string RewardExpText(const QuestTableData& quest);
/// The slots that are left over are emptied and hidden.
void ShowRewards(std::span<const Ref<ItemSlotUI>> slots, std::span<const QuestRewardItemInfo> rewards);

}  // namespace QuestLine

}  // namespace vosk
