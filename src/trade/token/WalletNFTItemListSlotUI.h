#pragma once

#include "engine/scene/Component.h"
#include "items/data/ClientItemInfo.h"
#include "wire/NFTWalletItemInfo.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;

/// One item held in the wallet, which can be brought back into the bag.
class WalletNFTItemListSlotUI : public Component {
    VOSK_COMPONENT(WalletNFTItemListSlotUI, Component)

public:
    void SetSlot(const NFTWalletItemInfo& info, ScrollView* scrollView);
    const NFTWalletItemInfo& Info() const { return _info; }

private:
    void OnClick_Btn_DetailInfo();
    void OnClick_Btn_NFTImport();

    NFTWalletItemInfo _info;
    bool _hasInfo = false;
    /// Its UID is the token's id.
    ItemPtr _item;
    Ref<ItemSlotUI> Item_SlotUI;
    Ref<Label> Label_ItemName, Label_PossibleJob;
};

}  // namespace vosk
