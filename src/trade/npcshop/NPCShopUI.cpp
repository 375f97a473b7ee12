/*
 * Runs the NPC shop window, where lines are gathered in a buy list and bought in one request.
 * SetShopItemList fills the shelf for an NPC; taps and the amount buttons change _buyList, whose
 * entries carry shop line ids, and prices are looked up again from those ids. A confirmed order is
 * sent with the NPC's uid, and a successful reply updates bag, gold and quick slots and then
 * resets the window through Show.
 */
#include "trade/npcshop/NPCShopUI.h"

#include "combat/quickslots/QuickSlotUI.h"
#include "foundation/tables/GlobalTable.h"
#include "items/counter/Basket.h"
#include "items/counter/ItemShelf.h"
#include "items/detail/ItemDetailSmall.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/autobuy/NPCShopAutoBuyUI.h"
#include "trade/npcshop/NPCShopItemSlotUI.h"
#include "trade/npcshop/NPCShopTable.h"
#include "ui/keypad/KeypadPublic.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "wire/TradeMessages.h"
#include "world/actor/NPCTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kBuyResults[] = {{0, "kNPCShop_Buy_Result_Success"},
                                      {1, "kNPCShop_Buy_Result_NotEnoughCostItem"},
                                      {2, "kNPCShop_Buy_Result_WeightOver"},
                                      {3, "kNPCShop_Buy_Result_InventoryFull"}};

// The entry's id is the ID of the shop row, not of the item, as OnClick_ShopItemListSlot stores
// it. The result is null when the table has no such row.
const NPCShopTableData* ShopLine(const Basket::Line& entry) {
    return NPCShopTable::GetProperty(static_cast<int32_t>(entry.id));
}

}  // namespace

void NPCShopUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_shopScrollView, _shopTable, Obj_AutoBuy, Obj_GuildShopTip, Obj_ShopList, Obj_AutoSetting, Res_ShopSlot,
                Label_ShopTitle, _buyList, _totalPrice, _bag, _keyPadUI, _itemDetailSmall);
    VOSK_METHODS(OnCloseButtonClick, UpdateTotalPriceLabel, BuyItemPlus10, BuyItemPlus100, BuyItemPlus49, BuyItemPlus84,
                 OnClickKeyPad, OnClick_BuyAll, OnClick_AutoBuy, OnClick_Btn_AutoSettingList);
}

void NPCShopUI::OnCreate() {
    SetActive(false);
    _shopList.Bind(Res_ShopSlot, *_shopTable);
    _bag->Configure([](ItemSlotUI& slot) {
        slot.SetItemSlotUIType(ItemSlotUI::kNpcShop);
        slot.SetDetailAction(&ShowSlotDetail);
        slot.SetToggleChangeEvent([&slot] {
            // The slot takes over its new toggle state first, as the next line reads it.
            slot.OnChangeToggle();
            if (slot.IsToggleSelected() && slot._item) Instance->ShowItemDetailInfo(slot._item);
        });
    });
    VOSK_HANDLE(S2C_NPCShop_Buy);
}

// Also serves as the reset after a purchase: it empties the buy list, closes the detail and keypad
// and returns from the auto-buy settings to the shop list.
void NPCShopUI::Show() {
    WindowUI::Show();
    _itemDetailSmall->Hide();
    _keyPadUI->Hide();
    _bag->UpdateItemList();
    _bag->Reset();
    _buyList->Clear();
    SetSettingMode(false);
    BeginFullScreen();
    Network::Send(PacketHelper::C2S_NPCShop_AutoBuy_List_Send);
}

void NPCShopUI::Hide() {
    _itemDetailSmall->Hide();
    _keyPadUI->Hide();
    WindowUI::Hide();
    _costItemTID = 0;
    NPCShopAutoBuyUI::Instance->ClearSettings();
    EndFullScreen();
}

