/*
 * Runs the market window: it asks the server to open, shows itself once the answer is a success,
 * and swaps four panels by tab. Work that must wait for an answer is kept in `_actionRecvOpen` or
 * `_actionRecvLastPrice` and taken out when that answer arrives. Red dots are kept both on the tab
 * sprites and in `_redDots`, which feeds the menu's dot. The panels' packet handlers are
 * registered at creation, before the window is first opened.
 */
#include "trade/exchange/ItemExchangeUI.h"

#include <cmath>

#include "combat/settings/NearByTargetSettingUI.h"
#include "foundation/tables/GlobalTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/mail/MailBoxUI.h"
#include "trade/exchange/ItemExchangeHistoryUI.h"
#include "trade/exchange/ItemExchangeSearchUI.h"
#include "trade/exchange/ItemExchangeSellRegistUI.h"
#include "trade/exchange/ItemExchangeSettlementUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Relies on `End` being the last enumerator, so that its value equals the number of dots.
constexpr int kRedDotCount = static_cast<int>(ItemExchangeUI::ItemExchangeRedDotType::End);

}  // namespace

void ItemExchangeUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggles_Tab, Sprite_RedDot, _searchUI, _sellRegistUI, _settlementUI, _historyUI);
    VOSK_METHODS(OnClick_Btn_Close, OnClick_MailBox, OnChangeTab);
}

ItemExchangeUI::ItemExchangeUI() : _redDots(kRedDotCount, MenuDotFeed(MenuRedDotType::kItemExchange)) {}

void ItemExchangeUI::OnCreate() {
    ReportMenuDots(MenuRedDotType::kItemExchange, _redDots);
    for (const Ref<Widget>& dot : Sprite_RedDot) dot->SetActive(false);
    _tabs.Bind(Toggles_Tab, [this](int tab) { ShowTab(tab); });
    VOSK_HANDLE(S2C_ItemExchange_Open);
    VOSK_HANDLE(S2C_Item_Exchange_LastPrice);
    // The settlement and sell panels answer from the start: the unsettled list asked at world entry, a sale notice
    // and the listing limit work while the market was never opened.
    _settlementUI->AwakeAddpackets();
    _sellRegistUI->AwakeAddpackets();
    _sellRegistUI->AwakeInstance();
    // Comes last, when the handlers and tabs are already set up.
    SetActive(false);
}

void ItemExchangeUI::OnStart() {
    _isStarted = true;
    // The same level gate as the settlement tab's own request; its answer can light the dot before
    // the market is ever opened.
    if (MyCharacterInfo::Instance->_characterInfo._chrLevel >= GlobalTable::Note("ItemExchange_Level_Entry"))
        _settlementUI->Send_C2S_Item_Exchange_Settlement(true);
}

// Only asks; the window itself appears in `Recv_S2C_ItemExchange_Open`. The request goes out even
// when the HUD is absent, and only the full-screen step is skipped.
void ItemExchangeUI::Show() {
    Network::Request(PacketHelper::C2S_ItemExchange_Open_Send);
    if (!TopInfoUI::Instance || !MainUI::Instance) return;
    BeginFullScreen();
    if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
}

void ItemExchangeUI::ShowItemSearch(int32_t itemTableID_Start, ItemSubTypeEnum subType) {
    Network::Request(PacketHelper::C2S_ItemExchange_Open_Send);
    // The search waits for the server's consent. The arguments are copied into the closure because
    // this call has returned by then, and a second call before the answer replaces the first
    // search.
    _actionRecvOpen = [this, itemTableID_Start, subType] { _searchUI->SearchFromName(itemTableID_Start, subType); };
}

void ItemExchangeUI::Hide() {
    WindowUI::Hide();
    if (MainUI::Instance && TopInfoUI::Instance) EndFullScreen();
}

void ItemExchangeUI::OnClick_MailBox() {
    // Closing first ends the market's full screen before the mailbox opens.
    Hide();
    if (MailBoxUI::Instance) MailBoxUI::Instance->Show();
}

