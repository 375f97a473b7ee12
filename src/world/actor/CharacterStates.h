#pragma once

#include "engine/scene/Component.h"
#include "wire/AttackInfo.h"
#include "world/actor/CharacterEnums.h"

namespace vosk {

class Character;
struct SkillTableData;

/// One thing that an actor can be doing. The component is enabled exactly while it is the actor's current state.
class CharacterState : public Component {
    VOSK_COMPONENT(CharacterState, Component)

public:
    void OnCreate() override;

    /// Enters the state.
    virtual void Execute() { SetEnabled(true); }
    /// Leaves the state. Its routines go on.
    virtual void StateStop() { SetEnabled(false); }

    CharacterStateType StateType() const { return _stateType; }
    Character& CharacterObj() const { return *_characterObj; }

private:
    friend class Character;

    CharacterStateType _stateType{};
    /// On the same object.
    Character* _characterObj = nullptr;
};

class CharacterIdleState : public CharacterState {
    VOSK_COMPONENT(CharacterIdleState, CharacterState)

public:
    static constexpr auto kType = CharacterStateType::eIdle;

    void Execute() override;
    void OnUpdate() override;

private:
    double _animationWaitStartTime = 0;
};

class CharacterMoveState : public CharacterState {
    VOSK_COMPONENT(CharacterMoveState, CharacterState)

public:
    static constexpr auto kType = CharacterStateType::eMove;

    void Execute() override;
    void OnUpdate() override;

    void SetPos(Vec3 start, Vec3 end);
    Vec3 StartPos() const { return _startPos; }
    Vec3 EndPos() const { return _endPos; }
    double MoveStartTime() const { return _moveStartTime; }

private:
    /// Monsters and passers-by take the time of their row for each step, whatever its length.
    bool HasRowTiming() const;
    void ChooseClipBySpeed();

    std::string_view _animationName;
    double _moveStartTime = 0;
    Vec3 _startPos{0}, _endPos{0};
};

class CharacterAttackState : public CharacterState {
    VOSK_COMPONENT(CharacterAttackState, CharacterState)

public:
    static constexpr auto kType = CharacterStateType::eAttack;

    void Execute() override;
    void OnUpdate() override;

    void SetAttackState(Ref<Character> target, const AttackInfo& info);
    /// The moment at which the blow lands or the arrow leaves.
    void AttackedEvent();

private:
    std::string_view ArrowEffect() const;

    Ref<Character> _targetCharacter;
    AttackInfo _attackInfo;
};

class CharacterSkillState : public CharacterState {
    VOSK_COMPONENT(CharacterSkillState, CharacterState)

public:
    static constexpr auto kType = CharacterStateType::eSkill;

    void Execute() override;
    void StateStop() override;
    void OnFixedUpdate() override;

    /// Comes before the change to `eSkill`. A `targetUID` of -1 is no target.
    void SetSkillInfo(int32_t skillID, int64_t targetUID, bool isMiss, bool isCritical);
    /// The moment at which the skill strikes.
    void SKillAttacked();

private:
    Character* FindTarget() const;
    void Launch(Character& target);

    const SkillTableData* _skillTableData = nullptr;
    int64_t _targetUID = -1;
    bool _isMiss = false;
    bool _isCritical = false;
};

class CharacterDamagedState : public CharacterState {
    VOSK_COMPONENT(CharacterDamagedState, CharacterState)

public:
    static constexpr auto kType = CharacterStateType::eDamaged;

    void Execute() override;
    void OnFixedUpdate() override;
};

class CharacterDeadState : public CharacterState {
    VOSK_COMPONENT(CharacterDeadState, CharacterState)

public:
    static constexpr auto kType = CharacterStateType::eDead;

    void Execute() override;

    /// The death clip or the lying pose is running.
    bool _isStart = false;

private:
    Routine Die();
};

/// A player who is dead already when first seen.
class CharacterSetDeadState : public CharacterState {
    VOSK_COMPONENT(CharacterSetDeadState, CharacterState)

public:
    static constexpr auto kType = CharacterStateType::eSetDead;

    void Execute() override;
};

class CharacterStunState : public CharacterState {
    VOSK_COMPONENT(CharacterStunState, CharacterState)

public:
    static constexpr auto kType = CharacterStateType::eStun;

    void Execute() override;
    void OnFixedUpdate() override;

private:
    Ref<SceneObject> Obj_StunEffect;
};

class CharacterAppearState : public CharacterState {
    VOSK_COMPONENT(CharacterAppearState, CharacterState)

public:
    static constexpr auto kType = CharacterStateType::eAppear;

    void Execute() override;
    void OnUpdate() override;
};

}  // namespace vosk