void NPCShopUI::SetShopItemList(int64_t npcUID, int32_t npcTableID, int32_t) {
    _npcUID = npcUID;
    _shopList.Clear();
    _shopScrollView->ResetPosition();
    // The NPC's own id leads to its row, and that row names the shop. Several NPCs can thus share
    // one shop, and an unknown NPC leaves the list empty.
    const NPCTableData* npc = NPCTable::GetProperty(npcTableID);
    _shopID = npc ? npc->NPCShopTableID : 0;
    if (!npc) return;

    const NPCShopTable::List lines = NPCShopTable::GetItemList(npc->NPCShopTableID);
    const int level = MyCharacterInfo::Instance->_characterInfo._chrLevel;
    for (const NPCShopTableData* line : lines) {
        // A line stays listed up to and including its highest level: one with BuyMaxLevel 40 shows
        // at level 40 and is left out at 41. 0 sets no limit.
        if (line->BuyMaxLevel == 0 || line->BuyMaxLevel >= level) _shopList.Add().SetSlot(*line);
    }
    // The total is shown in a single currency, that of the shop's first line, taken before the
    // level filter.
    _costItemTID = lines.empty() ? 0 : lines.front()->CostItem;
    Obj_AutoBuy->SetActive(npc->NPCSubType == eNPCSubType_NPC_ChandleryShop);
    Obj_GuildShopTip->SetActive(npc->NPCSubType == eNPCSubType_GuildShop);
    Label_ShopTitle->SetText(npc->ShopTitle.empty() ? npc->Name : GetText(npc->ShopTitle));
    UpdateTotalPriceLabel();
}

std::vector<const NPCShopTableData*> NPCShopUI::ShownLines() const {
    std::vector<const NPCShopTableData*> lines;
    for (const Ref<NPCShopItemSlotUI>& row : _shopList) lines.push_back(&row->Line());
    return lines;
}

Basket& NPCShopUI::BuyList() { return *_buyList; }

// Goes through the row's own click, so the level, class and skill checks apply as for a touch. An
// id that is not listed does nothing.
void NPCShopUI::TapLine(int32_t lineID) {
    for (const Ref<NPCShopItemSlotUI>& row : _shopList) {
        if (row->Line().ID == lineID) return row->OnClick_ThisSlot();
    }
}

void NPCShopUI::SetSettingMode(bool isOn) {
    Obj_ShopList->SetActive(!isOn);
    Obj_AutoSetting->SetActive(isOn);
}

