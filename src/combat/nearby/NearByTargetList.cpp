/*
 * Fills a fixed set of HUD rows with the nearby characters that pass the player's filters. A timer
 * with the period from the settings triggers the update, which walks the world's list, tests each
 * actor and hands it to the next free row, then clears and hides the rows left over. After that
 * the party leader's target, if it has a row, is moved to row 0 and marked there. The rows
 * themselves hold the characters, so the searches and swaps work on them and there is no second
 * list to keep in step.
 */
#include "combat/nearby/NearByTargetList.h"

#include "combat/nearby/NearByTargetSlotUI.h"
#include "combat/nearby/Relation.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "guild/siege/SiegeUI.h"
#include "quests/quest/QuestTable.h"
#include "quests/scenario/ScenarioTables.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "world/actor/Character.h"
#include "world/actor/NPCTable.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using Filters = NearByTargetSettingUI::Filters;

// Falls back to default filters while there is no settings window. They are static so that a
// reference to them stays valid after the return.
const Filters& AppliedFilters() {
    static const Filters kDefaults;
    return NearByTargetSettingUI::Instance ? NearByTargetSettingUI::Instance->Applied() : kDefaults;
}

bool IsCastellan() { return SiegeUI::Instance && SiegeUI::Instance->IsCastellan(); }

bool IsMonsterListed(const Character& monster, const Filters& f) {
    if (!f._isMonsterFileter) return false;
    const NPCTableData* row = monster._npcTableData;
    // A monster without a row cannot be sorted by kind, so it is listed whenever monsters are. For
    // the others each test below can only turn the monster down, and they have to pass them all.
    if (!row) return true;
    const NPCSubTypeEnum kind = row->NPCSubType;
    const bool isNormal = kind == eNPCSubType_NormalMonster;
    // Kept as a lambda so that the quests are looked up only when a test gets as far as needing
    // it.
    const auto isWanted = [&] { return NearByTargetList::QuestMonsterCheck(monster._tableID); };
    // With the quest and normal filters both off, normal monsters are dropped even if a quest asks
    // for them.
    if (!f._isQuestMonsterFileter && !f._isNormalMonsterFileter && isNormal) return false;
    // With the quest filter on and the normal and elite ones off, only quest targets go on. They
    // still face the later tests: an elite quest target is dropped by the next one.
    if (f._isQuestMonsterFileter && !f._isNormalMonsterFileter && !f._isEliteMonsterFileter && !isWanted())
        return false;
    if (!f._isEliteMonsterFileter && kind == eNPCSubType_EliteMonster) return false;
    const bool isBoss = kind == eNPCSubType_FieldBossMonster || kind == eNPCSubType_WorldBossMonster;
    if (!f._isBossMonsterFileter && isBoss) return false;
    // Reached with the normal filter off and the quest filter on, this keeps the normal monsters
    // that a quest asks for and drops the rest.
    if (!f._isNormalMonsterFileter && isNormal && !isWanted()) return false;
    // The castellan's own guild defends its structures, so they are never its targets.
    if (kind == eNPCSubType_Structure && (!f._isStructureFileter || IsCastellan())) return false;
    return kind != eNPCSubType_CollisionDummy;
}

// Compares addresses only, so the entries of the attacker list are not dereferenced. The world
// manager must exist, which `UpdateNearByTarget` checks before any filter runs.
bool HasAttacked(const Character& player) {
    const auto& attackers = WorldManager::Instance->_AttackMePlayerList;
    return std::any_of(attackers.begin(), attackers.end(), [&](const Character* actor) { return actor == &player; });
}

bool IsPlayerListed(const Character& player, const Filters& f) {
    if (!f._isPlayerFilter || !player._characterMoveInfo || player._characterMoveInfo->_isHide) return false;
    if (player.IsOwnActor()) return false;
    const int64_t guild = player._characterMoveInfo->guildUID;
    const bool inEnemy = nearby::IsEnemyGuild(guild), inAlliance = nearby::IsAllianceGuild(guild);
    const bool isOwn = nearby::IsOwnGuild(guild), inParty = nearby::IsPartyMember(player.GetUID());
    // Without a guild of one's own the first three relations cannot fit. Someone outside the party
    // whose guild is neither hostile, allied nor one's own then falls under the normal filter.
    const bool hasGuild = nearby::HasOwnGuild();
    // A player may fit none of these, such as a party member of an enemy guild.
    const std::pair<bool, bool> relations[] = {
        {inEnemy && hasGuild && !inAlliance && !isOwn && !inParty, f._isEnemyGuildFilter},
        {!inEnemy && hasGuild && inAlliance && !isOwn && !inParty, f._isAllianceGuildFilter},
        {!inEnemy && hasGuild && !inAlliance && isOwn && !inParty, f._isGuildMemberFilter},
        {!inEnemy && !inAlliance && !isOwn && inParty, f._isPartyPlayerFilter},
        {!inEnemy && !inAlliance && !isOwn && !inParty, f._isNormalPlayerFilter},
    };
    const bool hasAttacked = HasAttacked(player);
    // A relation whose filter is off hides the player, unless they have attacked. An enemy guild
    // member is dropped with `_isEnemyGuildFilter` off, but gets past this loop after an attack
    // and is then subject to `_IsAttackerPlayerFilter`.
    for (const auto& [fits, shown] : relations) {
        if (fits && !shown && !hasAttacked) return false;
    }
    if (hasAttacked && !f._IsAttackerPlayerFilter) return false;
    // A player who fits none of the relations gets this far without being tested by one, and is
    // listed as long as at least one of the player filters is on.
    return f._isEnemyGuildFilter || f._isAllianceGuildFilter || f._isGuildMemberFilter || f._isPartyPlayerFilter ||
           f._isFriendPlayerFilter || f._isNormalPlayerFilter || f._IsAttackerPlayerFilter;
}

