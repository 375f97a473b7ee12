/*
 * Runs a window with two tabs: one exchanges points, tokens and red diamonds, the other shows the
 * bag's NFT items beside those in the linked wallet. Click handlers test what is known locally and
 * send a request or open a popup; the Recv functions then take over the server's numbers and
 * redraw the labels concerned. The info reply fills the fields that the exchange tab works from
 * and starts a countdown that ends by asking for the info again. The wallet list is asked for once
 * and kept until a refresh. Clear has to run between two accounts, since the fields outlive a
 * closing of the window.
 */
#include "trade/token/NFTExchangeUI.h"

#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "items/counter/ItemShelf.h"
#include "items/data/ClientItemInfo.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Application.h"
#include "social/mail/MailBoxUI.h"
#include "trade/token/PopupNFTExchange.h"
#include "trade/token/PopupNFTWalletLink.h"
#include "trade/token/WalletNFTItemListSlotUI.h"
#include "ui/popups/InputMessageBoxUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Countdown.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Toggle.h"
#include "wire/TradeMessages.h"

namespace vosk {
namespace {

using namespace PacketHelper;

// The points' template id, used both to count them in the bag and as the currency of the payment
// popups.
constexpr int32_t kPointTID = 1401;
// The wait between two manual refreshes; the token balance and the wallet list each keep their own
// time.
constexpr double kRefreshSeconds = 10;
constexpr int64_t kSecretLimit = 100;
// Names the countdown routine, so that a running one can be stopped before another is started.
constexpr std::string_view kResetCountdown = "ResetCountdown";

// Codes are particular to their reply: 3 is an unlinked account here, but too few points in the
// draw table below. The tables cannot stand in for one another.
constexpr ResultText kPointSwapResults[] = {{0, "kBAccount_MoxPoint2MoxToken_Result_Success"},
                                            {1, "kBAccount_MoxPoint2MoxToken_Result_ServerDailySwapTokenZero"},
                                            {2, "kBAccount_MoxPoint2MoxToken_Result_NotEnoughMoxPoint"},
                                            {3, "kBAccount_MoxPoint2MoxToken_Result_NotLinkAccount"},
                                            {4, "kBAccount_MoxPoint2MoxToken_Result_AccountDailySwapTokenOver"},
                                            {5, "kBAccount_MoxPoint2MoxToken_Result_TokenTransferError"},
                                            {6, "kBAccount_MoxPoint2MoxToken_Result_CantSwap"}};
constexpr ResultText kDrawResults[] = {{0, "kBAccount_MoxTokenDailyDraw_Result_Success"},
                                       {1, "kBAccount_MoxTokenDailyDraw_Result_Fail"},
                                       {2, "kBAccount_MoxTokenDailyDraw_Result_ServerDailyDrawTokenZero"},
                                       {3, "kBAccount_MoxTokenDailyDraw_Result_NotEnoughMoxPoint"},
                                       {4, "kBAccount_MoxTokenDailyDraw_Result_NotLinkAccount"},
                                       {5, "kBAccount_MoxTokenDailyDraw_Result_AccountDailySwapTokenOver"},
                                       {6, "kBAccount_MoxTokenDailyDraw_Result_TokenTransferError"},
                                       {7, "kBAccount_MoxTokenDailyDraw_Result_CantSwap"}};
constexpr ResultText kRedDiaResults[] = {{0, "kBAccount_MoxToken2RedDia_Result_Success"},
                                         {1, "kBAccount_MoxToken2RedDia_Result_NotLinkAccount"},
                                         {2, "kBAccount_MoxToken2RedDia_Result_NotEnoughMoxToken"},
                                         {3, "kBAccount_MoxToken2RedDia_Result_TokenTransferError"},
                                         {4, "kBAccount_MoxToken2RedDia_Result_CantSwap"}};
// A second wallet has no text of its own in the game; it is told apart from another member's.
constexpr ResultText kLinkResults[] = {{1, "kBAccount_Link_Result_MisMatchAddrSecret"},
                                       {2, "kBAccount_Link_Result_AlreadyLinkOtherMember"},
                                       {3, "kBAccount_Link_Result_AlreadyLinkOtherWallet"},
                                       {4, "kBAccount_Link_Result_DBError"}};
// A wrong secret says what a wrong link says.
constexpr ResultText kExportResults[] = {
    {0, "kBAccount_NFTExport_Result_Success"},       {1, "kBAccount_NFTExport_Result_MintFail"},
    {2, "kBAccount_NFTExport_Result_NotServerNFT"},  {3, "kBAccount_NFTExport_Result_TransferError"},
    {4, "kBAccount_NFTExport_Result_NotEnoughCost"}, {5, "kBAccount_NFTExport_Result_NotLinkAccount"},
    {6, "kBAccount_NFTExport_Result_CantExport"},    {7, "kBAccount_NFTExport_Result_IsLock"},
    {8, "kBAccount_Link_Result_MisMatchAddrSecret"}};
// The text for a wrong secret belongs to 7 here and to 8 in the export table.
constexpr ResultText kImportResults[] = {
    {0, "kBAccount_NFTImport_Result_Success"},         {1, "kBAccount_NFTImport_Result_TransferError"},
    {2, "kBAccount_NFTImport_Result_NotEnoughCost"},   {3, "kBAccount_NFTImport_Result_NotLinkAccount"},
    {4, "kBAccount_NFTImport_Result_CantImport"},      {5, "kBAccount_NFTImport_Result_InventoryFull"},
    {6, "kBAccount_NFTImport_Result_NotOwnerTokenId"}, {7, "kBAccount_Link_Result_MisMatchAddrSecret"}};

// Shared by the bag's filter and the export button, so both agree on what an NFT item is. An item
// without table data is left out.
bool IsListed(const ClientItemInfo& item) {
    const ItemTableData* data = item.TableData();
    return data && data->IsNft;
}

}  // namespace

void NFTExchangeUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_MainTab, Obj_NFTExchangeUI, Obj_NFTInven, Label_MoxTokenCount, Label_MoxPointCount,
                Label_SwapRate_MoxPoint2MoxToken, Label_SwapCount_DailyMoxPoint, Label_MoxPoint2MoxTokenServerLimit,
                Label_MoxPoint2MoxTokenAccountLimit, Label_DailyDrawCost, Label_DailyDraw_MoxPoint,
                Label_DailyDrawServerLimit, Label_SwapRate_MoxToken2RedDia, Label_SwapCount_RedDia,
                Label_RedDiaSwapTokenCount, Label_NextSwapResetTime, Btn_MoxTokenLinkWallet, Obj_LinkedWallet,
                Btn_NFTExport, _bag, SL_WalletEmpty, Table_WalletItemList, ScrollVIew_WalletItemList,
                Res_WalletItemListSlot);
    // Send_C2S_BAccount_MoxToken2RedDia is handed to the message box as a string in
    // OnClick_SwapRedDia, so renaming it means changing this list and that string together.
    VOSK_METHODS(OnChange_Toggle_MainTab, OnClick_MoxTokenRefresh, OnClick_MoxPointRefresh, OnClick_DailySwapMoxToken,
                 OnClick_DailyDrawMoxToken, OnClick_SwapRedDia, OnClick_ShowMailBox, OnClick_ShowPopupWalletLink,
                 OnClick_Close, OnClick_NFTExport, OnClick_NFTWalletRefresh, Send_C2S_BAccount_MoxToken2RedDia,
                 CopyAddrClipboard);
}

