#include "combat/quickslots/QuickSlotUI.h"
#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/SkillDetailInfoUI.h"
#include "combat/skills/SkillInven.h"
#include "combat/skills/SkillRankUpBasicUI.h"
#include "guild/divide/GuildDivideRegistWindowUI.h"
#include "items/data/ClientItemInfo.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/inventory/InventoryUI.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "items/warehouse/WarehouseUI.h"
#include "maps/dungeon/DungeonUI.h"
#include "maps/worldmap/LocalMapUI.h"
#include "network/Network.h"
#include "trade/exchange/ItemExchangeSellRegistUI.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "trade/npcshop/NPCShopUI.h"
#include "trade/sellshop/SellShopUI.h"
#include "trade/token/NFTExchangeUI.h"
#include "ui/shared/Messages.h"
#include "upgrades/dissolve/ItemDissolveBasicUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "upgrades/gems/GemStoneEnchantUI.h"
#include "upgrades/gems/GemStoneRankUpUI.h"
#include "upgrades/gems/GemStoneReproductionUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "wire/ItemMessages.h"
#include "wire/TradeMessages.h"

namespace vosk {
namespace {

/// In a skill's class list, this marks a step beyond the last one.
constexpr int32_t kBeyondLastStep = 999;

}  // namespace

ItemSlotUI::Selection ItemSlotUI::TakeSelection() {
    const bool wasOn = std::exchange(_isOnToggle, IsToggleSelected());
    if (!_isOnToggle) return wasOn ? Selection::kDeselected : Selection::kStillOff;
    // An empty slot has nothing to offer.
    return wasOn || IsEmpty() ? Selection::kStillOn : Selection::kSelected;
}

void ItemSlotUI::FollowSelection(const std::function<void()>& select, const std::function<void()>& deselect) {
    const Selection selection = TakeSelection();
    if (selection == Selection::kSelected) {
        select();
        ShowName();
    } else if (selection != Selection::kStillOn) {
        WithdrawAction();
        if (deselect) deselect();
    }
}

void ItemSlotUI::ShowCaption(std::string_view key) {
    Label_SlotAction->SetActive(!key.empty());
    if (!key.empty()) Label_SlotAction->SetTextKey(key);
}

void ItemSlotUI::OfferAction(std::string_view key) {
    ShowCaption(key);
    itemButton->SetEnabled(!key.empty());
}

void ItemSlotUI::OfferUse() {
    const ItemTypeEnum type = ItemData() ? ItemData()->ItemType : kItemTypeNone;
    if (type == kEquipItem) {
        OfferAction(_item->IsEquipped() ? "SL_UnEquip" : "SL_Equip");
    } else {
        OfferAction(type == kUseItem ? "SL_Use" : "");
    }
    ClearRedDot();
}

void ItemSlotUI::ShowName() { SelectSlotNameUI::Instance->PushName(*this, _isEventSlot); }

void ItemSlotUI::EndClick() {
    OnMouseRelease();
    SelectSlotNameUI::Instance->Hide();
}

void ItemSlotUI::ShowDetail() {
    if (_skill) {
        SkillDetailInfoUI::Instance->Show(_skill);
        return;
    }
    switch (_itemSlotType) {
        case kWareHouse:
            WarehouseUI::Instance->ShowItemDetailInfo(_item);
            break;
        case kSellShop:
            SellShopUI::Instance->ShowItemDetailInfo(_item);
            break;
        case kNpcShop:
            NPCShopUI::Instance->ShowItemDetailInfo(_item);
            break;
        case kItemCreate:
            ItemDetailInfoUI::Instance->ShowWithExchange(_item);
            break;
        default:
            ItemDetailInfoUI::Instance->Show(_item, _itemSlotType == kDefault || _itemSlotType == kGuildDivide);
    }
}

void ItemSlotUI::OnChangeToggle() {
    if (!IsToggleSelected()) {
        SelectSlotNameUI::Instance->Hide();
        return;
    }
    ShowName();
    if (_itemSlotType == kNpcShop && _item) NPCShopUI::Instance->ShowItemDetailInfo(_item);
}

void ItemSlotUI::OnSlotClick() {
    if (_item && _item->_itemInfo && _itemSlotType != kQuickSlot) {
        ItemDetailInfoUI::Instance->Show(_item, _item->UID() == -1);
    }
    SelectSlotNameUI::Instance->Hide();
}

void ItemSlotUI::OnChangeToggle_InInventory() {
    const Selection selection = TakeSelection();
    if (selection == Selection::kStillOn) return;
    if (selection != Selection::kSelected) {
        WithdrawAction();
        if (selection == Selection::kDeselected) QuickSlotUI::Instance->SelectItemClear();
        return;
    }
    if (InventoryUI::Instance->_isMoveMode) {
        Network::Request(PacketHelper::C2S_ItemInven_MoveSlot_Send, InventoryUI::Instance->_moveItemUID, _item->UID());
    } else {
        OfferUse();
        ShowName();
    }
    QuickSlotUI::Instance->SelectInventoryItem(_item);
}

void ItemSlotUI::OnClick_InInventory() {
    CreateClickEffect();
    if (!_isOnToggle) return;
    UseSlotItem(false);
    EndClick();
}

void ItemSlotUI::OnChangeToggle_GemStoneInven() {
    FollowSelection([this] { OfferUse(); });
}

void ItemSlotUI::OnChangeToggle_InSkillInventory() {
    FollowSelection([this] {
        ShowCaption(_skill->IsUse() ? "SL_Use" : "");
        itemButton->SetEnabled(true);
        if (_skill->IsUse()) QuickSlotUI::Instance->SelectSkill(_skill);
        ClearRedDot();
    });
}

void ItemSlotUI::OnClick_InSkillInventory() {
    CreateClickEffect();
    if (!_isOnToggle) return;
    CastSkill(false);
    EndClick();
}

void ItemSlotUI::OnChangeToggle_InSkillRankUp() {
    FollowSelection([this] { itemButton->SetEnabled(true); });
}

const char* ItemSlotUI::RankUpRefusal() const {
    const SkillTableData& skill = *_skill->_tableData;
    const SkillTableData* next = SkillTable::GetProperty(skill.NextSkillID);
    if (!next || (_skill->IsUse() && std::ranges::count(next->UseableClass, kBeyondLastStep) > 0)) {
        return "kSkill_Enchant_Select_MaxLevel";
    }
    const SkillInven& skills = *SkillInven::Instance;
    const auto isLaterStep = [&](const std::shared_ptr<ClientSkillInfo>& other) {
        return other->IsUse() && other->_tableData->GroupID == skill.GroupID && other->_tableData->Step > skill.Step;
    };
    if (std::ranges::any_of(skills._skillList, isLaterStep)) return "kSkill_Enchant_Select_PreviousStep";
    if (skill.BaseSkillID == -1) return skills.GetLearnSkill(skill.ID) ? nullptr : "kSkill_Enchant_UnLearnedSkill";
    return skills.GetSkill(skill.BaseSkillID) && !_skill->IsUse() ? "kSkill_Enchant_UnLearnedPrevSkill" : nullptr;
}

void ItemSlotUI::OnClick_InSkillRankUp() {
    CreateClickEffect();
    if (!_isOnToggle || !_skill) return;
    if (const char* refusal = RankUpRefusal()) {
        Toast(refusal);
    } else {
        const auto skill = _skill;
        SkillRankUpBasicUI::Instance->SettingRankUpSkillAndMaterialSlot(skill);
        SkillRankUpBasicUI::Instance->SettingOptionDiffSlot(skill);
    }
    EndClick();
}

void ItemSlotUI::OnClick_InSkillRankUpReplace() {
    if (SkillRankUpBasicUI::Instance) SkillRankUpBasicUI::Instance->ReplaceProgress(*this);
}

void ItemSlotUI::FollowWarehouseSelection(bool isStored) {
    WarehouseUI& warehouse = *WarehouseUI::Instance;
    if (_item && _isOnToggle != IsToggleSelected()) warehouse.ShowItemDetailInfo(_item);
    const auto select = [&] {
        const bool canMove = ItemData() && (isStored || ItemData()->Warehouse) && !_item->IsEquipped();
        const char* move = isStored ? "Btn_Warehouse_Out" : "Btn_Warehouse_In";
        OfferAction(!canMove ? "" : warehouse.FindWareHouseSlotByuid(_item) ? "Warehouse_Remove" : move);
    };
    FollowSelection(select, [&] {
        if (_item && warehouse.FindWareHouseSlotByuid(_item)) ShowCaption("SL_Select");
    });
}

void ItemSlotUI::OnChangeToggle_WarehouseInvenItem() { FollowWarehouseSelection(false); }

void ItemSlotUI::OnChangeToggle_WarehouseItem() { FollowWarehouseSelection(true); }

void ItemSlotUI::OnClick_WarehouseInvenItem() {
    if (!_isOnToggle) return;
    WarehouseUI::Instance->OnClick_ItemInvenSlot(*this, false);
    EndClick();
}

void ItemSlotUI::OnClick_WarehouseItem() {
    if (!_isOnToggle) return;
    WarehouseUI::Instance->OnClick_ItemInvenSlot(*this, true);
    EndClick();
}

void ItemSlotUI::OnChangeToggle_SellShopInvenItem() {
    SellShopUI& shop = *SellShopUI::Instance;
    if (_item && _isOnToggle != IsToggleSelected()) shop.ShowItemDetailInfo(_item);
    const bool isListed = _item && shop.IsInSellList(_item->UID());
    const auto select = [&] {
        const bool canSell = ItemData() && ItemData()->SellGold > 0 && _item->IsSpendable();
        OfferAction(!canSell ? "" : isListed ? "NpcSell_Remove" : "SL_Sell");
        ClearRedDot();
    };
    FollowSelection(select, [&] { ShowCaption(isListed ? "SL_Select" : ""); });
}

void ItemSlotUI::OnClick_SellShopInvenItem() {
    if (!_isOnToggle) return;
    SellShopUI::Instance->OnClick_ItemInvenSlot(*this);
    EndClick();
}

void ItemSlotUI::OnChangeToggle_ItemExchangeSellInvenItem() {
    ItemExchangeSellRegistUI& market = *ItemExchangeSellRegistUI::Instance;
    const auto select = [&] {
        OfferAction(ItemData() && ItemData()->Exchange && !_item->IsEquipped() ? "SL_Registration" : "");
        ClearRedDot();
        market.SetSellRegistEnable(itemButton->IsEnabled() && !market.IsMaxRegist());
    };
    FollowSelection(select, [&] { market.SetSellRegistEnable(false); });
}

void ItemSlotUI::OnClick_ItemExchangeSellInvenItem() {
    if (!ItemData()) return;
    if (_itemSlotType == kGuildDivide) {
        GuildDivideRegistWindowUI::Instance->Show(_item);
    } else {
        Network::Request(PacketHelper::C2S_Item_Exchange_LastPrice_Send, ItemData()->ID);
        ItemExchangeUI::Instance->_actionRecvLastPrice = [item = _item](int32_t price) {
            ItemExchangeSellRegistWindowUI::Instance->Show(item, price);
        };
    }
    SelectSlotNameUI::Instance->Hide();
}

void ItemSlotUI::OnChangeToggle_NFTWalletInvenItem() {
    NFTExchangeUI& exchange = *NFTExchangeUI::Instance;
    const auto select = [&] {
        ShowCaption(ItemData() && ItemData()->IsNft && !_item->IsEquipped() ? "SL_Select" : "");
        ClearRedDot();
        if (exchange.IsActive()) exchange.SetBtnExportEnable(!_item->IsEquipped());
    };
    FollowSelection(select, [&] { exchange.SetBtnExportEnable(false); });
}

void ItemSlotUI::OnClick_ItemEnchantList() {
    if (!ItemEnchantUI::Instance || ItemEnchantUI::Instance->_isShowResult) return;
    ShowName();
    ItemEnchantUI::Instance->OnClick_ItemEnchantList(*this);
}

void ItemSlotUI::OnClick_ItemEnchantMultipleEquipSlot() {
    ItemEnchantUI::Instance->OnBtnEquipItemSlotClick_Multiple(*this);
}

void ItemSlotUI::OnClick_DissolveInvenSlot() {
    ShowName();
    ItemDissolveBasicUI::Instance->OnClick_DissolveInvenSlot(*this);
}

void ItemSlotUI::OnClick_DissolveListSlot() { ItemDissolveBasicUI::Instance->OnClick_DissolveListSlot(*this); }

void ItemSlotUI::OnClick_GemStoneEnchantList() {
    ShowName();
    GemStoneEnchantUI::Instance->OnClick_GemStoneEnchantList(*this);
}

void ItemSlotUI::OnClick_GemStoneReproductionList() {
    ShowName();
    GemStoneReproductionUI::Instance->OnClick_GemStoneReproductionList(*this);
}

void ItemSlotUI::OnClick_GemStoneRankUpList() {
    ShowName();
    GemStoneRankUpUI::Instance->OnClick_GemStoneRankUpList(*this);
}

void ItemSlotUI::OnClickWorldMapDropItem() {
    if (LocalMapUI::Instance->IsActiveInHierarchy()) {
        LocalMapUI::Instance->SetDropItemDetail(*this);
    } else if (DungeonUI::Instance->IsActiveInHierarchy()) {
        DungeonUI::Instance->OnClickDropItem(*this);
    }
}

}  // namespace vosk
