/*
 * Keeps the world's actors in step with the server: monsters, NPCs, players and their dolls are
 * created, moved, cloaked and removed here. A message finds its actor by uid through _actorIndex.
 * A known actor is updated, while an unknown one is built from its table row, then enters
 * _characterList and the index through AddOther. AddOther also blocks the actor's cell in _astar,
 * and that cell has to follow each move and be freed when the actor leaves. Removal therefore runs
 * through Forget or DestroyCharactersIf, which keep the target, the lists and the index free of
 * actors that are gone.
 */
#include <unordered_set>

#include "combat/nearby/NearByTargetList.h"
#include "companions/follower/MagicDollCharacter.h"
#include "foundation/resources/ResourceManager.h"
#include "maps/minimap/MinimapPoint.h"
#include "maps/minimap/MinimapUI.h"
#include "network/PacketManager.h"
#include "platform/Log.h"
#include "wire/CompanionMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/actor/NPCTable.h"
#include "world/actor/NicknameUI.h"
#include "world/actor/Surroundings.h"
#include "world/drops/DropItem.h"
#include "world/manager/Cloak.h"
#include "world/manager/WorldManager.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using enum CharacterStateType;

/// From this many cells on an actor is placed, and does not walk.
constexpr int32_t kWarpDistance = 6, kListWarpDistance = 4;

// Serves monster and player records alike, as both name their cell posX, posY and posZ.
template <class Info>
Vec3 CellOf(const Info& info) {
    return Vec3(info.posX, info.posY, info.posZ);
}

bool IsOwnUID(int64_t uid) { return uid == MyCharacterInfo::Instance->GetCharacterUID(); }

void RefreshNearbyList() {
    if (NearByTargetList::Instance) NearByTargetList::Instance->UpdateNearByTarget();
}

/// Those that a list of players shows too.
void ShowLastingStatuses(Character& actor, const CharacterMoveInfo& info) {
    actor.SetStatusEffect(Character::Status::kWordLock, info._isWordLock);
    actor.SetStatusEffect(Character::Status::kUltiamteProtection, info._isUltiamteProtection);
    actor.SetStatusEffect(Character::Status::kKillingAura, info._isKillingAura);
    actor.SetStatusEffect(Character::Status::kBanPosition, info._isBanPosition);
}

void ShowAllEffects(Character& actor, const CharacterMoveInfo& info) {
    ShowLastingStatuses(actor, info);
    actor.SetStatusEffect(Character::Status::kHeartTracker, info._isHeartTracker);
    actor.SetStatusEffect(Character::Status::kPoison, info._isPoison);
    if (info.isTeleport) actor.CharacterAddEffect("Teleport_End");
}

}  // namespace

void WorldManager::HandleActorMessages() {
    VOSK_HANDLE(S2C_Monster_Move);
    VOSK_HANDLE(S2C_Monster_MoveInfoList);
    VOSK_HANDLE(S2C_Monster_Remove);
    VOSK_HANDLE(S2C_ChunkAllOutList);
    VOSK_HANDLE(S2C_Character_Move);
    VOSK_HANDLE(S2C_Character_MoveInfoList);
    VOSK_HANDLE(S2C_Character_Remove);
    VOSK_HANDLE(S2C_OtherCharacterEquipWeapon);
    VOSK_HANDLE(S2C_MagicDoll_Info);
}

// The index answers directly as long as one actor holds the uid. For a shared uid the list is
// searched instead, and the actor that was added first wins.
Character* WorldManager::FindCharacterFromUID(int64_t uid) const {
    const ActorIndex::Entry* entry = _actorIndex.Find(uid);
    if (!entry) return nullptr;
    return entry->isShared ? SearchCharacterList(uid) : entry->actor.Get();
}

Character* WorldManager::SearchCharacterList(int64_t uid) const {
    for (Character* actor : _characterList) {
        if (actor && actor->_uid == uid) return actor;
    }
    return nullptr;
}

