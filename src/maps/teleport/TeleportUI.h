#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class TeleportUI : public WindowUI {
    VOSK_COMPONENT(TeleportUI, WindowUI)

public:
    static inline Ref<TeleportUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    bool isShowLocalMap = false;
    /// Opens on the map of the area the player is in.
    void ShowLocalMap() {
        isShowLocalMap = true;
        Show();
    }
};

inline void TeleportUI::Declare(ClassInfo& type) { VOSK_METHODS(ShowLocalMap); }

}  // namespace vosk
