/*
 * Plays out the fights the server reports and sends the player's own skill uses. An attack message
 * is resolved to two actors, shown by PlayAttack, and then used for the PVP state, the list of
 * attackers and the party's target mark. A skill use goes the other way: Send_C2S_Skill_Use starts
 * a routine that waits for the own actor to be ready and only then sends. Two flags, one for the
 * wait before sending and one for the server's answer, track how far it has come.
 */
#include "combat/nearby/NearByTargetList.h"
#include "combat/nearby/NearByTargetSlotUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "combat/skills/SkillInven.h"
#include "combat/skills/SkillTable.h"
#include "items/data/ItemTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/party/PartyUI.h"
#include "wire/ItemMessages.h"
#include "wire/SkillMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/actor/CharacterStates.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using enum CharacterStateType;

/// How long a skill use waits for the actor to be able to cast.
constexpr double kCastPatience = 1;
constexpr double kSkillSendLock = 0.3;
constexpr int32_t kSkillWithoutAnswerWait = 101021;

// Keeps one entry for each actor, however often it strikes.
void AddOnce(WorldManager::CharacterList& list, Character& actor) {
    const auto isActor = [&](const Character* entry) { return entry == &actor; };
    if (std::none_of(list.begin(), list.end(), isActor)) list.emplace_back(actor);
}

void FlashNearbySlot(const Character& attacker) {
    const NearByTargetList* list = NearByTargetList::Instance;
    NearByTargetSlotUI* slot = list ? list->NearByTargetSlot(list->Check_AttackMonster_InNBTSlot(&attacker)) : nullptr;
    if (slot) slot->InNBTSlot_Decide_Damage_Tweening(true);
}

// Brings the target's slot to the front: its mark is turned off where it stands, the slot is
// swapped with the first, and the mark is turned on there. Does nothing if the target is in no
// slot.
void MoveToLeaderSlot(NearByTargetList& hud, int64_t uid) {
    int slot = -1;
    hud.CheckChr_uid_InTargetSlot(slot, uid);
    if (slot < 0) return;
    hud.TurnOFF_TargetSlot_ByPartyLeaderTarget(slot);
    if (slot != 0) hud.Swap_TargetSlotByPartyLeaderTarget(slot);
    hud.TurnON_TargetSlot_ByPartyLeaderTarget(0);
}

}  // namespace

void WorldManager::HandleCombatMessages() {
    VOSK_HANDLE(S2C_Attack);
    VOSK_HANDLE(S2C_CantAttack);
    VOSK_HANDLE(S2C_CharacterDead);
    VOSK_HANDLE(S2C_Monster_Skill_Use);
    VOSK_HANDLE(S2C_ItemSkill_Notify);
    VOSK_HANDLE(S2C_Item_Use_Notify);
}

void WorldManager::Recv_S2C_Attack(AttackInfo info) {
    Character* attacker = FindCharacterFromUID(info.attackerUID);
    Character* target = FindCharacterFromUID(info.targetUID);
    // Reset on each attack message. PlayAttack sets it again only when the own actor takes part,
    // so a fight between others leaves it false.
    _isPVPState = false;
    if (attacker && target) PlayAttack(*attacker, *target, info);
    // An actor unknown here cannot be shown fighting, so its data is requested by uid, and this
    // attack is not played.
    if (!attacker) Network::Send(PacketHelper::C2S_Monster_MoveInfo_Send, info.attackerUID);
    if (!target) Network::Send(PacketHelper::C2S_Monster_MoveInfo_Send, info.targetUID);
    MarkPartyTarget(info);
}

void WorldManager::PlayAttack(Character& attacker, Character& target, const AttackInfo& info) {
    if (attacker.IsOwnActor()) {
        _currentAttackUID = target._uid;
        _isPVPState = target.IsPlayer();
        // Done at once, without waiting for the next AdjustPotionRecovery_PVP.
        if (_isPVPState) OverridePotionRules();
    }
    attacker.Attack(target, info);
    if (target.IsOwnActor()) NoteHitBy(attacker);
    if (info.isMiss) {
        target.AddMissEffect();
    } else if (info.isCritical) {
        target.AddCriticalEffect();
    }
}

// Called when the own actor is the target. A monster is noted for the first attack list and
// flashes its slot; only hits by others lead on to the warning sound.
void WorldManager::NoteHitBy(Character& attacker) {
    _isPVPState = !attacker.IsMonster();
    if (attacker.IsMonster()) {
        AddOnce(_firstAttackMonsterList, attacker);
        FlashNearbySlot(attacker);
        return;
    }
    if (attacker.IsPlayer()) AddOnce(_AttackMePlayerList, attacker);
    PlayAutoDamagedNotiSound();
}

void WorldManager::MarkPartyTarget(const AttackInfo& info) {
    const PartyUI* party = PartyUI::Instance;
    if (!NearByTargetSettingUI::Instance || !party || !party->HasParty()) return;
    NearByTargetList* hud = NearByTargetList::Instance;
    // With the option off, an earlier mark on the first slot is taken away, and the remembered
    // target is left as it is.
    if (!NearByTargetSettingUI::Instance->Applied()._PartyLeaderTarget) {
        if (hud) hud->TurnOFF_TargetSlot_ByPartyLeaderTarget(0);
        return;
    }
    const int64_t own = MyCharacterInfo::Instance->GetCharacterUID();
    // Leaders follow no one else's target, and the own character is never marked as one.
    if (own == Party::Instance->_masterUID || own == info.targetUID) return;
    // A known attacker has to belong to the party; one not found here passes this test.
    if (FindCharacterFromUID(info.attackerUID) && !party->IsContainParty(info.attackerUID)) return;
    _targetByPartyLeader = FindCharacterFromUID(info.targetUID);
    if (hud) MoveToLeaderSlot(*hud, info.targetUID);
}