void NFTExchangeUI::OnCreate() {
    _tabs.Bind(Toggle_MainTab, [this](int tab) { ShowTab(tab); });
    _walletNftItemList.Bind(Res_WalletItemListSlot, *Table_WalletItemList);
    _bag->Configure(
        [](ItemSlotUI& slot) {
            slot.SetItemSlotUIType(ItemSlotUI::kDefault);
            slot.SetToggleChangeEvent(&OnChangeToggle_NFTWalletInvenItem);
            // The first tap chooses; a tap on the chosen item shows its details.
            slot.SetButtonClickEvent(&OnClick_NFTWalletInvenItem);
            slot.SetUseDetailInfo(true);
        },
        [](ItemSlotUI& slot) {
            // A list that is filled again starts with nothing chosen, and only what is unworn can be chosen.
            slot.SetToggleValue(false);
            SystemUtil::SetButtonEnable(slot.itemButton, slot._item && !slot._item->IsEquipped());
            // The choice has just been dropped, so there is nothing left for the export button to
            // act on.
            Instance->SetBtnExportEnable(false);
        });
    // The second function drops the choice and switches export off together, because the button
    // acts on whatever slot is selected.
    _bag->SetFilter(&IsListed, [this] {
        for (const Ref<ItemSlotUI>& slot : _bag->Slots()) {
            if (slot->IsToggleSelected()) slot->SetToggleValue(false);
        }
        SetBtnExportEnable(false);
    });
    // Replies are taken in while the window is closed.
    VOSK_HANDLE(S2C_BAccount_Info);
    VOSK_HANDLE(S2C_BAccount_Link);
    VOSK_HANDLE(S2C_BAccount_MoxToken2RedDia);
    VOSK_HANDLE(S2C_BAccount_MoxPoint2MoxToken);
    VOSK_HANDLE(S2C_BAccount_MoxTokenDailyDraw);
    VOSK_HANDLE(S2C_BAccount_NFTExport);
    VOSK_HANDLE(S2C_BAccount_NFTWalletInven);
    VOSK_HANDLE(S2C_BAccount_NFTImport);
    SetActive(false);
}