// Rules out the dead, the player and NPCs before the filters are asked. An actor that is neither a
// monster nor a player is not listed either.
bool IsListed(const Character& actor, const Filters& filters) {
    if (actor.IsDead() || actor.IsOwnActor() || actor.IsNPC()) return false;
    if (actor.IsMonster()) return IsMonsterListed(actor, filters);
    return actor.IsPlayer() && IsPlayerListed(actor, filters);
}

bool IsInProgress(const QuestInfo& quest) { return quest.questState == kQuestState_Progress; }

}  // namespace

void NearByTargetList::Declare(ClassInfo& type) { VOSK_FIELDS(_nearByTargetSlotUI, Label_NoneTarget); }

void NearByTargetList::OnCreate() {
    Label_NoneTarget->SetActive(false);
    Label_NoneTarget->Get<Label>()->SetText(GetText("Scan_NoneTarget"));
}

// Tells whether a quest in progress, main or scenario, has this table id as its target.
// `MyCharacterInfo::Instance` has to exist.
bool NearByTargetList::QuestMonsterCheck(int64_t chrTableID) {
    const QuestInfo& main = MyCharacterInfo::Instance->_questInfo;
    const QuestInfo& scenario = MyCharacterInfo::Instance->_scenarioQuestInfo;
    if (!IsInProgress(main) && !IsInProgress(scenario)) return false;
    // Only a quest in progress is looked up: a line without a quest has no row to miss.
    const QuestTableData* mainRow = IsInProgress(main) ? QuestTable::GetDataByProgressQuestID(main.questID) : nullptr;
    const QuestTableData* scenarioRow =
        IsInProgress(scenario) ? ScenarioQuestTable::GetDataByProgressQuestID(scenario.questID) : nullptr;
    // When a quest in progress has no row, its target is unknown, so every monster counts as
    // wanted rather than the right one being hidden.
    if ((IsInProgress(main) && !mainRow) || (IsInProgress(scenario) && !scenarioRow)) return true;
    // The row of a quest that is not in progress is null here, hence the tests before each
    // comparison.
    return (mainRow && mainRow->NpcTID == chrTableID) || (scenarioRow && scenarioRow->NpcTID == chrTableID);
}

void NearByTargetList::UpdateNearByTarget() {
    WorldManager* world = WorldManager::Instance;
    if (!world || !world->_playerCharacter || !world->_playerCharacter->IsActiveInHierarchy()) return;
    // Nothing is updated while another tab is open, so the rows keep their former characters until
    // the next update with this tab showing.
    if (!MainUI::Instance || MainUI::Instance->RightTab() != MainUI::Toggle_NearByTarget) return;
    const Filters& filters = AppliedFilters();
    const WorldManager::CharacterList nearby = world->GetNearByCharacterList();
    size_t filled = 0;
    for (Character* actor : nearby) {
        // Actors beyond the number of rows are left out, in the order of the world's list: with
        // five rows and eight matches the last three get none. A leader's target among those is
        // not moved up either.
        if (filled == _nearByTargetSlotUI.size()) break;
        if (!actor || !IsListed(*actor, filters)) continue;
        NearByTargetSlotUI& row = *_nearByTargetSlotUI[filled++];
        row.Object().SetActive(true);
        row.SetCharacter(actor);
    }
    for (size_t i = filled; i < _nearByTargetSlotUI.size(); ++i) {
        // Hiding alone would not do: the searches and the test for an empty list go by the row's
        // character, not by whether the row is visible.
        _nearByTargetSlotUI[i]->ClearCharacter();
        _nearByTargetSlotUI[i]->Object().SetActive(false);
    }
    MoveLeaderTargetFirst();
    const bool isEmpty = std::none_of(_nearByTargetSlotUI.begin(), _nearByTargetSlotUI.end(),
                                      [](const NearByTargetSlotUI* row) { return row->GetCharacter(); });
    Label_NoneTarget->SetActive(isEmpty);
}

