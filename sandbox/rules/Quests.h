#pragma once

#include "quests/quest/QuestTable.h"
#include "sandbox/rules/World.h"

// The main quest line. Each change is pushed to the client as a fresh record.

namespace vosk::sandbox {

/// Null when the player has no quest.
const QuestTableData* CurrentQuest(const World& world, const Player& player);

void BeginQuestLine(const World& world, Player& player);
/// These do nothing in any other state of the quest.
void AcceptQuest(const World& world, Player& player);
void TakeQuestReward(World& world, Player& player);

/// Counts a deed, when the quest in progress asks for it. `subject` is the monster, NPC or item template.
void AdvanceQuest(const World& world, Player& player, MissionClearType deed, int32_t subject = 0);
/// Updates a quest whose goal is a state: a level, a worn item, a map.
void CheckQuest(const World& world, Player& player);

}  // namespace vosk::sandbox
