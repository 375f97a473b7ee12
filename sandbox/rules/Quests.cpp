/*
 * Moves a player along a line of quests, one at a time, through waiting, progress, completion and
 * reward. Quests come in two kinds: some count deeds reported through AdvanceQuest, others measure
 * a state that CheckQuest reads from the player. Both kinds go through SetProgress, which alone
 * decides when a quest is complete. The functions look up the quest by the state they need, so a
 * call at the wrong time does nothing.
 */
#include "sandbox/rules/Quests.h"

#include "maps/worldmap/TeleportInfoTable.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Inventory.h"
#include "wire/ConnectionMessages.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The changes here all pass through this function, which keeps the client's copy in step with the
// player's.
void SetQuest(Player& player, int32_t questID, QuestState state, int32_t count) {
    player.quest = {questID, static_cast<uint8_t>(state), count};
    player.Send(S2C_QuestInfo_Send, player.quest);
}

// Also null when the state fits but the table has no quest of that ID.
const QuestTableData* QuestIn(QuestState state, const World& world, const Player& player) {
    return player.quest.questState == state ? CurrentQuest(world, player) : nullptr;
}

// A quest with no count in the table is met by a single deed.
int32_t Goal(const QuestTableData& quest) { return std::max(quest.ActionCount, 1); }

// Caps the count at the goal: with a goal of 5, a count of 4 stays in progress, while 7 is stored
// as 5 and completes the quest.
void SetProgress(Player& player, const QuestTableData& quest, int32_t count) {
    count = std::min(count, Goal(quest));
    SetQuest(player, quest.ID, count == Goal(quest) ? kQuestState_Complete : kQuestState_Progress, count);
}

/// The progress of a quest whose goal is a state; 0 for one that counts deeds.
int32_t StateProgress(const World& world, const Player& player, const QuestTableData& quest) {
    switch (quest.ClearType) {
        case kMissionClearType_LevelUp:
            // The level itself is the progress, so ActionCount holds the level to reach. The other
            // two states are all or nothing.
            return player.info._chrLevel;
        case kMissionClearType_ItemEquip:
            return player.bag.FindWorn(quest.EquipItemSlotType) ? Goal(quest) : 0;
        case kMissionClearType_Teleport: {
            const auto* place = world.data.Find<TeleportInfoTableData>(quest.TeleportInfoTID);
            return place && player.map && place->MapID == player.map->row.ID ? Goal(quest) : 0;
        }
        default:
            return 0;
    }
}

bool AsksFor(const QuestTableData& quest, MissionClearType deed, int32_t subject) {
    const bool isKill = deed == kMissionClearType_MonsterKill;
    // A reported kill serves two kinds of quest, MonsterKill and MonsterKill_Type; any other deed
    // must match exactly.
    if (quest.ClearType != deed && !(isKill && quest.ClearType == kMissionClearType_MonsterKill_Type)) return false;
    const int32_t wanted = isKill || deed == kMissionClearType_NPCTalk ? quest.NpcTID : quest.ItemTID;
    // A quest that names no target accepts any subject, and a subject of 0, the default of
    // AdvanceQuest, fits any target.
    return wanted <= 0 || subject == 0 || wanted == subject;
}

}  // namespace

const QuestTableData* CurrentQuest(const World& world, const Player& player) {
    return world.data.Find<QuestTableData>(player.quest.questID);
}

void BeginQuestLine(const World& world, Player& player) {
    const auto quests = world.data.Rows<QuestTableData>();
    if (!quests.empty()) SetQuest(player, quests.front().ID, kQuestState_AcceptWait, 0);
}

void AcceptQuest(const World& world, Player& player) {
    if (const QuestTableData* quest = QuestIn(kQuestState_AcceptWait, world, player)) {
        // A state reached earlier counts at once: a level 12 player who accepts a quest for level
        // 10 has it completed immediately. Quests that count deeds start from 0.
        SetProgress(player, *quest, StateProgress(world, player, *quest));
    }
}

void TakeQuestReward(World& world, Player& player) {
    const QuestTableData* quest = QuestIn(kQuestState_Complete, world, player);
    if (!quest) return;
    // The quest moves on before anything is given, so it is no longer complete while the reward is
    // handed out and cannot be paid twice. `quest` points into the table and still names the
    // finished quest afterwards. A NextID without a row ends the line, and the last quest stays on
    // record as rewarded.
    if (world.data.Find<QuestTableData>(quest->NextID)) {
        SetQuest(player, quest->NextID, kQuestState_AcceptWait, 0);
    } else {
        SetQuest(player, quest->ID, kQuestState_GotReward, player.quest.progressCount);
    }
    for (const QuestRewardItemInfo& item : quest->RewardItems(player.info._tableID)) {
        Give(world, player, item.itemTableID, item.itemCount);
    }
    GainExp(world, player, quest->RewardExp);
    player.Send(S2C_CharacterInfo_Send, player.info);
}

void AdvanceQuest(const World& world, Player& player, MissionClearType deed, int32_t subject) {
    const QuestTableData* quest = QuestIn(kQuestState_Progress, world, player);
    if (quest && AsksFor(*quest, deed, subject)) SetProgress(player, *quest, player.quest.progressCount + 1);
}

void CheckQuest(const World& world, Player& player) {
    const QuestTableData* quest = QuestIn(kQuestState_Progress, world, player);
    const int32_t count = quest ? StateProgress(world, player, *quest) : 0;
    // Progress only rises here, so taking an item off again does not undo it, and an unchanged
    // state sends nothing. Quests that count deeds yield 0 and are never touched.
    if (quest && count > player.quest.progressCount) SetProgress(player, *quest, count);
}

}  // namespace vosk::sandbox
