#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class NFTExchangeUI : public WindowUI {
    VOSK_COMPONENT(NFTExchangeUI, WindowUI)

public:
    static inline Ref<NFTExchangeUI> Instance;
    /// What a bag slot does on the wallet page.
    static void OnChangeToggle_NFTWalletInvenItem(ItemSlotUI& slot);
    void Show() override { VOSK_UNBUILT(); }
    void SetBtnExportEnable(bool isEnabled) { VOSK_UNBUILT(); }
    void Clear() { VOSK_UNBUILT(); }
};

inline void NFTExchangeUI::Declare(ClassInfo&) {}

}  // namespace vosk
