#pragma once

#include <array>
#include <optional>

#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Component.h"
#include "wire/CharacterMoveInfo.h"
#include "world/actor/CharacterEnums.h"

namespace vosk {

class Animation;
class CapsuleCollider;
class CharacterSkillState;
class CharacterState;
class ChatBubbleUI;
class MagicDollCharacter;
class MinimapPoint;
class NavMeshAgent;
class NicknameUI;
enum class EffectSubType : int32_t;
struct AttackInfo;
struct EquipItemInfoData;
struct NPCTableData;
struct SkillTableData;
struct TransformTableData;

/// One actor: a player, a monster or an NPC. It decides nothing; it turns the world manager's calls into a position,
/// a state, effects, a name plate and a model. Cells are vectors of whole numbers.
class Character : public Component {
    VOSK_COMPONENT(Character, Component)

public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    // Identity.
    /// Creates the states and enters `eIdle`.
    void SetCharacterType(CharacterTypeEnum type, int32_t tableID, int64_t uid);
    /// Builds or rebuilds a player's model when the look has changed.
    void SetCharacterMoveInfo(const CharacterMoveInfo& info);
    void SetCharacterTableID(int32_t tableID) { _tableID = tableID; }
    void SetChunkIndex(int32_t chunk) { _curChunk = chunk; }
    void SetNickname(std::string nickname) { _nickname = std::move(nickname); }
    const std::string& GetNickname() const { return _nickname; }
    int64_t GetUID() const { return _uid; }
    CharacterTypeEnum CharacterType() const { return _characterType; }
    bool IsPlayer() const { return _characterType <= CharacterTypeEnum::kOtherPlayer; }
    bool IsMonster() const { return _characterType == CharacterTypeEnum::kMonster; }
    bool IsNPC() const { return _characterType == CharacterTypeEnum::kNPC; }
    /// Whether this is the actor that the player controls.
    bool IsOwnActor() const;
    bool IsBattleState() const { return _characterMoveInfo && _characterMoveInfo->_isBattleState; }
    int32_t GetLawful() const { return _characterMoveInfo ? _characterMoveInfo->lawful : 0; }
    /// In cells.
    int32_t GetCharacterSize() const;
    const EquipItemInfoData* GetEquipWeaponInfoData() const;
    /// Fades with the distance from the own actor.
    float GetSoundVolume() const;

    // Movement.
    void SetPosition(Vec3 cell);
    /// Refused while the actor is dead, stunned, appearing or without a state.
    void Move(Vec3 cell);
    /// The middle of a cell, on the ground when there is any.
    Vec3 CellPoint(Vec3 cell) const;
    /// Where the ground of its cells was found last, and for which.
    const NavMeshData::GroundHint& CellGround() const { return _cellGround; }
    /// In milliseconds per cell.
    void SetMoveSpeed(int32_t moveSpeed);
    int32_t GetMoveSpeed() const { return _moveSpeed; }
    /// Whether the step under way has had its time.
    bool IsMoveSendTime() const;
    void SetRotaionY(int32_t degrees);
    void LookTarget(Vec3 point);
    /// Where the actor is drawn.
    Vec3 GetRealPos() const { return IsDestroyed() ? Vec3(0) : Object().LocalPosition(); }
    Vec3 GetNavDestination() const;
    NavMeshAgent& GetNavMeshAgent() const;
    void UpdateLastActionTime() { _lastActionTime = Time::RealNow(); }

    // Clips. A clip that the model lacks has length 0 and never plays.
    void PlayAnimation(std::string_view clip);
    void StopAnimation();
    bool IsPlayAnimation(std::string_view clip) const;
    float AnimationLength(std::string_view clip) const;
    void SetAnimationSpeed(std::string_view clip, float speed);
    /// Sets the speed at which the clip lasts that long; its own speed unless `seconds` is positive.
    void SetAnimationDuration(std::string_view clip, float seconds);

