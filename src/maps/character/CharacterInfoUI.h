#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class CharacterInfoUI : public WindowUI {
    VOSK_COMPONENT(CharacterInfoUI, WindowUI)

public:
    static inline Ref<CharacterInfoUI> Instance;
    void UpdateStatInfoUI() { VOSK_UNBUILT(); }
    void ShowStatInfo() { VOSK_UNBUILT(); }
};

inline void CharacterInfoUI::Declare(ClassInfo&) {}

}  // namespace vosk