void NFTExchangeUI::Show() {
    WindowUI::Show();
    BeginFullScreen();
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowRedDia(true);
    // The countdown stopped when the window closed, so an opening on the exchange tab asks again.
    if (_tabs.Shown() == kExchangeTab) {
        SendInfo();
    } else if (_tabs.Shown() < 0) {
        // No tab is open, as after Clear. Opening one leads through ShowTab to ShowExchangeTab,
        // which sends the request itself, so none is sent here.
        _tabs.Open(kExchangeTab);
    }
}

void NFTExchangeUI::Hide() {
    // Read before WindowUI::Hide, so that hiding a window that is already closed leaves the top
    // bar alone.
    if (IsActive() && TopInfoUI::Instance) TopInfoUI::Instance->ShowRedDia(false);
    EndFullScreen();
    WindowUI::Hide();
}

// Leaves the closing to the top bar's escape key handling; without a top bar the button does
// nothing.
void NFTExchangeUI::OnClick_Close() {
    if (TopInfoUI::Instance) TopInfoUI::Instance->PressEscKey();
}

// Drops what belongs to one account, so that the next one starts from empty numbers, an empty
// wallet list and no open tab.
void NFTExchangeUI::Clear() {
    // Lets the wallet tab ask for the next account's list.
    _isWalletNFTInvenSended = false;
    // Stopped before the fields are zeroed: a running countdown writes its remaining time back
    // into _nextSwapResetTime.
    StopRoutine(kResetCountdown);
    _walletAddr.clear();
    _moxTokenCount = 0;
    _swapMoxPointRate = _drawCost = _swapRedDiaRate = 0;
    // A starting amount that the next info reply overwrites.
    _redDiaSwapTokenCount = 100;
    _swapDailyToken = _swapDrawToken = 0;
    _accountTodaySwapCount = _accountTodaySwapMax = 0;
    _nextSwapResetTime = 0;
    // Lies far enough back to allow a refresh at once: even at time 0 the gap is 100 seconds,
    // against a wait of 10.
    _lastClick_MoxTokenRefresh = _lastNftWalletRefresh = -100;
    ClearWalletRows();
    for (const Ref<Toggle>& tab : Toggle_MainTab) tab->SetValue(false);
    // With the tab forgotten, the next Show finds Shown() below 0 and opens the exchange tab anew.
    _tabs.Forget();
    // Until the next account's numbers come, the window shows none of the last one's.
    UpdateLabels();
    Label_NextSwapResetTime->SetText({});
}

