#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

/// The pop-up of emoticons and stored macro lines that opens over the chat window.
class ChatPopupMacro : public WindowUI {
    VOSK_COMPONENT(ChatPopupMacro, WindowUI)

public:
    static inline Ref<ChatPopupMacro> Instance;

    void OnCreate() override { Instance = *this; }
    void Hide() override { VOSK_UNBUILT(); }
};

inline void ChatPopupMacro::Declare(ClassInfo&) {}

}  // namespace vosk