// Adds the actor to the list and the index together. If the entry still holds a living actor, that
// one stays and the entry is marked shared; if its actor is gone, the newcomer takes the entry
// over. The actor's _uid must be set by now, because it is the key.
void WorldManager::TrackActor(Character& actor) {
    _characterList.emplace_back(actor);
    ActorIndex::Entry& entry = _actorIndex[actor._uid];
    if (entry.actor) {
        entry.isShared = true;
    } else {
        entry.actor = actor;
    }
}

// Without shared uids it is enough to drop the entries whose actor is gone. With one, an entry
// cannot tell who else holds its uid, so the index is rebuilt from _characterList, which must
// already be free of the actors that leave.
void WorldManager::PruneActorIndex() {
    const bool hasShared = _actorIndex.AnyOf([](const ActorIndex::Entry& entry) { return entry.isShared; });
    if (!hasShared) {
        _actorIndex.EraseIf([](const ActorIndex::Entry& entry) { return !entry.actor; });
        return;
    }
    // Rare enough to index anew.
    _actorIndex.Clear();
    for (Character* actor : _characterList) {
        if (!actor) continue;
        ActorIndex::Entry& entry = _actorIndex[actor->_uid];
        // On the first actor of a uid the entry is still empty, so this gives false and the next
        // line stores the actor. A second actor with that uid finds it filled and marks it shared.
        entry.isShared = entry.actor;
        if (!entry.actor) entry.actor = actor;
    }
}

void WorldManager::NormalChat(const std::string& nickname, const std::string& text, bool emoticon) {
    for (Character* actor : _characterList) {
        // Only the first actor with this nickname shows the bubble.
        if (actor && actor->GetNickname() == nickname) return actor->ShowChatBubble(text, emoticon);
    }
}

// Monsters and NPCs.

void WorldManager::Recv_S2C_Monster_Move(MonsterMoveInfo info) { ShowMonster(info, kWarpDistance); }

void WorldManager::Recv_S2C_Monster_MoveInfoList(std::vector<MonsterMoveInfo> list) {
    for (const MonsterMoveInfo& info : list) ShowMonster(info, kListWarpDistance);
    RefreshNearbyList();
}

// Updates the monster if its uid is known and creates it otherwise; records off the grid are
// dropped. The caller picks the warp distance: an actor 5 cells away walks after a single move
// message (5 < 6) but is placed at once after a list (5 >= 4).
void WorldManager::ShowMonster(const MonsterMoveInfo& info, int32_t warpDistance) {
    if (!AStar::Astar::IsInside({info.posX, info.posZ})) return;
    Character* actor = FindCharacterFromUID(info.monsterUID);
    if (actor) {
        MoveOther(*actor, CellOf(info), warpDistance);
    } else {
        actor = CreateMonster(info);
    }
    if (actor) actor->SetChunkIndex(info.chunkIdx);
}

// Returns null, and tracks nothing, when the table has no usable row or the model is not found.
// Whatever is not of the monster type is built as an NPC, from the NPC folder.
Character* WorldManager::CreateMonster(const MonsterMoveInfo& info) {
    const NPCTableData* row = NPCTable::GetProperty(info.monsterTableID);
    if (!row || row->NPCType == eNPCType_None) return nullptr;
    const bool isMonster = row->NPCType == eNPCType_Monster;
    const std::string folder = isMonster ? ResourceManager::MonsterPath() : ResourceManager::NPCPath();
    SceneObject* model = surroundings::CopyTemplate(folder + row->PrefabRes);
    if (!model) {
        Debug::LogWarning("Monster resource not found : {}", row->PrefabRes);
        return nullptr;
    }

    model->SetPosition(GetPositionNavPos(CellOf(info)));
    Character& actor = model->GetOrAdd<Character>();
    actor.SetPosition(CellOf(info));
    actor.SetNickname(row->Name);
    actor.SetCharacterType(isMonster ? CharacterTypeEnum::kMonster : CharacterTypeEnum::kNPC, row->ID, info.monsterUID);
    if (!isMonster) actor.CreateNicknameUI();
    // NPCs and structures take their facing from the table; other monsters keep the one they have.
    if (!isMonster || row->NPCSubType == eNPCSubType_Structure) actor.SetRotaionY(row->Rotate_Y);
    actor.PlayAnimation(row->AppearTime > 0 ? CharacterAnimationName::Appear : CharacterAnimationName::Idle);
    AddOther(actor);
    return &actor;
}