void NFTExchangeUI::ShowTab(int tab) {
    if (tab == kExchangeTab) ShowExchangeTab();
    if (tab == kWalletTab) ShowWalletTab();
}

// Asks for the info at each switch to this tab, so the numbers and the countdown are renewed on
// coming back from the wallet.
void NFTExchangeUI::ShowExchangeTab() {
    Obj_NFTExchangeUI->SetActive(true);
    Obj_NFTInven->SetActive(false);
    SendInfo();
}

void NFTExchangeUI::ShowWalletTab() {
    Obj_NFTExchangeUI->SetActive(false);
    // The page has to be active before UpdateItemList runs, because SetBtnExportEnable ignores
    // calls while it is hidden.
    Obj_NFTInven->SetActive(true);
    RequestWalletInven();
    UpdateItemList();
}

void NFTExchangeUI::SendInfo() { Network::Request(C2S_BAccount_Info_Send); }

// The fields are stored first, since the countdown and the labels read them and not the arguments.
void NFTExchangeUI::Recv_S2C_BAccount_Info(const std::string& accountAddr, int64_t moxTokenCount,
                                           int32_t swapMoxPointRate, int32_t drawCost, int32_t swapRedDiaRate,
                                           int64_t swapDailyToken, int64_t swapDrawToken, int32_t accountTodayCount,
                                           int32_t accountTodayMaxCount, int32_t nextResetTime,
                                           int32_t redDiaSwapTokenCount) {
    _walletAddr = accountAddr;
    _moxTokenCount = moxTokenCount;
    _swapMoxPointRate = swapMoxPointRate;
    _drawCost = drawCost;
    _swapRedDiaRate = swapRedDiaRate;
    _swapDailyToken = swapDailyToken;
    _swapDrawToken = swapDrawToken;
    _accountTodaySwapCount = accountTodayCount;
    _accountTodaySwapMax = accountTodayMaxCount;
    // Seconds that are left, not a time of day: 3600 puts the reset an hour away.
    _nextSwapResetTime = nextResetTime;
    _redDiaSwapTokenCount = redDiaSwapTokenCount;
    StartResetCountdown();
    UpdateLabels();
    if (!IsLinked()) Toast("Msg_PleaseLinkYourWallet");
}

void NFTExchangeUI::UpdateLabels() {
    // The price in points of one token. A rate of 500 reads 500:1, and the payment popup of the
    // daily swap asks for the same 500.
    Label_SwapRate_MoxPoint2MoxToken->SetText(Format("{0}:1", FormatAmount(_swapMoxPointRate)));
    Label_SwapCount_DailyMoxPoint->SetText(FormatAmount(_swapMoxPointRate));
    Label_MoxPoint2MoxTokenServerLimit->SetText(FormatAmount(_swapDailyToken));
    Label_DailyDrawCost->SetText(FormatAmount(_drawCost));
    Label_DailyDraw_MoxPoint->SetText(FormatAmount(_drawCost));
    Label_DailyDrawServerLimit->SetText(FormatAmount(_swapDrawToken));
    // Both sides come from the server: a rate of 5 with a token count of 100 reads 5:100. The
    // token count is also the amount that a red diamond swap sends.
    Label_SwapRate_MoxToken2RedDia->SetText(
        Format("{0}:{1}", FormatAmount(_swapRedDiaRate), FormatAmount(_redDiaSwapTokenCount)));
    Label_SwapCount_RedDia->SetText(FormatAmount(_swapRedDiaRate));
    Label_RedDiaSwapTokenCount->SetText(FormatAmount(_redDiaSwapTokenCount));
    UpdateAccountLimit();
    UpdateTokenBlock();
    UpdatePointBlock();
}