void ItemExchangeUI::Recv_S2C_ItemExchange_Open(uint8_t result, uint8_t totalSiegeTax) {
    // An opening continuation runs at most once, and never after a refusal.
    std::function<void()> then = std::exchange(_actionRecvOpen, {});
    if (result == kItemExchange_Open_Result_Off) {
        Toast("ItemExchangeState_OpenRestriction");
        Hide();
    } else if (result == kItemExchange_Open_Result_LowLevel) {
        Toast("Msg_Limit_ItemExchange");
        Hide();
    } else if (result == kItemExchange_Open_Result_Success) {
        WindowUI::Show();
        // Forgets the last tab before the search tab is opened. Otherwise `ShowTab` would take a
        // market last left on search for already showing it, and return early.
        _currectTab = -1;
        _totalSiegeTax = totalSiegeTax;
        _tabs.Open(kSearch);
        if (!MainUI::Instance || !TopInfoUI::Instance) {
            // Without the HUD nothing is shown, and what waited for the opening waits for the next one.
            _actionRecvOpen = std::move(then);
            return Hide();
        }
        BeginFullScreen();
        // Runs after the search tab is opened, so a waiting search works on a panel that is
        // already shown.
        if (then) then();
    }
}

void ItemExchangeUI::ShowTab(int tab) {
    // Choosing the current tab again does not reload its panel.
    if (tab < 0 || tab == _currectTab) return;
    _currectTab = tab;
    // All four panels are hidden before one is shown, so no two overlap; an unknown tab number
    // leaves them all hidden.
    _searchUI->Hide();
    _sellRegistUI->Hide();
    _settlementUI->Hide();
    _historyUI->Hide();
    switch (tab) {
        case kSearch:
            _searchUI->Show();
            break;
        case kSellRegist:
            _sellRegistUI->Show();
            break;
        case kSettlement:
            _settlementUI->Show();
            break;
        case kHistory:
            _historyUI->Show();
            break;
        default:
            break;
    }
}

void ItemExchangeUI::Recv_S2C_Item_Exchange_LastPrice(float lastPrice) {
    // A price below 0, or no number at all, is 0.
    if (!(lastPrice > 0)) lastPrice = 0;
    // Emptied before the call, so the callback can store a new one for another price request
    // without losing it.
    std::function<void(int32_t)> then = std::exchange(_actionRecvLastPrice, {});
    // Rounds up to whole rubies: 33.33 becomes 34, and a price of 0 stays 0.
    if (then) then(SaturatingCast<int32_t>(std::ceil(static_cast<double>(lastPrice))));
}

void ItemExchangeUI::ShowRedDot(ItemExchangeRedDotType eType) {
    const int dot = static_cast<int>(eType);
    if (dot < 0 || dot >= kRedDotCount) return;
    // The window may have fewer sprites than there are dot types; a type without a sprite is still
    // recorded for the menu.
    if (dot < std::ssize(Sprite_RedDot)) Sprite_RedDot[dot]->SetActive(true);
    _redDots.Show(dot);
}

// Mirrors `ShowRedDot` with the same bounds, so sprite and menu record change together.
void ItemExchangeUI::HideRedDot(ItemExchangeRedDotType eType) {
    const int dot = static_cast<int>(eType);
    if (dot < 0 || dot >= kRedDotCount) return;
    if (dot < std::ssize(Sprite_RedDot)) Sprite_RedDot[dot]->SetActive(false);
    _redDots.Hide(dot);
}

// These accessors dereference the bound panels without a check, so the scene must have all four in
// place.
ItemExchangeSearchUI& ItemExchangeUI::SearchPanel() const { return *_searchUI; }
ItemExchangeSellRegistUI& ItemExchangeUI::SellPanel() const { return *_sellRegistUI; }
ItemExchangeSettlementUI& ItemExchangeUI::SettlementPanel() const { return *_settlementUI; }
ItemExchangeHistoryUI& ItemExchangeUI::HistoryPanel() const { return *_historyUI; }

bool ItemExchangeUI::IsRedDotShown(ItemExchangeRedDotType eType) const {
    // Asks the record and not the sprite, so it also answers for a type that has no sprite.
    return _redDots.IsLit(static_cast<int>(eType));
}

}  // namespace vosk
