#pragma once

#include "companions/window/CompanionPanels.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

/// What the doll window and the card window share.
class CompanionUI : public WindowUI {
    VOSK_COMPONENT(CompanionUI, WindowUI)

public:
    void Show() override { VOSK_UNBUILT(); }
    /// The card window calls its last tab `Decide`.
    enum TabType { None = -1, Info, Synthesis, Collection, Bless, Exchange, Decide = Exchange };
    void ShowType(TabType tab) { VOSK_UNBUILT(); }

    void ShowRedDot(TabType tab) { VOSK_UNBUILT(); }
    void HideRedDot(TabType tab) { VOSK_UNBUILT(); }
    void RefleshUI(bool listTabReflesh) { VOSK_UNBUILT(); }

    Ref<CompanionList> _list;
    Ref<CompanionSynthesis> _synthesis;
    Ref<CompanionBless> _bless;
    Ref<CompanionExchange> _exchange;
};

inline void CompanionUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_list, _synthesis, _bless, _exchange);
    VOSK_METHODS(ShowType);
}

}  // namespace vosk
