#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class QuestLogUI : public WindowUI {
    VOSK_COMPONENT(QuestLogUI, WindowUI)

public:
    static inline Ref<QuestLogUI> Instance;
};

inline void QuestLogUI::Declare(ClassInfo&) {}

}  // namespace vosk
