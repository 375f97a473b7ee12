#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class PVPContentsUI : public WindowUI {
    VOSK_COMPONENT(PVPContentsUI, WindowUI)

public:
    static inline Ref<PVPContentsUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    enum class PVPRedDotType { None = -1, History, Honor, End };
    void ShowRedDot(PVPRedDotType type) { VOSK_UNBUILT(); }
    void HideRedDot(PVPRedDotType type) { VOSK_UNBUILT(); }
    void ShowBuffTooltip(int32_t buffID) { VOSK_UNBUILT(); }

    /// The history tab has been shown since the window last closed.
    bool IsView_PVPHistory = false;
};

inline void PVPContentsUI::Declare(ClassInfo&) {}

}  // namespace vosk
