#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// Automatic hunting. It only decides what comes next; the world finds, walks, strikes and picks up.
class AutoManager : public Component {
    VOSK_COMPONENT(AutoManager, Component)

public:
    enum AutoState { eAutoState_Stop, eAutoState_FindTarget, eAutoState_Attack, eAutoState_GetDropItem };

    static inline Ref<AutoManager> Instance;

    void OnLateUpdate() override;

    bool IsAuto() const { return _isAuto; }
    /// Enters the state that fits the world's target, so the world calls it after every change of target too.
    void SetAuto(bool isAuto);
    AutoState State() const { return _autoState; }
    void ChangeState(AutoState changeState);

private:
    void Enter_Attack();
    void Update_FindTarget();
    void Update_Attack();
    void Update_GetDropItem();
    /// Each returns whether it found something and changed the state for it.
    bool TakeMonster();
    bool TakeDrop();

    bool _isAuto = false;
    AutoState _autoState = eAutoState_Stop;
};

}  // namespace vosk
