#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class QuestAcceptUI : public Component {
    VOSK_COMPONENT(QuestAcceptUI, Component)

public:
    static inline Ref<QuestAcceptUI> Instance;
};

inline void QuestAcceptUI::Declare(ClassInfo&) {}

}  // namespace vosk