// Shows used over allowed, such as 2/5. The same pair stops further swaps once the first number
// reaches the second.
void NFTExchangeUI::UpdateAccountLimit() {
    Label_MoxPoint2MoxTokenAccountLimit->SetText(
        Format("{0}/{1}", FormatAmount(_accountTodaySwapCount), FormatAmount(_accountTodaySwapMax)));
}

// The link button and the linked display exclude each other. Kept apart from UpdateLabels so that
// a reply which brings just a balance or an address can redraw this block alone.
void NFTExchangeUI::UpdateTokenBlock() {
    Btn_MoxTokenLinkWallet->Object().SetActive(!IsLinked());
    Obj_LinkedWallet->SetActive(IsLinked());
    Label_MoxTokenCount->SetText(FormatAmount(_moxTokenCount));
}

// The points are counted in the bag at each call and not kept in a field, so a change shows up
// when this is called again.
void NFTExchangeUI::UpdatePointBlock() {
    Label_MoxPointCount->SetText(FormatAmount(ItemInven::Instance->GetMyItemCount(kPointTID)));
}

void NFTExchangeUI::StartResetCountdown() {
    // Each info reply comes through here, and without the stop every one would leave another
    // countdown running and asking.
    StopRoutine(kResetCountdown);
    const auto show = [this](int64_t left) {
        // Written back at each step, so the field follows what is left and not what the reply once
        // said.
        _nextSwapResetTime = static_cast<int32_t>(left);
        Label_NextSwapResetTime->SetText(GetText("Label_TokenSwapResetTime", SystemUtil::TimeString(left)));
    };
    // At the end it asks again, and the reply starts the next day's countdown. A reset that is already due is asked
    // after a second's wait, so a server that is still turning the day over is asked once a second, not at once.
    if (_nextSwapResetTime > 0) {
        StartRoutine(CountDownSeconds(_nextSwapResetTime, show, [this] { SendInfo(); }), kResetCountdown);
    } else {
        // Shows 0 during the wait instead of the wait's own second. That also sets the field to 0
        // when the reply gave a negative time.
        StartRoutine(CountDownSeconds(
                         1, [show](int64_t) { show(0); }, [this] { SendInfo(); }),
                     kResetCountdown);
    }
}

void NFTExchangeUI::OnClick_MoxTokenRefresh() {
    const double now = Time::RealNow();
    // A gap of exactly 10 seconds is still refused. The time is noted only when a request goes
    // out, so impatient taps do not lengthen the wait.
    if (now - _lastClick_MoxTokenRefresh <= kRefreshSeconds) return;
    _lastClick_MoxTokenRefresh = now;
    SendInfo();
}

// The checks run from the player's own state to the server's: link, account limit, then the
// server's remaining tokens. With 5 of 5 swaps used, the account's message is shown even if the
// server has none left either. The request carries the count 1 and no price.
void NFTExchangeUI::OnClick_DailySwapMoxToken() {
    if (!IsLinked()) return Toast("kBAccount_MoxToken2RedDia_Result_NotLinkAccount");
    if (_accountTodaySwapCount >= _accountTodaySwapMax)
        return Toast("kBAccount_MoxPoint2MoxToken_Result_AccountDailySwapTokenOver");
    if (_swapDailyToken <= 0) return Toast("kBAccount_MoxPoint2MoxToken_Result_ServerDailySwapTokenZero");
    // The server compares the points held with the price.
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .title = GetText("Popup_Title_TokenExchange"),
                                        .text = GetText("Popup_Contents_TokenExchange", _swapMoxPointRate, 1),
                                        .payment = {kPointTID, _swapMoxPointRate},
                                        .confirmText = GetText("ToExchange"),
                                        .confirm = [] { Network::Request(C2S_BAccount_MoxPoint2MoxToken_Send, 1); }});
}

