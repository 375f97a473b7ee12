/*
 * Moves a player's single scenario record through its states: waiting to be accepted, in progress,
 * complete, and then on to the next quest or, at the end of the line, reward taken. Each step asks
 * PlayableIn for the current quest in the state it starts from, so a repeated or untimely request
 * alters nothing. SetScenario writes and sends a new record; Tell sends the present one again when
 * a request is refused.
 */
#include "sandbox/rules/Scenario.h"

#include "maps/worldmap/TeleportInfoTable.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Inventory.h"
#include "wire/ConnectionMessages.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void SetScenario(Player& player, int32_t questID, QuestState state, int32_t count) {
    player.scenario = {questID, static_cast<uint8_t>(state), count};
    player.Send(S2C_ScenarioQuestInfo_Send, player.scenario);
}

void Tell(Player& player) { player.Send(S2C_ScenarioQuestInfo_Send, player.scenario); }

/// The current quest in that state, when its chapter's level is reached.
const ScenarioQuestTableData* PlayableIn(QuestState state, const World& world, const Player& player) {
    const ScenarioQuestTableData* quest = CurrentScenarioQuest(world, player);
    if (!quest || player.scenario.questState != state) return nullptr;
    for (const ScenarioChapterTableData& chapter : world.data.Rows<ScenarioChapterTableData>()) {
        // The first row of the quest's chapter decides; a quest without a chapter row is not
        // playable.
        if (chapter.GroupID == quest->GroupID) return player.info._chrLevel >= chapter.Lv ? quest : nullptr;
    }
    return nullptr;
}

bool IsAtGoal(const World& world, const Player& player, const ScenarioQuestTableData& quest) {
    if (quest.ClearType != kMissionClearType_Teleport) return false;
    const auto* place = world.data.Find<TeleportInfoTableData>(quest.TeleportInfoTID);
    // The goal is the map, not a spot on it, and counts only once the player has finished
    // arriving.
    return place && player.map && place->MapID == player.map->row.ID && !player.isArriving;
}

}  // namespace

const QuestInfo& ScenarioRecord(const World& world, Player& player) {
    const auto quests = world.data.Rows<ScenarioQuestTableData>();
    // A quest id of -1 means the line has not begun. With an empty table it stays -1.
    if (player.scenario.questID == -1 && !quests.empty()) {
        player.scenario = {quests.front().ID, static_cast<uint8_t>(kQuestState_AcceptWait), 0};
    }
    return player.scenario;
}

const ScenarioQuestTableData* CurrentScenarioQuest(const World& world, const Player& player) {
    return world.data.Find<ScenarioQuestTableData>(player.scenario.questID);
}

void AcceptScenarioQuest(World& world, Player& player) {
    if (const ScenarioQuestTableData* quest = PlayableIn(kQuestState_AcceptWait, world, player)) {
        SetScenario(player, quest->ID, kQuestState_Progress, 0);
        // The player may already be on the goal's map, so the quest can complete at once; the
        // client then gets two records.
        return CheckScenarioQuest(world, player);
    }
    Tell(player);
}

void ClearScenarioQuest(World& world, Player& player) {
    const ScenarioQuestTableData* quest = PlayableIn(kQuestState_Progress, world, player);
    if (quest && quest->ClearType == kMissionClearType_Progress) {
        // An action count of 0 is still recorded as 1.
        return SetScenario(player, quest->ID, kQuestState_Complete, std::max(quest->ActionCount, 1));
    }
    Tell(player);
}

void CheckScenarioQuest(const World& world, Player& player) {
    const ScenarioQuestTableData* quest = PlayableIn(kQuestState_Progress, world, player);
    if (quest && IsAtGoal(world, player, *quest)) {
        SetScenario(player, quest->ID, kQuestState_Complete, std::max(quest->ActionCount, 1));
    }
}

void TakeScenarioReward(World& world, Player& player) {
    const ScenarioQuestTableData* quest = PlayableIn(kQuestState_Complete, world, player);
    if (!quest) return Tell(player);
    // The record leaves the complete state before anything is given, so a second request finds no
    // reward to take. The quest pointer still leads to the finished quest's row, which the rewards
    // below are read from.
    if (world.data.Find<ScenarioQuestTableData>(quest->NextID)) {
        SetScenario(player, quest->NextID, kQuestState_AcceptWait, 0);
    } else {
        SetScenario(player, quest->ID, kQuestState_GotReward, player.scenario.progressCount);
    }
    for (const QuestRewardItemInfo& item : quest->RewardItems(player.info._tableID)) {
        if (world.data.Find<ItemTableData>(item.itemTableID)) Give(world, player, item.itemTableID, item.itemCount);
    }
    GainExp(world, player, quest->RewardExp);
    player.Send(S2C_CharacterInfo_Send, player.info);
}

}  // namespace vosk::sandbox
