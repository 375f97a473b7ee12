#include "trade/exchange/ItemExchangeSellRegistUI.h"

#include "items/data/ClientItemInfo.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "network/Network.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "widgets/Button.h"
#include "wire/TradeMessages.h"

namespace vosk {

void ItemExchangeSellRegistUI::OnChangeToggle_ItemExchangeSellInvenItem(ItemSlotUI& slot) {
    ItemExchangeSellRegistUI& market = *Instance;
    const auto select = [&] {
        const ItemTableData* data = slot.ItemData();
        slot.OfferAction(data && data->Exchange && !slot._item->IsEquipped() ? "SL_Registration" : "");
        slot.ClearRedDot();
        market.SetSellRegistEnable(slot.itemButton->IsEnabled() && !market.IsMaxRegist());
    };
    slot.FollowSelection(select, [&] { market.SetSellRegistEnable(false); });
}

void ItemExchangeSellRegistUI::OnClick_ItemExchangeSellInvenItem(ItemSlotUI& slot) {
    if (!slot.ItemData()) return;
    Network::Request(PacketHelper::C2S_Item_Exchange_LastPrice_Send, slot.ItemData()->ID);
    ItemExchangeUI::Instance->_actionRecvLastPrice = [item = slot._item](int32_t price) {
        ItemExchangeSellRegistWindowUI::Instance->Show(item, price);
    };
    SelectSlotNameUI::Instance->Hide();
}

}  // namespace vosk