// On success the balance and both limits are taken over from the reply, not worked out from the
// old ones. A refusal changes no number and just shows its text.
void NFTExchangeUI::Recv_S2C_BAccount_MoxPoint2MoxToken(uint8_t result, int64_t, int64_t totalMoxTokenCount,
                                                        int64_t swapDailyMoxToken, int32_t accountTodayCount,
                                                        int32_t accountTodayMaxCount) {
    if (result == 0) {
        _moxTokenCount = totalMoxTokenCount;
        _swapDailyToken = swapDailyMoxToken;
        Label_MoxPoint2MoxTokenServerLimit->SetText(FormatAmount(_swapDailyToken));
        _accountTodaySwapCount = accountTodayCount;
        _accountTodaySwapMax = accountTodayMaxCount;
        UpdateAccountLimit();
        UpdateTokenBlock();
        UpdatePointBlock();
    }
    ToastResult(kPointSwapResults, result);
}

// The link is the one thing tested here. A used-up limit or too few points come back from the
// server as results 2, 3 and 5.
void NFTExchangeUI::OnClick_DailyDrawMoxToken() {
    if (!IsLinked()) return Toast("kBAccount_MoxTokenDailyDraw_Result_NotLinkAccount");
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .title = GetText("Popup_Title_TokenDraw"),
                                        .text = GetText("Popup_Contents_TokenDraw", _drawCost, 1),
                                        .payment = {kPointTID, _drawCost},
                                        .confirmText = GetText("SL_Btn_Draw"),
                                        .confirm = [] { Network::Request(C2S_BAccount_MoxTokenDailyDraw_Send, 1); }});
}

void NFTExchangeUI::Recv_S2C_BAccount_MoxTokenDailyDraw(uint8_t result, int64_t, int64_t totalMoxTokenCount,
                                                        int64_t swapDrawToken) {
    if (result == 0) {
        _moxTokenCount = totalMoxTokenCount;
        _swapDrawToken = swapDrawToken;
        Label_DailyDrawServerLimit->SetText(FormatAmount(_swapDrawToken));
        UpdateTokenBlock();
    }
    // The points are redrawn for result 1 as well as for success, whereas the token balance and
    // the remaining draw amount are taken over on success alone.
    if (result == 0 || result == 1) UpdatePointBlock();
    ToastResult(kDrawResults, result);
}

void NFTExchangeUI::OnClick_SwapRedDia() {
    if (!IsLinked()) return Toast("kBAccount_MoxToken2RedDia_Result_NotLinkAccount");
    // A first, coarse test: the amount for a whole swap is compared after the secret is typed.
    // With 40 tokens and a swap of 100 the box still opens, and the send function then stops with
    // the text for too few tokens.
    if (_moxTokenCount <= 0) return Toast("Msg_NotEnoughMoxToken");
    // The secret is typed for this swap alone, into a masked field that is wiped when the box closes.
    InputMessageBoxUI::Instance->PushMessageBox(GetText("Popup_Title_RedDiaExchange"),
                                                GetText("LinkWallet_EnterWalletSecret"), kSecretLimit, this,
                                                "Send_C2S_BAccount_MoxToken2RedDia", {}, nullptr, {}, {}, true);
}

// Reads the secret straight from the message box, so it has to run before the box closes and wipes
// its field. The secret goes into the request and is not stored in this window.
void NFTExchangeUI::Send_C2S_BAccount_MoxToken2RedDia() {
    const std::string& secret = InputMessageBoxUI::Instance->Input_Msg->Text();
    if (secret.empty()) return Toast("kBAccount_MoxToken2RedDia_Result_SecretEmpty");
    // Compared at sending time, because a reply may have changed the balance or the amount while
    // the box was open.
    if (_moxTokenCount < _redDiaSwapTokenCount) return Toast("kBAccount_MoxToken2RedDia_Result_NotEnoughMoxToken");
    Network::Request(C2S_BAccount_MoxToken2RedDia_Send, secret, _redDiaSwapTokenCount);
}