    // States.
    /// Also re-enters the state in force. A dead actor accepts only the two death states.
    void ChangeState(CharacterStateType type);
    /// Leaves `step` of `state` out of the frames until a clip starts or stops playing, for a step that has nothing to
    /// do while the clip that it asks about plays on. At most one state waits so.
    void WaitForClipChange(CharacterState& state, ClassInfo::Callback step);
    bool IsCurrentState(CharacterStateType type) const;
    bool IsMoveState() const { return IsCurrentState(CharacterStateType::eMove); }
    /// Null until the kind is set. The class is in `CharacterStates.h`.
    CharacterSkillState* GetSkillState() const;
    /// A hit that waits for the end of the step; at most one does.
    void AddDamagedState() { _hasPendingDamage = true; }
    int32_t CountDamagedState() const { return _hasPendingDamage; }
    void RemoveDamagedStateAt(int32_t index) { _hasPendingDamage = _hasPendingDamage && index != 0; }
    /// Plays the attack after those before it. Three may wait; any more are dropped.
    void Attack(Ref<Character> target, const AttackInfo& info);
    void StopAttack() { ResetStartAttackCount(); }
    void ResetStartAttackCount();
    /// Attacks that wait for their turn to start.
    int32_t CountStartAttack() const;
    /// Marks the actor as fought by someone else, for five seconds.
    void SetIsDamaged();

    // Death and removal.
    bool IsDead() const;
    bool IsDeadWaiting() const { return _isDeadWaiting; }
    /// The death plays at the next hit, or in half a second.
    void SetDeatWaiting();
    void Dead();
    /// Removes the actor from the world, after its death clip if that is running.
    void ProcessRemove();

    // Model.
    /// 0 or less is the class's own model.
    void SetActiveTransformID(int32_t transformID);
    int32_t GetActiveTransformID() const { return _transformTableID; }
    const TransformTableData* GetActiveTransformTableData() const { return _transformTableData; }
    /// What taps and rays hit.
    CapsuleCollider* collider() const;
    void DisableCapsuleCollider();

    // The companion doll.
    /// The one that the move record names.
    void CreateMagicDoll();
    /// Null when its row or its model is missing.
    MagicDollCharacter* CreateMagicDoll(int32_t tableID, bool withEffect);
    /// Destroys the doll linked before; an empty handle only clears the link.
    void SetMagicDollCharacter(Ref<MagicDollCharacter> doll);
    Ref<MagicDollCharacter> GetMagicDollCharacter() const { return _dollCharacter; }
    void RemoveMagicDoll();
    /// What a doll tells its owner of each cell that it is set down on or sent to; another's doll is ignored.
    void NoteDollCell(const MagicDollCharacter& doll, Vec3 cell);

    // What floats over the actor.
    void CreateNicknameUI();
    void RemoveNicknameUI();
    void UpdateLawful();
    void ShowChatBubble(const std::string& text, bool emoticon);
    void AddMissEffect();
    void AddCriticalEffect();

    // Effects. Null when the row or its template is missing, or the settings hide the effect.
    /// At the row's bone. Attached, it follows the bone; free, it takes the actor's facing unless `ignoreRotation`.
    SceneObject* CharacterAddEffect(std::string_view effectID, bool attach = false, bool ignoreRotation = false);
    /// In front of the body, as the camera sees it.
    SceneObject* CharacterAddEffectOnTop(std::string_view effectID, bool attach = false);
    /// Whether the settings show effects of this kind.
    static bool FilterEffect(EffectSubType subType);
    /// The hit of an item's skill, a moment from now.
    void DelayStartAddEffect(const SkillTableData& skill, bool attach, bool critical);

    /// Each of these has one lasting effect, from the first buff row of its type.
    enum class Status { kWordLock, kUltiamteProtection, kKillingAura, kBanPosition, kHeartTracker, kPoison, kCount };
    void SetStatusEffect(Status status, bool shown);
    void AddWordLockEffect() { SetStatusEffect(Status::kWordLock, true); }
    void RemoveWordLockEffect() { SetStatusEffect(Status::kWordLock, false); }
    void AddUltiamteProtectionEffect() { SetStatusEffect(Status::kUltiamteProtection, true); }
    void RemoveUltiamteProtectionEffect() { SetStatusEffect(Status::kUltiamteProtection, false); }
    void AddKillingAuraEffect() { SetStatusEffect(Status::kKillingAura, true); }
    void RemoveKillingAuraEffect() { SetStatusEffect(Status::kKillingAura, false); }
    void AddBanPositionEffect() { SetStatusEffect(Status::kBanPosition, true); }
    void RemoveBanPositionEffect() { SetStatusEffect(Status::kBanPosition, false); }
    void AddHeartTrackerEffect() { SetStatusEffect(Status::kHeartTracker, true); }
    void RemoveHeartTrackerEffect() { SetStatusEffect(Status::kHeartTracker, false); }
    void AddPoisonEffect() { SetStatusEffect(Status::kPoison, true); }
    void RemovePoisonEffect() { SetStatusEffect(Status::kPoison, false); }

