/*
 * Runs a sell window in which bag slots feed a basket, the basket's lines become a request, and
 * the reply is applied to the inventory and the gold. Taps reach OnClick_ItemInvenSlot through the
 * static slot handlers, which find the window by Instance, so that has to be set before a slot
 * calls them. The count buttons work on the selected basket line or send the selected bag slot
 * through the same tap function. Lines are matched by item UID in the basket, the request and the
 * reply alike.
 */
#include "trade/sellshop/SellShopUI.h"

#include <algorithm>

#include "combat/quickslots/QuickSlotUI.h"
#include "foundation/util/SystemUtil.h"
#include "items/counter/Basket.h"
#include "items/counter/ItemShelf.h"
#include "items/data/Currencies.h"
#include "items/data/ItemEnums.h"
#include "items/detail/ItemDetailSmall.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/keypad/KeypadPublic.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "wire/TradeMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Text keys for the result byte of the sell reply; 0 is the one result that goes on to change the
// inventory.
constexpr ResultText kSellResults[] = {{0, "kItem_Sell_Result_Success"},
                                       {1, "kItem_Sell_Result_NotFoundItem"},
                                       {2, "kItem_Sell_Result_SellCountError"},
                                       {3, "kItem_Sell_Result_NPC_LongDistance"},
                                       {4, "kItem_Sell_Result_NotSellShop"}};

/// Selling these stops their automatic use from the quick slots.
constexpr int kStoppedSubTypes[] = {kItemSubType_MagicDoll, kItemSubType_ItemBox, kItemSubType_RandomBox};

// Decides whether a sale gets the extra warning: enchant 0 with grade 1 passes without it, while
// enchant 1 or grade 2 brings it up.
bool NeedsCaution(const ItemTableData& data) { return data.Enchant > 0 || data.Grade > 1; }

}  // namespace

void SellShopUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_bag, _sellList, _totalPrice, Btn_Reset, Btn_SellAll, _keyPadUI, _itemDetailSmall);
    VOSK_METHODS(OnCloseButtonClick, OnBasketChanged, SellItemCountPlus10, SellItemCountPlus100, SellItemCountMax,
                 OnClickKeyPad, OnClick_BtnReset, OnClick_Btn_SellAll);
}

// An item without table data counts as unsellable, and so does one whose SellGold is 0.
bool SellShopUI::IsSellable(const ClientItemInfo& item) {
    const ItemTableData* data = item.TableData();
    return data && data->SellGold > 0 && item.IsSpendable();
}

void SellShopUI::OnCreate() {
    SetActive(false);
    // The first function wires a slot's handlers. The second resets a slot for the item it shows;
    // an empty slot is tested before IsSellable, which takes a reference and cannot be given null.
    _bag->Configure(
        [](ItemSlotUI& slot) {
            slot.SetItemSlotUIType(ItemSlotUI::kSellShop);
            slot.SetDetailAction(&ShowSlotDetail);
            slot.SetToggleChangeEvent(&OnChangeToggle_SellShopInvenItem);
            slot.SetButtonClickEvent(&OnClick_SellShopInvenItem);
        },
        [](ItemSlotUI& slot) {
            slot.SetToggleValue(false);
            SystemUtil::SetButtonEnable(slot.itemButton, slot._item && IsSellable(*slot._item));
        });
    VOSK_HANDLE(S2C_Item_Sell);
}

void SellShopUI::Show(int64_t npcUID) {
    _keyPadUI->Hide();
    _itemDetailSmall->Hide();
    // Send_C2S_Item_Sell addresses the sale to this NPC, so it has to be stored before the player
    // can confirm one.
    _npcUID = npcUID;
    WindowUI::Show();
    _bag->UpdateItemList();
    _bag->Reset();
    // Lines picked at an earlier NPC must not be sold to this one.
    _sellList->Clear();
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
    if (QuickSlotUI::Instance) {
        for (const int subType : kStoppedSubTypes) QuickSlotUI::Instance->QuickSlotStop(subType);
    }
    BeginFullScreen();
}

// WindowUI::Hide has to stay after the IsActive test, which tells a real closing from a call on a
// closed window. The sell list is not emptied here; Show does that at the next opening.
void SellShopUI::Hide() {
    // Only an open shop gives the experience strip back.
    if (IsActive() && TopInfoUI::Instance) TopInfoUI::Instance->ShowExpInfo();
    ReleaseBagSlots();
    _keyPadUI->Hide();
    _itemDetailSmall->Hide();
    EndFullScreen();
    WindowUI::Hide();
}

// The caption is hidden after the toggle is cleared, since a toggle change may itself write a
// caption through OnChangeToggle_SellShopInvenItem.
void SellShopUI::ReleaseBagSlots() {
    for (const Ref<ItemSlotUI>& slot : _bag->Slots()) {
        slot->SetToggleValue(false);
        slot->Label_SlotAction->SetActive(false);
    }
}

void SellShopUI::UpdateInvenCount() { _bag->UpdateInvenCount(); }

// An empty slot brings null here, and the panel then stays as it is.
void SellShopUI::ShowItemDetailInfo(const ItemPtr& item) {
    if (item) _itemDetailSmall->Show(item);
}