void NFTExchangeUI::Recv_S2C_BAccount_MoxToken2RedDia(uint8_t result, int64_t, int64_t moxTokenCount, int64_t) {
    // The red diamonds come by mail.
    if (result == 0) {
        _moxTokenCount = moxTokenCount;
        UpdateTokenBlock();
    }
    ToastResult(kRedDiaResults, result);
}

// A way to the mail, where the red diamonds of a swap arrive.
void NFTExchangeUI::OnClick_ShowMailBox() {
    if (MailBoxUI::Instance) MailBoxUI::Instance->Show();
}

// Without a link this opens the link popup. With one it shows the address, and confirming copies
// that address instead of linking again.
void NFTExchangeUI::OnClick_ShowPopupWalletLink() {
    if (!IsLinked()) return PopupNFTWalletLink::Instance->Show();
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .title = GetText("SL_Btn_WalletLink"),
                                        .text = _walletAddr + "\n" + GetText("Msg_YourWalletIsAlreadyLinked"),
                                        .confirmText = GetText("SL_BTN_CopyClipboard"),
                                        .confirm = [this] { CopyAddrClipboard(); }});
}

void NFTExchangeUI::CopyAddrClipboard() { Application::SetClipboard(_walletAddr); }

// Success is handled apart because kLinkResults has no entry for 0. A refusal returns before the
// popup is hidden and leaves the earlier address and balance in place.
void NFTExchangeUI::Recv_S2C_BAccount_Link(uint8_t result, const std::string& accountAddr, int64_t moxTokenCount) {
    if (result != 0) {
        ToastResult(kLinkResults, result);
        return;
    }
    Toast("kBAccount_Link_Result_Success");
    _walletAddr = accountAddr;
    _moxTokenCount = moxTokenCount;
    UpdateTokenBlock();
    PopupNFTWalletLink::Instance->Hide();
}

// The wallet tab.

void NFTExchangeUI::RequestWalletInven() {
    // The flag is set when the request goes out, not when the reply comes, so switching tabs while
    // waiting sends no second request.
    if (_isWalletNFTInvenSended) return;
    ClearWalletRows();
    Network::Request(C2S_BAccount_NFTWalletInven_Send);
    _isWalletNFTInvenSended = true;
}

void NFTExchangeUI::OnClick_NFTWalletRefresh() {
    const double now = Time::RealNow();
    // Here a gap of exactly 10 seconds is enough.
    if (now - _lastNftWalletRefresh < kRefreshSeconds) return;
    _lastNftWalletRefresh = now;
    ClearWalletRows();
    Network::Request(C2S_BAccount_NFTWalletInven_Send);
    // Marks the list as asked for, so that opening the wallet tab afterwards does not clear it and
    // ask again.
    _isWalletNFTInvenSended = true;
}

// The empty notice shows while a request is under way too, until the reply has brought at least
// one row.
void NFTExchangeUI::ClearWalletRows() {
    _walletNftItemList.Clear();
    SL_WalletEmpty->SetActive(true);
}

void NFTExchangeUI::Recv_S2C_BAccount_NFTWalletInven(const std::vector<NFTWalletItemInfo>& nftWalletItemInfoList) {
    // Rows are added to those already there. Both places that send the request clear the list
    // beforehand, and a new sender has to do the same or items would be listed twice.
    for (const NFTWalletItemInfo& info : nftWalletItemInfoList) {
        // An item whose template is unknown gets no row: a reply of three with one unknown shows
        // two.
        if (!ItemTable::GetProperty(info._tableID)) continue;
        _walletNftItemList.Add().SetSlot(info, ScrollVIew_WalletItemList.Get());
    }
    SL_WalletEmpty->SetActive(_walletNftItemList.empty());
    // The reply can come while the wallet tab is hidden, so the scroll reset is left to
    // OnLateUpdate.
    _isReposition_WalletNFTItemList = true;
}

