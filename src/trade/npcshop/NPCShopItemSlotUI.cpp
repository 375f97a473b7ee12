/*
 * Shows one shop line with its item, price and any reason against buying it, and passes accepted
 * taps to NPCShopUI, which owns the order. SetSlot must run before the other methods, as they read
 * the stored line.
 */
#include "trade/npcshop/NPCShopItemSlotUI.h"

#include "combat/skills/SkillInven.h"
#include "items/slot/ItemSlotUI.h"
#include "trade/npcshop/NPCShopTable.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void NPCShopItemSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_itemSlot, Label_Name, Label_Reason, _price, Obj_Overlay);
    VOSK_METHODS(OnClick_ThisSlot);
}

void NPCShopItemSlotUI::SetSlot(const NPCShopTableData& line) {
    // Only the address is kept, so the row must outlive the slot. Refusal below already reads it.
    _line = &line;
    _itemSlot->SetItemSlotUIType(ItemSlotUI::kNpcShop);
    _itemSlot->SetDetailAction(&NPCShopUI::ShowSlotDetail);
    _itemSlot->ShowTemplate(line.ItemTableID);
    _itemSlot->SetButton();
    _itemSlot->SetButtonClickEvent([this] { OnClick_DetailInfo(); });
    Label_Name->SetText(_itemSlot->ItemData() ? _itemSlot->ItemData()->GetName() : "");
    _price->Show(line.CostItem, line.Price);

    const char* refusal = Refusal();
    Obj_Overlay->SetActive(refusal != nullptr);
    if (refusal) Label_Reason->SetText(GetText(refusal));
}

// Class comes before skill, so a line that fails both shows the class reason.
const char* NPCShopItemSlotUI::Refusal() const {
    if (!_line->CheckUseCharacter(MyCharacterInfo::Instance->_characterInfo._tableID)) return "CantBuy_Class";
    if (_line->SkillID != 0 && SkillInven::Instance->GetLearnSkill(_line->SkillID)) return "CantBuy_Already";
    return nullptr;
}

void NPCShopItemSlotUI::OnClick_ThisSlot() {
    // The limit is inclusive: with BuyMaxLevel 30, level 30 may buy and level 31 gets the toast.
    // It is tested here again because the level can rise while the list is open.
    if (_line->BuyMaxLevel > 0 && _line->BuyMaxLevel < MyCharacterInfo::Instance->_characterInfo._chrLevel) {
        return Toast("OverLevelCantBuy", _line->BuyMaxLevel);
    }
    if (Refusal()) return Toast("NoticeMessage_CantBuy");
    NPCShopUI::Instance->OnClick_ShopItemListSlot(*_line);
    OnClick_DetailInfo();
}

void NPCShopItemSlotUI::OnClick_DetailInfo() { NPCShopUI::Instance->ShowItemDetailInfo(_itemSlot->_item); }

}  // namespace vosk
