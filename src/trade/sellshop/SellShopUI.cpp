#include "trade/sellshop/SellShopUI.h"

#include "items/data/ClientItemInfo.h"
#include "items/slot/ItemSlotUI.h"

namespace vosk {

void SellShopUI::OnChangeToggle_SellShopInvenItem(ItemSlotUI& slot) {
    SellShopUI& shop = *Instance;
    if (slot._item && slot._isOnToggle != slot.IsToggleSelected()) shop.ShowItemDetailInfo(slot._item);
    const bool isListed = slot._item && shop.IsInSellList(slot._item->UID());
    const auto select = [&] {
        const ItemTableData* data = slot.ItemData();
        const bool canSell = data && data->SellGold > 0 && slot._item->IsSpendable();
        slot.OfferAction(!canSell ? "" : isListed ? "NpcSell_Remove" : "SL_Sell");
        slot.ClearRedDot();
    };
    slot.FollowSelection(select, [&] { slot.ShowCaption(isListed ? "SL_Select" : ""); });
}

void SellShopUI::OnClick_SellShopInvenItem(ItemSlotUI& slot) {
    if (!slot._isOnToggle) return;
    Instance->OnClick_ItemInvenSlot(slot);
    slot.EndClick();
}

void SellShopUI::ShowSlotDetail(ItemSlotUI& slot) { Instance->ShowItemDetailInfo(slot._item); }

}  // namespace vosk
