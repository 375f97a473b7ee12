/*
 * Chooses the next target for the player. While hunting, FindTargetCharacter first asks
 * FindPriorityTarget, which tries attackers, then quest monsters, then marked monsters, and only
 * afterwards searches all characters. Each candidate list is filtered and then sorted by walking
 * distance, so the nearest suitable actor wins. The lists hold references that can lose their
 * actor, so they are purged or filtered before use.
 */
#include "combat/settings/HunttingSettingUI.h"
#include "engine/navigation/NavMeshAgent.h"
#include "guild/siege/SiegeUI.h"
#include "quests/quest/QuestTable.h"
#include "quests/scenario/ScenarioTables.h"
#include "ui/pad/VirtualPadUI.h"
#include "world/actor/Character.h"
#include "world/actor/NPCTable.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using CharacterList = WorldManager::CharacterList;

bool IsAlive(const Character* actor) {
    // Null counts as not alive, which lets HasLiving run over lists with lost references.
    return actor && !actor->IsDead() && !actor->IsCurrentState(CharacterStateType::eDead);
}

bool HasLiving(const CharacterList& list) { return std::any_of(list.begin(), list.end(), IsAlive); }

/// Whether there were any.
bool DropGone(CharacterList& list) {
    return std::erase_if(list, [](const Ref<Character>& actor) { return !actor; }) > 0;
}

// Skips lost references, so predicates always get a live object, and keeps the order of the list.
template <class Predicate>
CharacterList Select(const CharacterList& list, Predicate accepts) {
    CharacterList selected;
    for (const Ref<Character>& actor : list) {
        if (actor && accepts(*actor)) selected.push_back(actor);
    }
    return selected;
}

bool IsPrey(const Character& actor) {
    const NPCTableData* row = actor._npcTableData;
    if (!actor.IsMonster() || !IsAlive(&actor) || !row || row->NPCSubType == eNPCSubType_CollisionDummy) return false;
    // Structures are prey for everyone except the castellan in a siege.
    return row->NPCSubType != eNPCSubType_Structure || !SiegeUI::Instance || !SiegeUI::Instance->IsCastellan();
}

bool AsksFor(const QuestInfo& quest, const QuestTableData* row, const Character& actor) {
    // Only a quest in progress counts, and only for the NPC it names.
    if (!row || quest.questState != kQuestState_Progress || row->NpcTID != actor._tableID) return false;
    return row->ClearType == kMissionClearType_MonsterKill || row->ClearType == kMissionClearType_Quest_ItemPickUp;
}

}  // namespace

Character* WorldManager::FindTargetCharacter(const Character* current) {
    if (!_playerCharacter) return nullptr;
    const bool isHunting = IsHunting() && HunttingSettingUI::Instance;
    if (isHunting) {
        if (Character* first = FindPriorityTarget(current)) return first;
    }
    // Those that are gone come first by distance: they are dropped, and the next search finds the target.
    if (DropGone(_characterList)) {
        // Characters have just left the list, so the index is brought into line with it.
        PruneActorIndex();
        return nullptr;
    }
    // Outside hunting neither distance nor the current target limits the choice.
    if (!isHunting) return Nearest(Select(_characterList, IsPrey));
    // On hold the player does not walk, so this search takes only what is already in reach.
    const bool standsStill = VirtualPadUI::Instance && VirtualPadUI::Instance->IsHold();
    return Nearest(Select(_characterList, [&](const Character& actor) {
        return IsPrey(actor) && IsWorthHunting(actor, current) && (!standsStill || IsInReach(actor));
    }));
}

Character* WorldManager::FindPriorityTarget(const Character* current) {
    // The order matters: the second update looks at the quest list that the first one has just
    // built.
    UpdateQuestMonsterList();
    UpdateThirdAttackMonsterList();
    // A list with actors that are gone is dropped for this search.
    const auto pick = [&](CharacterList& list) -> Character* {
        if (DropGone(list)) return nullptr;
        return Nearest(Select(list, [&](const Character& actor) {
            return !actor.IsPlayer() && IsAlive(&actor) && IsWorthHunting(actor, current);
        }));
    };
    if (HunttingSettingUI::Instance->FirstMonsterTarget()) {
        if (Character* attacker = pick(_firstAttackMonsterList)) return attacker;
    }
    Character* wanted = pick(_questMonsterList);
    return wanted ? wanted : pick(_thirdAttackMonsterList);
}

