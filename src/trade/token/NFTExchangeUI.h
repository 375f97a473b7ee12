#pragma once

#include "ui/shared/RowList.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class BagShelf;
class Button;
class ItemSlotUI;
class Label;
class ScrollView;
class Toggle;
class WalletNFTItemListSlotUI;
struct NFTWalletItemInfo;

/// The token exchange: game points become tokens in the player's linked wallet, a daily draw gives tokens for
/// points, and tokens become red diamonds by mail. Its wallet tab moves token-capable items between the bag and the
/// wallet. The server decides everything; the window mirrors its numbers and checks only the obvious.
class NFTExchangeUI : public WindowUI {
    VOSK_COMPONENT(NFTExchangeUI, WindowUI)

public:
    enum Tab { kExchangeTab, kWalletTab };

    static inline Ref<NFTExchangeUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnLateUpdate() override;

    /// What a bag slot does on the wallet page.
    static void OnChangeToggle_NFTWalletInvenItem(ItemSlotUI& slot);
    static void OnClick_NFTWalletInvenItem(ItemSlotUI& slot);
    /// Only while the wallet page shows.
    void SetBtnExportEnable(bool isEnabled);
    /// Forgets the account's wallet, for the next account to ask afresh.
    void Clear();
    void RemoveWalletNFTItem(int64_t tokenId);
    void CopyAddrClipboard();
    /// The confirm of the secret box: the typed secret buys red diamonds.
    void Send_C2S_BAccount_MoxToken2RedDia();

    bool IsLinked() const { return !_walletAddr.empty(); }
    int SelectedTab() const { return _tabs.Shown(); }
    int64_t TokenCount() const { return _moxTokenCount; }

private:
    void ShowTab(int tab);
    void ShowExchangeTab();
    void ShowWalletTab();
    void SendInfo();
    void UpdateLabels();
    void UpdateTokenBlock();
    void UpdatePointBlock();
    void UpdateAccountLimit();
    void StartResetCountdown();
    void RequestWalletInven();
    void ClearWalletRows();
    void UpdateItemList();

    void OnChange_Toggle_MainTab() { _tabs.OnChange(); }
    void OnClick_MoxTokenRefresh();
    void OnClick_MoxPointRefresh() { UpdatePointBlock(); }
    void OnClick_DailySwapMoxToken();
    void OnClick_DailyDrawMoxToken();
    void OnClick_SwapRedDia();
    void OnClick_ShowMailBox();
    void OnClick_ShowPopupWalletLink();
    void OnClick_Close();
    void OnClick_NFTExport();
    void OnClick_NFTWalletRefresh();

    void Recv_S2C_BAccount_Info(const std::string& accountAddr, int64_t moxTokenCount, int32_t swapMoxPointRate,
                                int32_t drawCost, int32_t swapRedDiaRate, int64_t swapDailyToken, int64_t swapDrawToken,
                                int32_t accountTodayCount, int32_t accountTodayMaxCount, int32_t nextResetTime,
                                int32_t redDiaSwapTokenCount);
    void Recv_S2C_BAccount_Link(uint8_t result, const std::string& accountAddr, int64_t moxTokenCount);
    void Recv_S2C_BAccount_MoxPoint2MoxToken(uint8_t result, int64_t getMoxTokenCount, int64_t totalMoxTokenCount,
                                             int64_t swapDailyMoxToken, int32_t accountTodayCount,
                                             int32_t accountTodayMaxCount);
    void Recv_S2C_BAccount_MoxTokenDailyDraw(uint8_t result, int64_t getMoxTokenCount, int64_t totalMoxTokenCount,
                                             int64_t swapDrawToken);
    void Recv_S2C_BAccount_MoxToken2RedDia(uint8_t result, int64_t swapMoxTokenCount, int64_t moxTokenCount,
                                           int64_t getRedDiaCount);
    void Recv_S2C_BAccount_NFTWalletInven(const std::vector<NFTWalletItemInfo>& nftWalletItemInfoList);
    void Recv_S2C_BAccount_NFTExport(uint8_t result, int64_t itemUID);
    void Recv_S2C_BAccount_NFTImport(uint8_t result, int64_t tokenId);

    // Mirrored from the server.
    std::string _walletAddr;
    int64_t _moxTokenCount = 0;
    int32_t _swapMoxPointRate = 0;
    int32_t _drawCost = 0;
    int32_t _swapRedDiaRate = 0;
    int32_t _redDiaSwapTokenCount = 100;
    int64_t _swapDailyToken = 0;
    int64_t _swapDrawToken = 0;
    int32_t _accountTodaySwapCount = 0;
    int32_t _accountTodaySwapMax = 0;
    int32_t _nextSwapResetTime = 0;

    TabBar _tabs;
    double _lastClick_MoxTokenRefresh = -100;
    double _lastNftWalletRefresh = -100;
    bool _isWalletNFTInvenSended = false;
    bool _isReposition_WalletNFTItemList = false;
    RowList<WalletNFTItemListSlotUI> _walletNftItemList;

    std::vector<Ref<Toggle>> Toggle_MainTab;
    Ref<SceneObject> Obj_NFTExchangeUI, Obj_NFTInven;
    Ref<Label> Label_MoxTokenCount, Label_MoxPointCount, Label_SwapRate_MoxPoint2MoxToken,
        Label_SwapCount_DailyMoxPoint, Label_MoxPoint2MoxTokenServerLimit, Label_MoxPoint2MoxTokenAccountLimit,
        Label_DailyDrawCost, Label_DailyDraw_MoxPoint, Label_DailyDrawServerLimit, Label_SwapRate_MoxToken2RedDia,
        Label_SwapCount_RedDia, Label_RedDiaSwapTokenCount, Label_NextSwapResetTime;
    Ref<Button> Btn_MoxTokenLinkWallet, Btn_NFTExport;
    Ref<SceneObject> Obj_LinkedWallet;
    Ref<BagShelf> _bag;
    Ref<SceneObject> SL_WalletEmpty, Table_WalletItemList;
    Ref<ScrollView> ScrollVIew_WalletItemList;
    Ref<WalletNFTItemListSlotUI> Res_WalletItemListSlot;
};

}  // namespace vosk