bool SellShopUI::IsInSellList(int64_t itemUID) const { return _sellList->IndexOf(itemUID) >= 0; }

// Toggles membership: a listed item is taken out, any other sellable one goes in as a single
// piece. A stack of 50 enters with count 1 and the stack size 50 beside it.
void SellShopUI::OnClick_ItemInvenSlot(ItemSlotUI& slot) {
    const ItemPtr item = slot._item;
    if (!item) return;
    if (const int index = _sellList->IndexOf(item->UID()); index >= 0) {
        // The place it leaves is let go: the item that moves up into it was not picked.
        if (const Basket::Line* selected = _sellList->Selected(); selected && selected->id == item->UID())
            _sellList->Deselect();
        return _sellList->Remove(index);
    }
    // Tested after the removal above, so an item that became unsellable while listed can still be
    // taken out.
    if (!IsSellable(*item)) return;
    if (!_sellList->Add({item, item->UID(), 1, item->Count()})) Toast("NoticeMessage_SellNPC_ListFull");
}

// A returned slot is sure to hold an item, which lets SellItemShortCut dereference it without
// asking again.
ItemSlotUI* SellShopUI::SelectedBagSlot() const {
    for (const Ref<ItemSlotUI>& slot : _bag->Slots()) {
        if (slot->IsActive() && slot->IsToggleSelected() && slot->_item) return slot.Get();
    }
    return nullptr;
}

void SellShopUI::SellItemShortCut(int64_t count) {
    ItemSlotUI* slot = SelectedBagSlot();
    // Only what a tap could add: the buttons never put an unsellable item into the list.
    if (!slot || !IsSellable(*slot->_item)) return;
    const ItemPtr item = slot->_item;
    OnClick_ItemInvenSlot(*slot);
    SelectSlotNameUI::Instance->Hide();
    _itemDetailSmall->Hide();
    // Looked up after the tap because the tap may leave no line, for example when the list is
    // full.
    const int index = _sellList->IndexOf(item->UID());
    if (index < 0) return;
    _sellList->Select(index);
    // Replaces the single piece that the tap put in. For a stack of 250, the 0 from
    // SellItemCountMax becomes 250, and the +100 button's 100 is passed on as it is.
    _sellList->SetSelectedCount(count == 0 ? item->Count() : count);
}

// The selected basket line is raised unless another item is selected in the bag, which then takes
// precedence and goes through SellItemShortCut. With neither selected, nothing happens.
void SellShopUI::RaiseBy(int64_t count) {
    const Basket::Line* line = _sellList->Selected();
    const ItemSlotUI* slot = SelectedBagSlot();
    if (line && (!slot || slot->_item == line->item)) return _sellList->AddToSelected(count);
    SellItemShortCut(count);
}

// Chooses its target as RaiseBy does. The stack size is read from the item at the press, not from
// the size noted when the line was added.
void SellShopUI::SellItemCountMax() {
    const Basket::Line* line = _sellList->Selected();
    const ItemSlotUI* slot = SelectedBagSlot();
    if (line && (!slot || slot->_item == line->item)) return _sellList->SetSelectedCount(line->item->Count());
    SellItemShortCut(0);
}

void SellShopUI::OnClickKeyPad() {
    const Basket::Line* line = _sellList->Selected();
    if (!line) return;
    // Captures the window and not the line: the count goes to whichever line is selected at
    // confirmation. A 0 leaves the count alone.
    const auto confirm = [this](int32_t count) {
        if (count > 0) _sellList->SetSelectedCount(count);
    };
    _keyPadUI->Show(line->item->Count(), confirm, {}, 0, 0);
}

// The list is emptied first, so that toggle changes during the release find no item listed.
void SellShopUI::OnClick_BtnReset() {
    _sellList->Clear();
    ReleaseBagSlots();
}

void SellShopUI::OnBasketChanged() {
    const bool isFilled = !_sellList->Lines().empty();
    SystemUtil::SetButtonEnable(Btn_Reset, isFilled);
    SystemUtil::SetButtonEnable(Btn_SellAll, isFilled);
    // A slot's caption says whether its item is listed, or for the selected one what the next tap does.
    for (const Ref<ItemSlotUI>& slot : _bag->Slots()) {
        if (!slot->_item) continue;
        const bool isListed = IsInSellList(slot->_item->UID());
        const bool isOffered = slot->IsToggleSelected() && IsSellable(*slot->_item);
        slot->Label_SlotAction->SetActive(isListed || isOffered);
        // A listed item in an unselected slot reads SL_Select, because the next tap on it just
        // selects. Once selected it reads NpcSell_Remove if listed and SL_Sell if not.
        slot->Label_SlotAction->SetText(GetText(!isOffered ? "SL_Select" : isListed ? "NpcSell_Remove" : "SL_Sell"));
    }
    UpdateTotalPriceLabel();
}

