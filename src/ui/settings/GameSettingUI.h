#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class GameSettingUI : public Component {
    VOSK_COMPONENT(GameSettingUI, Component)

public:
    static inline Ref<GameSettingUI> Instance;
    int _nickname = 0;
    int _npc = 0;
    int _miss = 0;
    int _critical = 0;
    bool IsShow_DamageEffect = true;
    int _effect_Skill = 0;
    int _effect_Transform = 0;
    int _effect_TransformGrade = 0;
    int _effect_Pet = 0;
    int _effect_DropItem = 0;
};

inline void GameSettingUI::Declare(ClassInfo&) {}

}  // namespace vosk
