#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class PopupMission : public Component {
    VOSK_COMPONENT(PopupMission, Component)

public:
    static inline Ref<PopupMission> Instance;
    void Hide() { VOSK_UNBUILT(); }
    enum class Type {
        ItemCollection,
        MagicDollCollection,
        TransformCollection,
        QuestReward,
        ScenarioReward,
        GemStoneRankUp,
        SkillRankUp
    };
    struct ListInfo {
        Type _type;
        int32_t _tableID;
    };
    void AddCompleteInfo(ListInfo info) { VOSK_UNBUILT(); }
};

inline void PopupMission::Declare(ClassInfo&) {}

}  // namespace vosk
