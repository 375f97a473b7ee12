#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class QuestProgressUI : public Component {
    VOSK_COMPONENT(QuestProgressUI, Component)

public:
    static inline Ref<QuestProgressUI> Instance;
    void Show(bool isScenario) { VOSK_UNBUILT(); }
    void Open() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    bool IsScenario = false;
};

inline void QuestProgressUI::Declare(ClassInfo&) {}

}  // namespace vosk
