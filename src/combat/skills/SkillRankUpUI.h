#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class SkillRankUpUI : public WindowUI {
    VOSK_COMPONENT(SkillRankUpUI, WindowUI)

public:
    static inline Ref<SkillRankUpUI> Instance;
};

inline void SkillRankUpUI::Declare(ClassInfo&) {}

}  // namespace vosk
