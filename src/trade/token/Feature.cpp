/*
 * Registers the token window with its row and popups, and adds its HUD menu entry.
 */
#include "engine/scene/Registry.h"
#include "trade/token/NFTExchangeUI.h"
#include "trade/token/PopupNFTExchange.h"
#include "trade/token/PopupNFTWalletLink.h"
#include "trade/token/WalletNFTItemListSlotUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The entry holds the address of Instance, not its value, so this constant table can exist before
// the window does.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Token",
     .place = HudMenuButton::kExtendedMenu,
     .order = 200,
     .icon = "Icon_Wallet",
     .caption = "Btn_Main_Token",
     .window = &NFTExchangeUI::Instance},
};

}  // namespace

VOSK_FEATURE(trade_token) {
    registry.Add<WalletNFTItemListSlotUI, PopupNFTExchange, PopupNFTWalletLink, NFTExchangeUI>();
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