// Position and uid must be set before this call, since the cell is blocked at _curPos and the
// index is keyed by _uid. False blocks the cell; FreeHeldCell passes true to open it again.
void WorldManager::AddOther(Character& actor) {
    _astar.SetCollision(actor._curPos, false);
    TrackActor(actor);
}

void WorldManager::MoveOther(Character& actor, Vec3 cell, int32_t warpDistance) {
    // Taken before the move, because _curPos may change with it and the old cell has to be
    // released. The distance below is measured from GetRealPos instead, the place where the actor
    // is seen.
    const Vec3 left = actor._curPos;
    if (GridDistance(actor.GetRealPos(), cell) >= warpDistance) {
        actor.SetPosition(cell);
    } else {
        actor.Move(cell);
    }
    // The actor may have refused the move, and the dead hold no cell.
    if (!actor.IsCurrentState(eDead)) _astar.SetMoveCollision(left, actor._curPos);
}

// Players.

void WorldManager::Recv_S2C_Character_Move(CharacterMoveInfo info) {
    if (!AStar::Astar::IsInside({info.posX, info.posZ})) return;
    if (Character* known = FindCharacterFromUID(info.characterUID)) {
        known->SetMoveSpeed(info.moveSpeed);
        // A dead record changes nothing but the speed of a known player.
        if (!info.isDead) MoveKnownPlayer(*known, info);
    } else if (IsOwnUID(info.characterUID)) {
        // The own actor is created here, on the first record with its uid while no actor has that
        // uid. It has to exist before the next call, as IsCloakingShaderSetting does nothing
        // without it.
        if (!CharacterTable::GetProperty(info.characterTableID)) return;
        CreatePlayerCharacter();
        IsCloakingShaderSetting(_playerCharacter, info._isHide);
    } else if (Character* newcomer = CreateOtherPlayer(info)) {
        newcomer->SetMoveSpeed(info.moveSpeed);
        if (!info._isHide) ShowAllEffects(*newcomer, info);
    }
}

void WorldManager::Recv_S2C_Character_MoveInfoList(std::vector<CharacterMoveInfo> list) {
    for (const CharacterMoveInfo& info : list) {
        if (Character* known = FindCharacterFromUID(info.characterUID)) {
            // For a known player the list refreshes only the cloak; position and state come with
            // the single move message.
            ApplyCloak(*known, info._isHide);
        } else if (Character* newcomer = CreateOtherPlayer(info)) {
            if (!info._isHide) ShowLastingStatuses(*newcomer, info);
        }
    }
    RefreshNearbyList();
}

// Yields null for the own uid, an unknown table ID or a cell off the grid. The order of the steps
// matters: AddOther reads the position and the uid, and ApplyCloak can hide only a nickname UI
// that is already there.
Character* WorldManager::CreateOtherPlayer(const CharacterMoveInfo& info) {
    if (IsOwnUID(info.characterUID) || !CharacterTable::GetProperty(info.characterTableID)) return nullptr;
    if (!AStar::Astar::IsInside({info.posX, info.posZ})) return nullptr;
    Character& actor = SceneObject::Create("OtherPlayer").Add<Character>();
    actor.SetPosition(CellOf(info));
    actor.SetCharacterTableID(info.characterTableID);
    actor.SetCharacterMoveInfo(info);
    actor.SetCharacterType(CharacterTypeEnum::kPlayer, info.characterTableID, info.characterUID);
    actor.SetNickname(info._nickName);
    actor.CreateNicknameUI();
    actor.UpdateLawful();
    // Death outranks stun, and stun outranks idle.
    actor.ChangeState(info.isDead ? eSetDead : info.stunTime > 0 ? eStun : eIdle);
    AddOther(actor);
    actor.CreateMagicDoll();
    ApplyCloak(actor, info._isHide);
    return &actor;
}