void NearByTargetList::MoveLeaderTargetFirst() {
    const Character* leaderTarget = WorldManager::Instance->TargetCharacterByPartyLeader();
    // -1 stands for no target and skips the search.
    const int64_t uid = leaderTarget ? leaderTarget->GetUID() : -1;
    int row = -1;
    if (NearByTargetSettingUI::Instance && uid != -1 && AppliedFilters()._PartyLeaderTarget) {
        CheckChr_uid_InTargetSlot(row, uid);
    }
    // No row holds the leader's target, so a mark that an earlier update left on row 0 is taken
    // off.
    if (row < 0) return TurnOFF_TargetSlot_ByPartyLeaderTarget(0);
    // The mark sits on the row, while the swap exchanges only the characters. With the target in
    // row 3, the mark goes off there, rows 0 and 3 trade characters and row 0 is marked.
    TurnOFF_TargetSlot_ByPartyLeaderTarget(row);
    if (row != 0) Swap_TargetSlotByPartyLeaderTarget(row);
    TurnON_TargetSlot_ByPartyLeaderTarget(0);
}

void NearByTargetList::RefreshOnTimer() {
    const NearByTargetSettingUI* settings = NearByTargetSettingUI::Instance;
    const double period = settings ? settings->AutoSearchSeconds() : 0;
    // Missing settings or a period of 0 switch the automatic search off. With a period of 3, the
    // first call more than 3 seconds after the last stamp gets through.
    if (period <= 0 || Time::RealNow() - _nearByTargetUpdateTimer <= period) return;
    // Stamped before the update, which may return without doing anything; the next attempt then
    // still waits a full period.
    _nearByTargetUpdateTimer = Time::RealNow();
    UpdateNearByTarget();
}

// Null for an index outside the rows, which lets the methods that mark and swap take any index.
NearByTargetSlotUI* NearByTargetList::NearByTargetSlot(int idx) const {
    if (idx < 0 || idx >= std::ssize(_nearByTargetSlotUI)) return nullptr;
    return _nearByTargetSlotUI[idx];
}

// Leaves `idx` as it was when no row matches, so the caller sets it to -1 beforehand to recognise
// that.
void NearByTargetList::CheckChr_uid_InTargetSlot(int& idx, int64_t uid) const {
    for (int i = 0; i < std::ssize(_nearByTargetSlotUI); ++i) {
        if (_nearByTargetSlotUI[i]->CheckSlotChr_uid(uid)) {
            idx = i;
            return;
        }
    }
}

int NearByTargetList::Check_AttackMonster_InNBTSlot(const Character* actor) const {
    // A null actor ends the loop at once and gives -1; compared with the rows, it would match the
    // first empty one.
    for (int i = 0; actor && i < std::ssize(_nearByTargetSlotUI); ++i) {
        if (_nearByTargetSlotUI[i]->GetCharacter() == actor) return i;
    }
    return -1;
}

void NearByTargetList::TurnON_TargetSlot_ByPartyLeaderTarget(int idx) {
    if (NearByTargetSlotUI* row = NearByTargetSlot(idx)) row->Object_Ctrl(NearByTargetSlotUI::kLeaderTarget, true);
}

void NearByTargetList::TurnOFF_TargetSlot_ByPartyLeaderTarget(int idx) {
    if (NearByTargetSlotUI* row = NearByTargetSlot(idx)) row->Object_Ctrl(NearByTargetSlotUI::kLeaderTarget, false);
}

void NearByTargetList::Swap_TargetSlotByPartyLeaderTarget(int idx) {
    NearByTargetSlotUI* first = NearByTargetSlot(0);
    if (idx == 0 || !first || !NearByTargetSlot(idx)) return;
    if (!first->GetCharacter()) first->Object().SetActive(true);
    Swap_TargetSlot_DoubleSide(0, idx);
}

void NearByTargetList::Swap_TargetSlot_DoubleSide(int first, int second) {
    NearByTargetSlotUI* a = NearByTargetSlot(first);
    NearByTargetSlotUI* b = NearByTargetSlot(second);
    // The second row must hold a character, but the first may be empty. In that case the swap
    // becomes a move, and the second row is cleared and hidden.
    if (!a || !b || !b->GetCharacter()) return;
    // Both characters are read before either row is written, since setting the first row replaces
    // the one it held.
    Character* moved = b->GetCharacter();
    Character* displaced = a->GetCharacter();
    a->Object().SetActive(true);
    a->SetCharacter(moved);
    if (displaced) return b->SetCharacter(displaced);
    b->ClearCharacter();
    b->Object().SetActive(false);
}

}  // namespace vosk
