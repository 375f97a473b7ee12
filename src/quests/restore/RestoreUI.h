#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class RestoreUI : public WindowUI {
    VOSK_COMPONENT(RestoreUI, WindowUI)

public:
    static inline Ref<RestoreUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    void Send_C2S_Death_Penalty_ExpList(bool isWait) { VOSK_UNBUILT(); }
    void Send_C2S_Death_Penalty_ItemList(bool isWait) { VOSK_UNBUILT(); }
};

inline void RestoreUI::Declare(ClassInfo&) {}

}  // namespace vosk