// Takes out one row at most: after the first match isRemoved lets all later rows stay, even with
// the same id. An id that is not listed removes nothing.
void NFTExchangeUI::RemoveWalletNFTItem(int64_t tokenId) {
    bool isRemoved = false;
    _walletNftItemList.RemoveIf([&](const WalletNFTItemListSlotUI& row) {
        if (isRemoved || row.Info()._tokenId != tokenId) return false;
        // An assignment, not a comparison: it notes the removal and returns true for this row.
        return isRemoved = true;
    });
    SL_WalletEmpty->SetActive(_walletNftItemList.empty());
    _isReposition_WalletNFTItemList = true;
}

// The bag is refilled and then filtered again. Export goes off last, since the refill drops the
// choice.
void NFTExchangeUI::UpdateItemList() {
    _bag->UpdateItemList();
    _bag->Refilter();
    SetBtnExportEnable(false);
}

void NFTExchangeUI::OnLateUpdate() {
    // The order matters: while the tab is hidden the exchange is not reached, so the flag stays
    // set and the reset happens once the tab shows. The exchange then clears it, and the list does
    // not jump back at each frame.
    if (!Obj_NFTInven->IsActiveInHierarchy() || !std::exchange(_isReposition_WalletNFTItemList, false)) return;
    ScrollVIew_WalletItemList->ResetPosition();
}

// Calls made while the wallet tab is hidden are dropped; ShowWalletTab sets the button afresh
// through UpdateItemList.
void NFTExchangeUI::SetBtnExportEnable(bool isEnabled) {
    if (Obj_NFTInven->IsActiveInHierarchy()) SystemUtil::SetButtonEnable(Btn_NFTExport, isEnabled);
}

// Takes the first visible, selected slot with an item and hands that item to the popup; nothing is
// sent from here. With no fitting slot the click does nothing.
void NFTExchangeUI::OnClick_NFTExport() {
    for (const Ref<ItemSlotUI>& slot : _bag->Slots()) {
        if (!slot->Object().IsActiveInHierarchy() || !slot->IsToggleSelected() || !slot->_item) continue;
        // Tested again at the click, because the item may have been put on since the button was
        // enabled.
        if (!IsListed(*slot->_item) || slot->_item->IsEquipped()) continue;
        return PopupNFTExchange::Instance->PushPopup_Export(slot->_item);
    }
}

// A successful export sets the refresh time back to -100, so the player can reload the wallet list
// at once. The list is not asked for here.
void NFTExchangeUI::Recv_S2C_BAccount_NFTExport(uint8_t result, int64_t) {
    // The item leaves the bag by the server's own notice.
    if (result == 0) _lastNftWalletRefresh = -100;
    ToastResult(kExportResults, result);
}

// The imported token's row is removed by its id without loading the list again; a refusal leaves
// the row in place.
void NFTExchangeUI::Recv_S2C_BAccount_NFTImport(uint8_t result, int64_t tokenId) {
    ToastResult(kImportResults, result);
    if (result == 0) RemoveWalletNFTItem(tokenId);
}

void NFTExchangeUI::OnClick_NFTWalletInvenItem(ItemSlotUI& slot) {
    // A tap on a slot that is not yet chosen ends here, and the toggle handler takes care of the
    // choosing.
    if (!slot._isOnToggle || !slot._item) return;
    ItemDetailInfoUI::Instance->Show(slot._item, true);
    slot.EndClick();
}

// Ties the export button to the choice: selecting an unworn item enables it, while selecting a
// worn one or releasing the slot disables it.
void NFTExchangeUI::OnChangeToggle_NFTWalletInvenItem(ItemSlotUI& slot) {
    NFTExchangeUI& exchange = *Instance;
    const auto select = [&] {
        const ItemTableData* data = slot.ItemData();
        slot.ShowCaption(data && data->IsNft && !slot._item->IsEquipped() ? "SL_Select" : "");
        slot.ClearRedDot();
        // A selection made while the window is closed leaves the button alone.
        if (exchange.IsActive()) exchange.SetBtnExportEnable(!slot._item->IsEquipped());
    };
    slot.FollowSelection(select, [&] { exchange.SetBtnExportEnable(false); });
}

}  // namespace vosk
