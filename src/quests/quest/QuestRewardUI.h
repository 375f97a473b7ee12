#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class QuestRewardUI : public WindowUI {
    VOSK_COMPONENT(QuestRewardUI, WindowUI)

public:
    static inline Ref<QuestRewardUI> Instance;
};

inline void QuestRewardUI::Declare(ClassInfo&) {}

}  // namespace vosk