void WorldManager::Recv_S2C_CharacterDead(int64_t uid) {
    if (Character* actor = FindCharacterFromUID(uid)) actor->SetDeatWaiting();
}

// The own attack or skill states count only together with battle state. Being hit counts only if
// the last attack message set _isPVPState.
bool WorldManager::IsPVPState() const {
    if (!_playerCharacter) return false;
    if (_playerCharacter->IsBattleState() && IsOwnActorIn({eSkill, eAttack})) return true;
    return _isPVPState && IsOwnActorIn({eDamaged});
}

// Without an own actor or its record nothing stands in the way of logging out. Otherwise battle,
// word lock and stun each forbid it.
bool WorldManager::LogOutCheck() const {
    if (!_playerCharacter || !_playerCharacter->_characterMoveInfo) return true;
    const CharacterMoveInfo& record = *_playerCharacter->_characterMoveInfo;
    return !record._isBattleState && !record._isWordLock && !IsOwnActorIn({eStun});
}

// Skills.

void WorldManager::UseSkill(int64_t userUID, int32_t skillID, int64_t targetUID, bool isMiss, bool isCritical) {
    Character* user = FindCharacterFromUID(userUID);
    const SkillTableData* skill = SkillTable::GetProperty(skillID);
    if (!user || !skill) return;
    // The skill state is filled before it is entered, so that it starts with this skill and not
    // the one before. An actor already in that state is not sent into it again, whereas
    // Recv_S2C_Monster_Skill_Use enters it each time.
    user->GetSkillState()->SetSkillInfo(skillID, targetUID, isMiss, isCritical);
    if (!user->IsCurrentState(eSkill)) user->ChangeState(eSkill);
    if (skill->IsAlarm && targetUID == MyCharacterInfo::Instance->GetCharacterUID()) PlayAutoDamagedNotiSound();
}

void WorldManager::Recv_S2C_Monster_Skill_Use(int64_t monsterUID, int64_t targetUID, int32_t skillID) {
    Character* monster = FindCharacterFromUID(monsterUID);
    if (!monster || !SkillTable::GetProperty(skillID)) return;
    monster->GetSkillState()->SetSkillInfo(skillID, targetUID, false, false);
    monster->ChangeState(eSkill);
}

void WorldManager::Recv_S2C_ItemSkill_Notify(int64_t uid, int32_t skillID, bool isCritical) {
    Character* actor = FindCharacterFromUID(uid);
    const SkillTableData* skill = SkillTable::GetProperty(skillID);
    if (actor && skill) actor->DelayStartAddEffect(*skill, false, isCritical);
}

void WorldManager::Recv_S2C_Item_Use_Notify(int64_t uid, int32_t itemTID) {
    Character* actor = FindCharacterFromUID(uid);
    const ItemTableData* item = ItemTable::GetProperty(itemTID);
    if (actor && item && !item->EffectID.empty()) actor->CharacterAddEffect(item->EffectID);
}

// Stricter than the negation of IsCantUseSkill: moving, casting or being stunned only delays a
// cast, while death or a missing actor ends the wait.
bool WorldManager::IsUseSkillState() const { return _playerCharacter && !IsOwnActorIn({eMove, eSkill, eStun, eDead}); }

bool WorldManager::IsCantUseSkill() const { return !_playerCharacter || _playerCharacter->IsDead(); }

void WorldManager::Send_C2S_Skill_Use(int32_t skillID, int64_t targetUID) {
    // One routine waits at a time; a further use during the wait is dropped.
    if (IsSendWaitSkillUse()) return;
    ClearMovePath();
    StartRoutine(Send_C2S_Skill_Use_Real(skillID, targetUID));
}

// Waits until the own actor can cast, cannot cast at all, or 1 second has passed. The state is
// tested again after the loop, since the loop also ends on a timeout or on death.
Routine WorldManager::Send_C2S_Skill_Use_Real(int32_t skillID, int64_t targetUID) {
    SetIsSendWaitSkillUse(true);
    const double start = Time::RealNow();
    while (!IsUseSkillState() && !IsCantUseSkill() && Time::RealNow() - start <= kCastPatience) co_await EndOfFrame();
    SetIsSendWaitSkillUse(false);
    // A tap on the ground meanwhile calls the cast off.
    if (!IsUseSkillState() || _isTouchMove) co_return;

    ClearMovePath();
    // Looked up only after the wait, in which the target may have died or left. The uid -1 stands
    // for a skill without a target and is sent without this test.
    const Character* target = FindCharacterFromUID(targetUID);
    if (targetUID == -1 || (target && !target->IsDeadWaiting())) {
        Network::Send(PacketHelper::C2S_Skill_Use_Send, skillID, targetUID);
        // Holds the skills for 0.3 seconds from sending: sent at 12.0, they are locked until 12.3.
        if (SkillInven::Instance) SkillInven::Instance->SetCooltime(Time::RealNow() + kSkillSendLock);
        if (skillID != kSkillWithoutAnswerWait) SetIsRecvWaitSkillUse(true);
    }
    // Reached whether or not the use was sent, so a skill whose target is gone does not stay
    // pending.
    ForgetPendingSkill();
}

}  // namespace vosk
