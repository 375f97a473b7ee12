#include "trade/token/NFTExchangeUI.h"

#include "items/data/ClientItemInfo.h"
#include "items/slot/ItemSlotUI.h"

namespace vosk {

void NFTExchangeUI::OnChangeToggle_NFTWalletInvenItem(ItemSlotUI& slot) {
    NFTExchangeUI& exchange = *Instance;
    const auto select = [&] {
        const ItemTableData* data = slot.ItemData();
        slot.ShowCaption(data && data->IsNft && !slot._item->IsEquipped() ? "SL_Select" : "");
        slot.ClearRedDot();
        if (exchange.IsActive()) exchange.SetBtnExportEnable(!slot._item->IsEquipped());
    };
    slot.FollowSelection(select, [&] { exchange.SetBtnExportEnable(false); });
}

}  // namespace vosk
