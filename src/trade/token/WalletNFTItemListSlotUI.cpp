/*
 * Turns one wallet record into a client item, so that the row can hand it to the same slot, detail
 * window and pop-up that take other items. Until SetSlot has run, both buttons do nothing.
 */
#include "trade/token/WalletNFTItemListSlotUI.h"

#include "items/detail/ItemDetailInfoUI.h"
#include "items/slot/ItemSlotUI.h"
#include "trade/exchange/ItemExchangeSlotUI.h"
#include "trade/token/PopupNFTExchange.h"
#include "widgets/Label.h"

namespace vosk {

void WalletNFTItemListSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Item_SlotUI, Label_ItemName, Label_PossibleJob);
    VOSK_METHODS(OnClick_Btn_DetailInfo, OnClick_Btn_NFTImport);
}

void WalletNFTItemListSlotUI::SetSlot(const NFTWalletItemInfo& info, ScrollView* scrollView) {
    _info = info;
    _hasInfo = true;
    ItemInfo item = ListingItemInfo(info._tableID, info._itemCount, info._attributeType, info._attributeEnchant,
                                    info._option, info._option_Value);
    // The import pop-up sends the item's UID, so the token id has to be in place before the item
    // is filled.
    item._uid = info._tokenId;
    // Created on the first call only; a row that is set again refills the same object.
    if (!_item) _item = ClientItemInfo::Create(item);
    _item->SetIteminfo(item);
    Item_SlotUI->SetOnlyIcon();
    Item_SlotUI->SetSlotInfo(_item, scrollView);
    Label_ItemName->SetText(_item->GetName(false));
    const ItemTableData* data = _item->TableData();
    Label_PossibleJob->SetText(data ? data->UseableClassText() : std::string());
}

void WalletNFTItemListSlotUI::OnClick_Btn_DetailInfo() {
    if (_item) ItemDetailInfoUI::Instance->Show(_item, true);
}

void WalletNFTItemListSlotUI::OnClick_Btn_NFTImport() {
    if (_hasInfo) PopupNFTExchange::Instance->PushPopup_Import(_item);
}

}  // namespace vosk
