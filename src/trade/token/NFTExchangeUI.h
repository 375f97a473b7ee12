#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class NFTExchangeUI : public WindowUI {
    VOSK_COMPONENT(NFTExchangeUI, WindowUI)

public:
    static inline Ref<NFTExchangeUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    void SetBtnExportEnable(bool isEnabled) { VOSK_UNBUILT(); }
    void Clear() { VOSK_UNBUILT(); }
};

inline void NFTExchangeUI::Declare(ClassInfo&) {}

}  // namespace vosk
