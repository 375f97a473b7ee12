#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class CostView;
class InputField;
class ItemSlotUI;
class Label;

/// Asks for the fee and the wallet's secret before an item goes into the wallet or comes out of it.
class PopupNFTExchange : public WindowUI {
    VOSK_COMPONENT(PopupNFTExchange, WindowUI)

public:
    enum class NFTExchangeMode { kNone, kExport, kImport };

    static inline Ref<PopupNFTExchange> Instance;

    void OnCreate() override;
    void Hide() override;

    void PushPopup_Export(const ItemPtr& item) { Push(item, NFTExchangeMode::kExport); }
    /// The wallet item's token id is its UID.
    void PushPopup_Import(const ItemPtr& item) { Push(item, NFTExchangeMode::kImport); }

    NFTExchangeMode Mode() const { return _currentMode; }

private:
    void Push(const ItemPtr& item, NFTExchangeMode mode);
    void OnClick_Confirm();
    void OnClick_DetailInfo();
    void OnClick_Close() { Hide(); }

    NFTExchangeMode _currentMode = NFTExchangeMode::kNone;
    ItemPtr _item;
    bool _isNotEnoughCostItem = false;

    Ref<InputField> Input_Secret;
    Ref<SceneObject> Obj_InputSecret;
    Ref<ItemSlotUI> ItemSlot_TargetItem;
    Ref<Label> Label_Title, Label_ItemName, Label_ExportTIp, Label_BtnConfirm;
    Ref<CostView> _currentCost, _btnCost;
};

}  // namespace vosk
