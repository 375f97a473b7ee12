#pragma once

#include "items/data/ItemEnums.h"
#include "ui/shared/RedDotGroup.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemExchangeHistoryUI;
class ItemExchangeSearchUI;
class ItemExchangeSellRegistUI;
class ItemExchangeSettlementUI;
class Label;
class Toggle;
class Widget;

/// The market's constants.
enum Item_Exchange_Enum : int32_t {
    kItemExchange_ItemCount = 9999,
    kItemExchange_SellRegistCount = 30,
    kItemExchange_MinPrice = 10,
    kItemExchange_MaxPrice = 9999999,
    kItemExchange_SellRegistFeeRate = 20,
    kItemExchange_SellBaseFeePercent = 2,
    kItemExchange_ListSize = 200,
    kItemExchange_SettlementListSize = 200,
};

enum ItemExchange_Open_Result : uint8_t {
    kItemExchange_Open_Result_Success,
    kItemExchange_Open_Result_LowLevel,
    kItemExchange_Open_Result_Off,
};

/// The player market: players list bag items for ruby, buy what others listed, collect what sold and read their past
/// trades. It opens only when the server allows it, and then on its search tab.
class ItemExchangeUI : public WindowUI {
    VOSK_COMPONENT(ItemExchangeUI, WindowUI)

public:
    enum class ItemExchangeRedDotType { None = -1, Settlement, End };
    enum Tab { kSearch, kSellRegist, kSettlement, kHistory };

    static inline Ref<ItemExchangeUI> Instance;

    ItemExchangeUI();
    void OnCreate() override;
    void OnStart() override;
    /// Asks the server; the window shows with its answer.
    void Show() override;
    void Hide() override;
    /// Opens the market already browsing one template, of that sub type.
    void ShowItemSearch(int32_t itemTableID_Start, ItemSubTypeEnum subType);

    void OnClick_Btn_Close() { Hide(); }
    void OnClick_MailBox();
    void OnChangeTab() { _tabs.OnChange(); }

    void ShowRedDot(ItemExchangeRedDotType eType);
    void HideRedDot(ItemExchangeRedDotType eType);
    bool IsRedDotShown(ItemExchangeRedDotType eType) const;

    /// The tab panel shown, or -1.
    int ShownTab() const { return _currectTab; }
    ItemExchangeSearchUI& SearchPanel() const;
    ItemExchangeSellRegistUI& SellPanel() const;
    ItemExchangeSettlementUI& SettlementPanel() const;
    ItemExchangeHistoryUI& HistoryPanel() const;

    /// The sieges' share of the market fee, in whole percent, as the last opening reported it.
    uint8_t _totalSiegeTax = 0;
    /// What the next last-price reply is handed to.
    std::function<void(int32_t)> _actionRecvLastPrice;

private:
    void ShowTab(int tab);
    void Recv_S2C_ItemExchange_Open(uint8_t result, uint8_t totalSiegeTax);
    void Recv_S2C_Item_Exchange_LastPrice(float lastPrice);

    TabBar _tabs;
    RedDotGroup _redDots;
    int _currectTab = -1;
    bool _isStarted = false;
    std::function<void()> _actionRecvOpen;

    std::vector<Ref<Toggle>> Toggles_Tab;
    std::vector<Ref<Widget>> Sprite_RedDot;
    Ref<ItemExchangeSearchUI> _searchUI;
    Ref<ItemExchangeSellRegistUI> _sellRegistUI;
    Ref<ItemExchangeSettlementUI> _settlementUI;
    Ref<ItemExchangeHistoryUI> _historyUI;
};

}  // namespace vosk
