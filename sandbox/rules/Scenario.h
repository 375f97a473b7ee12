#pragma once

#include "quests/scenario/ScenarioTables.h"
#include "sandbox/rules/World.h"

// The scenario: a second quest line in chapters, each of which waits for its level. Each change is pushed to the
// client as a fresh record.

namespace vosk::sandbox {

/// The player's scenario quest, which begins at the first row.
const QuestInfo& ScenarioRecord(const World& world, Player& player);
/// Null when the player has no scenario quest.
const ScenarioQuestTableData* CurrentScenarioQuest(const World& world, const Player& player);

/// These change nothing in any other state, or while the chapter's level is not reached; they push the record anyway.
void AcceptScenarioQuest(World& world, Player& player);
void TakeScenarioReward(World& world, Player& player);
/// Finishes a quest whose goal is to play its story.
void ClearScenarioQuest(World& world, Player& player);
/// Updates a quest whose goal is a place, as after a teleport.
void CheckScenarioQuest(const World& world, Player& player);

}  // namespace vosk::sandbox