void NPCShopUI::ShowAutoPurchaseKeyPad(NPCAutoPurchaseSlotUI& row) {
    // The callback holds a reference to the row, so the row must live as long as the keypad can
    // confirm.
    const auto confirm = [&row](int32_t count) { row.OnInputValue(count); };
    _keyPadUI->Show(std::nullopt, confirm, {}, row.Count, 99'999);
}

void NPCShopUI::UpdateInvenCount() { _bag->UpdateInvenCount(); }

void NPCShopUI::ShowItemDetailInfo(const ItemPtr& item) { _itemDetailSmall->Show(item); }

void NPCShopUI::OnClick_ShopItemListSlot(const NPCShopTableData& line) {
    const ItemPtr item = ClientItemInfo::ForDisplay(line.ItemTableID);
    const int entry = _buyList->IndexOf(line.ID);
    // A stackable item that is already listed grows by one. Other items take a new entry for each
    // piece, which is why a tap can run into the limit on entries.
    if (entry >= 0 && item->TableData() && item->TableData()->IsStack) {
        _buyList->Select(entry);
        _buyList->AddToSelected(1);
    } else if (!_buyList->Add({item, line.ID, 1, std::max(line.AutoMax, 1)})) {
        Toast("BuyMaxCountMsg");
    }
}

// Returns the item's data only if the selected entry is a stack whose count can change. For a
// single-piece item it adds one more entry and returns null, which tells the callers to stop; with
// nothing selected it just returns null.
const ItemTableData* NPCShopUI::SelectedStackOrAddOne() {
    const Basket::Line* entry = _buyList->Selected();
    const ItemTableData* data = entry ? entry->item->TableData() : nullptr;
    if (!data || data->IsStack) return data;
    if (const NPCShopTableData* line = ShopLine(*entry)) OnClick_ShopItemListSlot(*line);
    return nullptr;
}

// Raising by 10 adds ten to a stack, but only one entry for an item that does not stack.
void NPCShopUI::Raise(int count) {
    if (SelectedStackOrAddOne()) _buyList->AddToSelected(count);
}

void NPCShopUI::OnClickKeyPad() {
    if (!SelectedStackOrAddOne()) return;
    const auto confirm = [this](int32_t count) {
        // A confirmed 0 leaves the count as it was.
        if (count > 0) _buyList->SetSelectedCount(count);
    };
    // Selected cannot be null here, because the check above returned data for it.
    _keyPadUI->Show(std::nullopt, confirm, {}, 0, SaturatingCast(_buyList->Selected()->most));
}

// Raises the selected stack until bag and buy list together come close to a percentage of the
// weight capacity. With capacity 1000, load 300, pieces of 5 and a limit of 49, the room is 49 -
// 30 - 0.1 = 18.9 percent; at 0.5 percent a piece that makes 37.8, which is converted to a whole
// count.
void NPCShopUI::FillUpTo(std::string_view limitName) {
    const Basket::Line* entry = _buyList->Selected();
    if (!entry || !entry->item->TableData()) return;
    const int limit = GlobalTable::Note(limitName);
    const int32_t capacity = MyCharacterInfo::Instance->GetMaxWeight();
    const int32_t piece = entry->item->TableData()->Weight;
    const auto load = [&] { return ItemInven::Instance->GetTotalWeight() + _buyList->Weight(); };
    const auto percent = [&](int64_t weight) { return static_cast<double>(weight) / capacity * 100; };

    // Tested first so that nothing below divides by a capacity of 0. It covers single-piece items
    // too, before SelectedStackOrAddOne can add one.
    if (capacity <= 0 ||
        static_cast<float>(load() + piece) / static_cast<float>(capacity) * 100 >= static_cast<float>(limit)) {
        return Toast("kNPCShop_Buy_Result_WeightOver");
    }
    // For a stack this call changes nothing in the list, so entry still points at the selected
    // line afterwards.
    if (!SelectedStackOrAddOne()) return;
    const double room = limit - percent(load()) - static_cast<double>(0.1f);
    if (room <= percent(piece)) return;
    // A weightless item would divide by zero, so it asks for the entry's maximum instead.
    _buyList->AddToSelected(piece > 0 ? SaturatingCast(room / percent(piece)) : entry->most);
    // Takes one piece back if rounding brought the load up to the limit after all.
    if (percent(load()) >= limit) _buyList->AddToSelected(-1);
}

int64_t NPCShopUI::TotalPrice() const {
    // Summed as double so that many large entries do not overflow the running total; the cast at
    // the end limits it to the int64_t range. Entries without a shop row add nothing.
    double total = 0;
    for (const Basket::Line& entry : _buyList->Lines()) {
        if (const NPCShopTableData* line = ShopLine(entry)) total += static_cast<double>(line->Price * entry.count);
    }
    return SaturatingCast<int64_t>(total);
}

void NPCShopUI::UpdateTotalPriceLabel() {
    _totalPrice->Show(_costItemTID, TotalPrice());
    // The weight shown is that of the bag after the purchase, not of the buy list alone.
    _buyList->ShowWeightAfter(ItemInven::Instance->GetTotalWeight() + _buyList->Weight());
}

// Nothing is sent until the player confirms the popup.
void NPCShopUI::OnClick_BuyAll() {
    if (_buyList->Lines().empty()) return Toast("NPCShop_BuyList_None");
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = GetText("NPCShop_Buy_Question"),
                                        .payment = {_costItemTID, TotalPrice()},
                                        .confirm = [this] { Send_C2S_NPCShop_Buy(); }});
}

void NPCShopUI::OnClick_AutoBuy() { NPCShopAutoBuyUI::Instance->FillBuyList(); }

void NPCShopUI::OnClick_Btn_AutoSettingList() { NPCShopAutoBuyUI::Instance->ShowSettings(); }

// Sends shop line ids and counts without prices.
void NPCShopUI::Send_C2S_NPCShop_Buy() {
    std::vector<BuyItemInfo> lines;
    for (const Basket::Line& entry : _buyList->Lines()) {
        lines.push_back({static_cast<int32_t>(entry.id), static_cast<int32_t>(entry.count)});
    }
    Network::Request(PacketHelper::C2S_NPCShop_Buy_Send, _npcUID, lines);
}

void NPCShopUI::Recv_S2C_NPCShop_Buy(int16_t result, int64_t gold, const std::vector<ItemInfo>& itemInfo) {
    if (result == 0) {
        ItemInven::Instance->AddItemInfos(itemInfo);
        MyCharacterInfo::Instance->SetGold(gold);
        ItemInven::Instance->SetChangeTime();
        QuickSlotUI::Instance->LoadQuickSlotData(true);
        ItemInven::Instance->Send_C2S_ItemInven();
        // The window may have been closed before the reply came, and Show would open it again.
        // After a failure the buy list is kept, so the player can change the order and retry.
        if (IsActive()) Show();
    }
    // Success is reported here too, as the table has a text for 0.
    ToastResult(kBuyResults, result);
}

void NPCShopUI::ShowSlotDetail(ItemSlotUI& slot) { Instance->ShowItemDetailInfo(slot._item); }

}  // namespace vosk
