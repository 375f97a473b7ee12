#include "trade/token/PopupNFTWalletLink.h"

#include "network/Network.h"
#include "platform/Application.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/shared/Messages.h"
#include "widgets/InputField.h"
#include "wire/TradeMessages.h"

namespace vosk {

void PopupNFTWalletLink::Declare(ClassInfo& type) {
    VOSK_FIELDS(Input_Addr, Input_Secret);
    VOSK_METHODS(OnClick_Btn_WalletLink, OnClick_Btn_FindWallet, OnClick_Btn_NewWallet, OnClick_Close);
}

void PopupNFTWalletLink::Hide() {
    Input_Secret->SetText({});
    WindowUI::Hide();
}

void PopupNFTWalletLink::OnClick_Btn_WalletLink() {
    // The secret leaves the field at each press, whether it goes out or is refused here or by the server.
    const std::string secret = Input_Secret->Text();
    Input_Secret->SetText({});
    if (Input_Addr->Text().empty()) return Toast("LinkWallet_EnterWalletAddr");
    if (secret.empty()) return Toast("LinkWallet_EnterWalletSecret");
    Network::Request(PacketHelper::C2S_BAccount_Link_Send, Input_Addr->Text(), secret);
}

void PopupNFTWalletLink::OpenTokenMarket() {
    // The platform opens web addresses only.
    if (const GuideAddressTableData* page = GuideAddressTable::GetData("TokenMarket"))
        Application::OpenUrl(page->Address);
}

}  // namespace vosk
