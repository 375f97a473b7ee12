#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class QuestProgressUI : public Component {
    VOSK_COMPONENT(QuestProgressUI, Component)

public:
    static inline Ref<QuestProgressUI> Instance;
};

inline void QuestProgressUI::Declare(ClassInfo&) {}

}  // namespace vosk