bool WorldManager::IsWorthHunting(const Character& actor, const Character* current) const {
    const HunttingSettingUI& hunting = *HunttingSettingUI::Instance;
    // Leaving out the current target makes the search yield a different one. A monster exactly at
    // the target distance still qualifies.
    if (&actor == current || CellsTo(actor._curPos) > hunting.TargetDistance()) return false;
    // In manner mode, monsters that are already damaged are passed over.
    return !hunting.MannerMode_Normal() || !actor.IsDamaged;
}

bool WorldManager::IsFightingBack() const {
    return HunttingSettingUI::Instance->FirstMonsterTarget() && HasLiving(_firstAttackMonsterList);
}

void WorldManager::UpdateQuestMonsterList() {
    // Cleared before the early return, so a setting switched off or a fight back leaves no old
    // quest targets behind.
    _questMonsterList.clear();
    if (!HunttingSettingUI::Instance->QuestMonsterTarget() || IsFightingBack()) return;
    const QuestInfo& main = MyCharacterInfo::Instance->_questInfo;
    const QuestInfo& scenario = MyCharacterInfo::Instance->_scenarioQuestInfo;
    const QuestTableData* mainRow = QuestTable::GetProperty(main.questID);
    const QuestTableData* scenarioRow = ScenarioQuestTable::GetProperty(scenario.questID);
    _questMonsterList = Select(_characterList, [&](const Character& actor) {
        return actor.IsMonster() && (AsksFor(main, mainRow, actor) || AsksFor(scenario, scenarioRow, actor));
    });
}

void WorldManager::UpdateThirdAttackMonsterList() {
    _thirdAttackMonsterList.clear();
    // Filled only as a last resort: living attackers with that option on, or a living quest
    // monster, keep it empty.
    if (!HunttingSettingUI::Instance->ThirdTargetMonster() || IsFightingBack() || HasLiving(_questMonsterList)) return;
    _thirdAttackMonsterList = Select(_characterList, [](const Character& actor) {
        return actor.IsMonster() && actor._npcTableData && actor._npcTableData->IsCheckTarget;
    });
}

// Takes the list by value, so sorting does not disturb the caller's order.
Character* WorldManager::Nearest(CharacterList list) const {
    SortByWalkingDistance(list);
    return list.empty() ? nullptr : list.front().Get();
}

const CharacterList& WorldManager::GetNearByCharacterList() {
    SortByWalkingDistance(_characterList);
    return _characterList;
}

// Measures every actor once and sorts the stored lengths, as a path search inside the comparison
// would be repeated many times. Lost references drop out on the way.
void WorldManager::SortByWalkingDistance(CharacterList& list) const {
    std::vector<std::pair<float, Character*>> measured;
    for (Character* actor : list) {
        if (actor) measured.emplace_back(CalculatePathLength(actor->GetRealPos()), actor);
    }
    // A stable sort keeps the earlier order for equal lengths, including when every length is -1
    // for want of a running agent.
    std::stable_sort(measured.begin(), measured.end(), [](auto& a, auto& b) { return a.first < b.first; });
    list.clear();
    for (const auto& entry : measured) list.emplace_back(entry.second);
}

float WorldManager::CalculatePathLength(Vec3 point) const {
    // Without a running agent every point gets the same -1, so callers must not read it as a
    // distance.
    if (!_playerCharacter || !_playerCharacter->GetNavMeshAgent().IsRunning()) return -1;
    Vec3 from = _playerCharacter->GetRealPos();
    float length = 0;
    // Adds up the stretches between corners, then the rest to the point. From (0, 0) over a corner
    // at (3, 0) to (3, 4) that is 3 + 4 = 7. With no corners it is the straight distance.
    for (const Vec3& corner : _playerCharacter->GetNavMeshAgent().CalculatePath(point)) {
        length += glm::distance(std::exchange(from, corner), corner);
    }
    return length + glm::distance(from, point);
}

}  // namespace vosk