// Summed in double so that gold times count cannot overflow an integer, then held to the int64_t
// range by the cast. Two lines of 150 gold x 200 and 10 gold x 5 give 30050. The request carries
// ids and counts, not this total.
int64_t SellShopUI::TotalPrice() const {
    double total = 0;
    for (const Basket::Line& line : _sellList->Lines()) {
        if (const ItemTableData* data = line.item->TableData())
            total += static_cast<double>(data->SellGold) * static_cast<double>(line.count);
    }
    return SaturatingCast<int64_t>(total);
}

void SellShopUI::UpdateTotalPriceLabel() {
    _totalPrice->Show(kGoldTID, TotalPrice());
    // The held weight still includes the listed items: 900 held with 120 listed shows 780.
    _sellList->ShowWeightAfter(ItemInven::Instance->GetTotalWeight() - _sellList->Weight());
}

std::vector<SellItemInfo> SellShopUI::Lines() const {
    std::vector<SellItemInfo> lines;
    for (const Basket::Line& line : _sellList->Lines()) lines.push_back({line.id, line.count});
    return lines;
}

// A sale takes one confirmation, or two when a listed item needs caution: the large popup's
// confirm then opens the ordinary question.
void SellShopUI::OnClick_Btn_SellAll() {
    if (_sellList->Lines().empty()) return;
    const auto ask = [this] {
        PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                            .title = GetText("SL_SellShop"),
                                            .text = GetText("SellItem_Question"),
                                            .confirm = [this] { Send_C2S_Item_Sell(); }});
    };
    const bool isCaution = std::ranges::any_of(_sellList->Lines(), [](const Basket::Line& line) {
        const ItemPtr owned = ItemInven::Instance->GetItemInfoFromUID(line.id);
        return owned && owned->TableData() && NeedsCaution(*owned->TableData());
    });
    if (!isCaution) return ask();
    PopupMessageLarge::Instance->ShowConfirmPopup("", GetText("SellItem_Question_Caution"), ask);
}

void SellShopUI::Send_C2S_Item_Sell() {
    // Asked again because the list may have been emptied while the question was open. The lines
    // are gathered now, so the request holds the list as it stands at confirmation.
    if (_sellList->Lines().empty()) return;
    Network::Request(PacketHelper::C2S_Item_Sell_Send, _npcUID, Lines());
}

// Applies what the server reports as sold, not what was listed. The basket is emptied whatever the
// result, so a refused sale has to be picked anew.
void SellShopUI::Recv_S2C_Item_Sell(uint8_t result, const std::vector<SellItemInfo>& sellIteminfo, int64_t gold) {
    _sellList->Clear();
    ToastResult(kSellResults, result);
    if (result != 0) return;
    ItemInven& inventory = *ItemInven::Instance;
    for (const auto& [uid, count] : sellIteminfo) {
        // A line that sold nothing, or says it sold less than nothing, leaves the item as it is.
        if (count <= 0) continue;
        // A UID that is not held is passed over. Holding 5 when 3 were sold leaves 2; holding 5
        // when 8 are reported takes off min(8, 5), which leaves 0 and removes the item below.
        if (const ItemPtr item = inventory.GetItemInfoFromUID(uid)) {
            const ItemTableData* data = item->TableData();
            Character* player = WorldManager::Instance ? WorldManager::Instance->_playerCharacter : nullptr;
            if (data && !data->EffectID.empty() && player) player->CharacterAddEffect(data->EffectID);
            // More than is held sells the whole stack.
            item->SetCount(item->Count() - std::min<int64_t>(count, item->Count()));
            item->SetLastUpdateTime();
            if (item->Count() < 1) inventory.RemoveItemFromUID(uid);
        }
        inventory.SetChangeTime();
    }
    // The reply carries the gold after the sale, as the shop's purchase reply does.
    MyCharacterInfo::Instance->SetGold(gold);
    _bag->UpdateItemList();
    // The stacks have shrunk since the basket was cleared at the top, so the weight has to be
    // shown again.
    UpdateTotalPriceLabel();
    _itemDetailSmall->Hide();
}

void SellShopUI::OnChangeToggle_SellShopInvenItem(ItemSlotUI& slot) {
    SellShopUI& shop = *Instance;
    // An event that leaves the toggle equal to the slot's recorded state does not open the details
    // again.
    if (slot._item && slot._isOnToggle != slot.IsToggleSelected()) shop.ShowItemDetailInfo(slot._item);
    const bool isListed = slot._item && shop.IsInSellList(slot._item->UID());
    const auto select = [&] {
        slot.OfferAction(slot._item && IsSellable(*slot._item) ? (isListed ? "NpcSell_Remove" : "SL_Sell") : "");
        slot.ClearRedDot();
    };
    slot.FollowSelection(select, [&] { slot.ShowCaption(isListed ? "SL_Select" : ""); });
}

void SellShopUI::OnClick_SellShopInvenItem(ItemSlotUI& slot) {
    // A tap on a slot that is not yet selected ends here; the next one lists the item or takes it
    // out.
    if (!slot._isOnToggle) return;
    Instance->OnClick_ItemInvenSlot(slot);
    slot.EndClick();
}

void SellShopUI::ShowSlotDetail(ItemSlotUI& slot) { Instance->ShowItemDetailInfo(slot._item); }

}  // namespace vosk