// Handles other players and the own one differently. Others go through MoveOther, which keeps
// their cell in _astar up to date. The own actor is placed only when the record is 6 or more cells
// away; a closer one goes to ReceiveEcho, so a record that lags a few cells does not pull the
// player back.
void WorldManager::MoveKnownPlayer(Character& actor, const CharacterMoveInfo& info) {
    if (&actor != _playerCharacter.Get()) {
        // Before the own actor is there, a player is only placed, never walked.
        if (_playerCharacter || GridDistance(actor.GetRealPos(), CellOf(info)) >= kWarpDistance) {
            MoveOther(actor, CellOf(info), kWarpDistance);
        }
    } else if (GridDistance(actor.GetRealPos(), CellOf(info)) >= kWarpDistance) {
        actor.SetPosition(CellOf(info));
    } else {
        ReceiveEcho(info);
    }
    // The record may bring another model, so the cloak comes after it.
    actor.SetCharacterMoveInfo(info);
    ApplyCloak(actor, info._isHide);
    actor.UpdateLawful();
    if (info.stunTime > 0) {
        actor.ChangeState(eStun);
    } else if (actor.IsCurrentState(eStun)) {
        actor.ChangeState(eIdle);
    }
    ShowAllEffects(actor, info);
}

void WorldManager::Recv_S2C_OtherCharacterEquipWeapon(int64_t uid, int32_t weaponTID) {
    Character* actor = FindCharacterFromUID(uid);
    if (actor && actor->_characterMoveInfo) actor->_characterMoveInfo->_equipWeaponItemTID = weaponTID;
}

// The own actor keeps its nickname even while cloaked; for others it is switched off along with
// the cloak.
void WorldManager::ApplyCloak(Character& actor, bool hidden) const {
    IsCloakingShaderSetting(&actor, hidden);
    if (&actor != _playerCharacter.Get() && actor._nicknameUI) actor._nicknameUI->SetActive(!hidden);
}

// Does nothing until the own actor exists, because Cover must be told whether the actor is the own
// one. Lifting looks for an existing Cloak and adds none just to remove it.
void WorldManager::IsCloakingShaderSetting(Character* actor, bool hidden) const {
    if (!actor || !_playerCharacter) return;
    if (hidden) {
        actor->Object().GetOrAdd<Cloak>().Cover(actor == _playerCharacter.Get());
    } else if (Cloak* cloak = actor->Object().Get<Cloak>()) {
        cloak->Lift();
    }
}

// Dolls.

void WorldManager::Recv_S2C_MagicDoll_Info(int64_t uid, int32_t dollTableID, bool visible) {
    Character* owner = FindCharacterFromUID(uid);
    if (!owner) return;
    if (const Ref<MagicDollCharacter> old = owner->GetMagicDollCharacter()) old->DestoryMagicDoll();
    owner->SetMagicDollCharacter(nullptr);
    MagicDollCharacter* doll = visible ? owner->CreateMagicDoll(dollTableID, true) : nullptr;
    if (owner == _playerCharacter.Get()) {
        _mgdCharacter = doll;
        _mgdTableID = doll ? dollTableID : -1;
    }
    // A new doll may arrive while its owner is hidden, so the owner's cloak is applied again from
    // the last record.
    if (doll && owner->_characterMoveInfo) IsCloakingShaderSetting(owner, owner->_characterMoveInfo->_isHide);
}

// Leaving.

void WorldManager::Recv_S2C_Monster_Remove(int64_t uid) {
    Character* actor = FindCharacterFromUID(uid);
    if (!actor) return;
    // The references go first, while the actor is still whole: Forget needs its uid, and
    // FreeHeldCell its state and cell.
    Forget(*actor);
    FreeHeldCell(*actor);
    actor->ProcessRemove();
}

void WorldManager::Recv_S2C_Character_Remove(int64_t uid) { Recv_S2C_Monster_Remove(uid); }

