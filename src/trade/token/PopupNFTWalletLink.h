#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class InputField;

/// Links the account to an external wallet by its address and secret.
class PopupNFTWalletLink : public WindowUI {
    VOSK_COMPONENT(PopupNFTWalletLink, WindowUI)

public:
    static inline Ref<PopupNFTWalletLink> Instance;

    void OnCreate() override { SetActive(false); }
    void Hide() override;

private:
    void OnClick_Btn_WalletLink();
    void OnClick_Btn_FindWallet() { OpenTokenMarket(); }
    void OnClick_Btn_NewWallet() { OpenTokenMarket(); }
    void OnClick_Close() { Hide(); }
    static void OpenTokenMarket();

    Ref<InputField> Input_Addr, Input_Secret;
};

}  // namespace vosk
