#pragma once

#include "items/detail/ItemDetailWindow.h"

namespace vosk {

class Button;
class Toggle;

/// An item's full description, with what can be done with it.
class ItemDetailInfoUI : public ItemDetailWindow {
    VOSK_COMPONENT(ItemDetailInfoUI, ItemDetailWindow)

public:
    static inline Ref<ItemDetailInfoUI> Instance;

    using WindowUI::Show;
    /// `notUseButton` is for an item that the player does not own. One without a template is not shown.
    void Show(std::shared_ptr<ClientItemInfo> item, bool notUseButton);
    /// For crafting: no buttons, except the market's for a tradeable template.
    void ShowWithExchange(std::shared_ptr<ClientItemInfo> item);
    void UpdateInfo();

    Ref<Button> Btn_Exchange;

private:
    void DrawButtons();
    bool IsOwned() const;

    void OnBtnEquipClick();
    void OnBtnUnEquipClick();
    void OnBtnUseClick();
    void OnClick_BtnLock();
    void OnBtnEnchantClick();
    void OnClick_Btn_Compare();
    void OnClick_Btn_ItemExchange();
    void OnClick_Btn_Collection();

    bool _isDisplayOnly = false;
    Ref<Button> Btn_Enchant, Btn_Equip, Btn_UnEquip, Btn_Compare, Btn_Use;
    Ref<Toggle> Toggle_Lock;
    Ref<Label> Label_Exchangeable, Label_Warehouse;
};

}  // namespace vosk