void WorldManager::Recv_S2C_ChunkAllOutList(std::vector<int32_t> chunks) {
    const std::unordered_set<int32_t> out(chunks.begin(), chunks.end());
    const auto isOut = [&](int32_t chunk) { return out.contains(chunk); };
    // The own actor's chunk is only that of its last echo, and it is never out of its own view.
    DestroyCharactersIf([&](const Character& actor) { return !actor.IsOwnActor() && isOut(actor._curChunk); });
    DestroyDropsIf([&](const DropItem& drop) { return isOut(drop._info._chunkIdx); });
}

// Takes the actor out of the target, the lists and the index without destroying it. The lists come
// before the index because PruneActorIndex may rebuild from _characterList and would otherwise
// enter the actor again.
void WorldManager::Forget(Character& actor) {
    if (&actor == _targetCharacter.Get()) RemoveTarget();
    for (CharacterList* list : {&_characterList, &_firstAttackMonsterList, &_questMonsterList, &_thirdAttackMonsterList,
                                &_AttackMePlayerList}) {
        std::erase_if(*list, [&](const Character* entry) { return !entry || entry == &actor; });
    }
    // Only its own entry goes, unless others share its uid.
    const ActorIndex::Entry* entry = _actorIndex.Find(actor._uid);
    if (!entry) return;
    if (entry->isShared) return PruneActorIndex();
    if (!entry->actor || entry->actor.Get() == &actor) _actorIndex.Erase(actor._uid);
}

void WorldManager::FreeHeldCell(const Character& actor) {
    // The dead have given their cell up already, and someone else may hold it by now.
    if (!actor.IsCurrentState(eDead)) _astar.SetCollision(actor._curPos, true);
}

void WorldManager::RemoveCharacter(Character* actor) {
    // An actor already destroyed is passed over, so a repeated call does no harm.
    if (!actor || actor->IsDestroyed()) return;
    Forget(*actor);
    actor->Object().DestroyNow();
}

// Destroys the matching actors as one batch. They are collected first, so that _characterList is
// not walked while destruction is under way. Lists and index are cleaned once at the end, instead
// of once per actor as Forget would do.
void WorldManager::DestroyCharactersIf(const std::function<bool(const Character&)>& matches) {
    CharacterList gone;
    for (Character* actor : _characterList) {
        if (actor && matches(*actor)) gone.emplace_back(actor);
    }
    if (gone.empty()) return;
    // The minimap and the lists let go of all of them at once; each would otherwise search them for its own.
    if (MinimapUI::Instance) {
        std::vector<MinimapPoint*> points;
        for (Character* actor : gone) {
            if (actor->_minimapPoint) points.push_back(actor->_minimapPoint);
        }
        MinimapUI::Instance->RemoveMinimapPoints(points);
    }
    for (Character* actor : gone) {
        // An entry turns null if its actor went down while an earlier one was being destroyed.
        if (!actor) continue;
        FreeHeldCell(*actor);
        if (actor == _targetCharacter.Get()) RemoveTarget();
        actor->Object().DestroyNow();
    }
    // Those destroyed read as none now.
    for (CharacterList* list : {&_characterList, &_firstAttackMonsterList, &_questMonsterList, &_thirdAttackMonsterList,
                                &_AttackMePlayerList}) {
        std::erase_if(*list, [](const Character* entry) { return !entry; });
    }
    PruneActorIndex();
}

void WorldManager::RemoveAllCharacter() {
    RemoveTarget();
    DestroyCharactersIf([](const Character&) { return true; });
    // Cleared only after the destruction, which still compares actors with the target and frees
    // their cells.
    _playerCharacter = nullptr;
    ClearCharacterList();
    ClearPriorityLists();
}

void WorldManager::ClearCharacterList() {
    _characterList.clear();
    _actorIndex.Clear();
}

void WorldManager::ClearPriorityLists() {
    _firstAttackMonsterList.clear();
    _questMonsterList.clear();
    _thirdAttackMonsterList.clear();
}

}  // namespace vosk