    // What each frame reads of the actor lies in three cache lines besides the component's first. The move record
    // leads, so that its start, which no frame reads, fills the line that the component's own fields end in; its
    // guild lies in the next line. Its last line, which says whether there is one and whether it hides, holds the
    // uid and the kinds that the plate and the minimap dot read as well; the line after it, what the actor's own
    // steps read.
    /// A player's last move record.
    std::optional<CharacterMoveInfo> _characterMoveInfo;
    int64_t _uid = 0;

private:
    CharacterTypeEnum _characterType = CharacterTypeEnum::kPlayer;

public:
    /// The type of `_currentState`, kept here so that asking for it reads nothing of the state.
    CharacterStateType _currentStateType{};
    /// Null for a player.
    const NPCTableData* _npcTableData = nullptr;

private:
    /// The type of the state whose step waits for a clip to start or stop, none when negative, and that step.
    int8_t _clipWaiter = -1;
    uint8_t _clipWaiterStep = ClassInfo::kUpdate;
    Ref<SceneObject> Obj_TransformEffect;

public:
    Ref<Animation> _animation;
    Ref<CharacterState> _currentState;

private:
    Ref<NavMeshAgent> _navAgent;

public:
    // What a move reads besides, and after it what no frame reads.
    /// The cell that the actor stands on or walks to.
    Vec3 _curPos{0};
    /// The class row of a player, the NPC row of any other actor.
    int32_t _tableID = 0;
    int32_t _curChunk = 0;
    bool _isPortal = false;

private:
    int32_t _moveSpeed = 0;
    double _lastActionTime = 0;
    /// Kept from the last search until the model is built again, so that a hit needs no search of the actor's objects.
    Ref<SceneObject> _topBone;
    const TransformTableData* _transformTableData = nullptr;

public:
    std::string _nickname;
    /// Another actor than the player has hit it within the last five seconds.
    bool IsDamaged = false;

    /// A player's model. Monsters and NPCs are their own.
    Ref<SceneObject> Obj_Character;
    Ref<SceneObject> HitBone;
    /// The bone that marks stand over, "ui_top", as `Find` gives it; null when the model has none.
    SceneObject* TopBone();
    Ref<NicknameUI> _nicknameUI;
    Ref<ChatBubbleUI> _chattingBubbleUI;
    Ref<MinimapPoint> _minimapPoint;

private:
    static constexpr size_t kStateCount = static_cast<size_t>(CharacterStateType::eAppear) + 1;
    static constexpr int32_t kNoModelYet = -2;

    template <class State>
    State* GetState() const {
        return static_cast<State*>(_stateDic[static_cast<size_t>(State::kType)].Get());
    }
    template <class... States>
    void AddStates();
    bool IgnoresHits() const;
    bool CanAttack() const { return !IsDead() && !IsCurrentState(CharacterStateType::eStun); }
    Routine PlayAttackInTurn(Ref<Character> target, AttackInfo info);
    void DieAndLeaveTarget();
    Routine RemoveAfterDeathClip();

    void FaceWalkingDirection();
    void CheckPortalEntry();
    void RemoveIfInactive();

    /// Takes the model's clip player as the actor's, which from then on tells the actor of each clip that starts or
    /// stops.
    void SetAnimation(Animation* animation);
    static void OnPlayChange(Component& actor);
    void ResumeClipWaiter();

    void FindHitBone();
    bool BuildModel();
    void TakeModelCollider();
    void AddOutline();
    void AddMark(const Ref<SceneObject>& mark);

    /// Where the ground of its cells was found last; it only spares searches.
    mutable NavMeshData::GroundHint _cellGround;
    /// The same for the cell asked about before that one, which an actor pacing to and fro asks about next.
    mutable NavMeshData::GroundHint _formerCellGround;
    Ref<CapsuleCollider> _collider;
    Ref<MagicDollCharacter> _dollCharacter;
    /// The doll's cell as it last told, so that a step of the owner reads the doll only when it must follow: a
    /// crowd's dolls lie far apart in memory.
    Vec3 _dollCell{0};
    bool potalTriggerEnter = false;

    std::array<Ref<CharacterState>, kStateCount> _stateDic;
    bool _hasPendingDamage = false;
    bool _isDeadWaiting = false;
    /// Attacks that wait for their turn.
    int32_t _coStartAttackCount = 0;
    RoutineHandle _mannerModeDamagedCoroutine;

    int32_t _transformTableID = kNoModelYet;
    std::array<Ref<SceneObject>, static_cast<size_t>(Status::kCount)> _statusEffects;
};

}  // namespace vosk
