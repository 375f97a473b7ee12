#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class GemStoneContentsUI : public WindowUI {
    VOSK_COMPONENT(GemStoneContentsUI, WindowUI)

public:
    static inline Ref<GemStoneContentsUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    enum TabType { None = -1, Equip, Enchant, Reproduction, RankUp };
    void ShowType(TabType type) { VOSK_UNBUILT(); }
    enum class Type { None = -1, Equip, Enchant, Reproduction, RankUp };
};

inline void GemStoneContentsUI::Declare(ClassInfo& type) { VOSK_METHODS(ShowType); }

}  // namespace vosk
