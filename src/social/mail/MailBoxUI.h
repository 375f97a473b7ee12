#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class MailBoxUI : public WindowUI {
    VOSK_COMPONENT(MailBoxUI, WindowUI)

public:
    static inline Ref<MailBoxUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
};

inline void MailBoxUI::Declare(ClassInfo&) {}

}  // namespace vosk
