/*
 * Gives the quest windows one set of calls for both the main quests and the scenario. The
 * isScenario flag picks the player's record, the table or the packet, so callers hold a flag and
 * no branches of their own. Rewards and ShowRewards work as a pair: one picks the items for the
 * player's class, the other spreads them over a window's slots.
 */
#include "quests/quest/QuestLine.h"

#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "quests/scenario/ScenarioTables.h"
#include "ui/shared/Messages.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

const QuestInfo& QuestLine::Record(bool isScenario) {
    return isScenario ? MyCharacterInfo::Instance->_scenarioQuestInfo : MyCharacterInfo::Instance->_questInfo;
}

const QuestTableData* QuestLine::Quest(bool isScenario, int32_t questID) {
    // -1 stands for no quest; QuestTable::GetFirstLineID gives it for an empty table.
    if (questID == -1) return nullptr;
    return isScenario ? ScenarioQuestTable::GetProperty(questID) : QuestTable::GetProperty(questID);
}

const QuestProgressTableData* QuestLine::Step(bool isScenario, int32_t stepID) {
    return isScenario ? ScenarioProgressTable::GetProperty(stepID) : QuestProgressTable::GetProperty(stepID);
}

void QuestLine::SendAction(bool isScenario, QuestActionType action) {
    Network::Send(isScenario ? PacketHelper::C2S_ScenarioQuestAction_Send : PacketHelper::C2S_QuestAction_Send,
                  static_cast<uint8_t>(action));
}

void QuestLine::SetState(bool isScenario, QuestState state) {
    // Record() hands out a const reference, so the choice is made again here for one that can be
    // written.
    QuestInfo& record =
        isScenario ? MyCharacterInfo::Instance->_scenarioQuestInfo : MyCharacterInfo::Instance->_questInfo;
    record.questState = static_cast<uint8_t>(state);
}

bool QuestLine::IsChapterOpen(int32_t scenarioQuestID) {
    // The quest's GroupID leads to its chapter, and the chapter's Lv is the level needed; reaching
    // it exactly is enough.
    const QuestTableData* quest = Quest(true, scenarioQuestID);
    const ScenarioChapterTableData* chapter = quest ? ScenarioChapterTable::GetDataByGroupID(quest->GroupID) : nullptr;
    return chapter && MyCharacterInfo::Instance->_characterInfo._chrLevel >= chapter->Lv;
}

std::vector<QuestRewardItemInfo> QuestLine::Rewards(const QuestTableData& quest) {
    return quest.RewardItems(MyCharacterInfo::Instance->_characterInfo._tableID);
}

std::string QuestLine::RewardExpText(const QuestTableData& quest) {
    const float share = MyCharacterInfo::Instance->ExpRateFromCurrentLevel(quest.RewardExp);
    return GetText("Label_QuestCompleteRewardExp", FormatAmount(quest.RewardExp), FormatNumber(share, "F2"));
}

void QuestLine::ShowRewards(std::span<const Ref<ItemSlotUI>> slots, std::span<const QuestRewardItemInfo> rewards) {
    for (size_t i = 0; i < slots.size(); ++i) {
        ItemSlotUI& slot = *slots[i];
        // With five slots and two rewards, slots 0 and 1 are filled and 2 to 4 emptied. Rewards
        // beyond the last slot are not shown.
        slot.SetActive(i < rewards.size());
        if (i < rewards.size()) {
            slot.ShowTemplate(rewards[i].itemTableID, rewards[i].itemCount);
            slot.SetButton();
        } else {
            slot.SetEmptySlot();
        }
    }
}

}  // namespace vosk
