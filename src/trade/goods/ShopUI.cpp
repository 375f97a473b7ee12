/*
 * Runs the goods shop window from opening to purchase result. Opening goes through OpenOn, which
 * picks a main tab; ShowMainTab then either lays out sub tabs or uses the recommend layout, and
 * both paths end in BuildSlotLists, which filters the table rows and hands them to slots. Replies
 * from the server fill the mileage and the buy counts, and the slots are refreshed from those. One
 * shared clock, _nextSaleTick, drives the slots' sale countdowns while the window is open.
 */
#include "trade/goods/ShopUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/MagicDollUI.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "items/inventory/ItemInven.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/events/EventTypeUI.h"
#include "quests/events/EventUI.h"
#include "quests/steps/QuestProgressUI.h"
#include "social/mail/MailBoxUI.h"
#include "trade/goods/ShopBuyMessageBoxUI.h"
#include "trade/goods/ShopSlot.h"
#include "trade/goods/ShopTables.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Toggle.h"
#include "wire/ConnectionMessages.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// Results without a text of their own show their key, spelt like the result.
constexpr ResultText kBuyFailures[] = {{1, "Label_NotEnoughRuby"},
                                       {2, "BuyItemResult.eFullItemInven"},
                                       {3, "eAlreadyBuyPackage"},
                                       {4, "eNotBuyAnymore"},
                                       {5, "Label_NotEnoughMileage"},
                                       {6, "Label_NotEnoughGold"},
                                       {7, "eShopBuyTimeOver"},
                                       {8, "eShopBuyLowLevel"},
                                       {9, "eShopBuyHighLevel"},
                                       {10, "eShopBuy_QuestMismatch"},
                                       {11, "eShopBuy_NotEnoughHonorCoin"},
                                       {12, "eShopBuy_MaxCharacterSlot"},
                                       {13, "eShopBuy_OnlyGuildMemberBuy"},
                                       {14, "eShopDBError"}};

// A null key means that the purchase shows no toast, which differs from the default, where the
// mailbox text is shown for types without a case of their own.
const char* SuccessKey(ShopItemType type) {
    switch (type) {
        case kShop_Ruby:
            return "ShoyBuyRuby";
        case kShop_Item:
        case kShop_Guild:
            return "Shop_Msg_SellSuccess";
        case kShop_MagicDollRandomBox:
        case kShop_TransformCardRandomBox:
        case kShop_QuestProgress_Pet:
        case kShop_QuestProgress_Transform:
            return nullptr;
        case kShop_CharacterSlotOpen:
            return "ShoyBuyCharacterSlotOpen";
        default:
            return "ShoyBuySendMailBox";
    }
}

// A row without a server list is sold everywhere, and so is one whose list holds 0. While no
// connected server is known, a list such as 3,5 matches nothing and the row stays hidden.
bool IsOnServer(const ShopItemData& row) {
    const std::optional<std::vector<int32_t>> servers = row.ServerFiltering();
    if (!servers || servers->empty()) return true;
    const LoginServerInfo* server =
        ServerSelectUI::Instance ? ServerSelectUI::Instance->GetConnectServerInfo() : nullptr;
    return std::ranges::any_of(
        *servers, [&](int32_t number) { return number == 0 || (server && number == server->serverNumber); });
}

}  // namespace

void ShopUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_MainTab, Toggle_SubTab, ShopSlot_Recommend, Res_ShopSlot, Obj_SubTab, Obj_Recommend,
                Grid_ItemList, ScrollView_ItemList, Label_Mileage);
    VOSK_METHODS(OnChangeMainTab, OnChangeSubTab, OnClick_PercentageNotice, OnClick_Mail, OnClick_Close, ShowCashShop);
}

void ShopUI::OnCreate() {
    // A second copy of the window stops here, before it binds tabs or handles messages, so each
    // reply is handled by the first one alone.
    if (Instance && Instance != this) return;
    Instance = this;
    SetActive(false);
    const ShopMainTapTable::List mainTabs = ShopMainTapTable::DataList();
    // Toggles and table rows are paired by position. With five toggles and three rows, the last
    // two toggles are switched off.
    for (size_t i = 0; i < Toggle_MainTab.size(); ++i) {
        const bool used = i < mainTabs.size();
        Toggle_MainTab[i]->Object().SetActive(used);
        if (!used) continue;
        for (Label* label : Toggle_MainTab[i]->Object().GetAllInChildren<Label>()) label->SetText(mainTabs[i]->Name);
    }
    // The tab bar counts from 0 and the table ids from 1, so toggle 0 opens the row with ID 1. Sub
    // tabs stay positions, because they index _subList and not the table.
    _mainTabs.Bind(Toggle_MainTab, [this](int tab) { ShowMainTab(tab + 1); });
    _subTabs.Bind(Toggle_SubTab, [this](int index) { ShowSubTab(index); });
    VOSK_HANDLE(S2C_MileageInfo);
    VOSK_HANDLE(S2C_Shop_BuyItem);
    VOSK_HANDLE(S2C_ServerwDay);
    VOSK_HANDLE(S2C_Shop_ItemBuyCount);
}

// Common path of Show and ShowContents. The wanted sub tab has to be stored before the main tab
// opens, because LayOutSubTabs reads it during that opening.
void ShopUI::OpenOn(int mainTab, int subTabID) {
    WindowUI::Show();
    BeginFullScreen();
    _subTabOpenID = subTabID;
    // Forgetting the last tab keeps ShowMainTab from returning early when the shop reopens on the
    // tab it was closed on, so the goods are filtered again by the present time and quest.
    _mainTabNum = -1;
    // Tab 9 with four toggles becomes 4 and opens index 3. The inner max keeps the upper bound at
    // 1 or more, since std::clamp needs bounds in order even with no toggles.
    _mainTabs.Open(std::clamp<int>(mainTab, 1, std::max<int>(1, std::ssize(Toggle_MainTab))) - 1);
    // The requested sub tab counts for this opening only; later changes of the main tab start at
    // the first sub tab again.
    _subTabOpenID = -1;
    // The slots are already built from the counts received earlier; the reply corrects them
    // through UpdateBuyCounts.
    Network::Request(PacketHelper::C2S_Shop_ItemBuyCount_Send);
    Network::Send(PacketHelper::C2S_MileageInfo_Send);
}

void ShopUI::Show() {
    OpenOn(1, -1);
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowRedDia(true);
}

void ShopUI::ShowContents(int mainTab, int subTab) {
    // The sub tab id is dropped here as well, since Show opens with -1.
    if (mainTab - 1 < 0) return Show();
    OpenOn(mainTab, subTab);
    // Opened from another window, the shop takes the place of the target settings that may lie over it.
    if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
}

void ShopUI::Hide() {
    // Stops the countdown clock, so that OnUpdate does nothing more until a slot asks for it
    // again.
    _nextSaleTick.reset();
    WindowUI::Hide();
    EndFullScreen();
    // These windows may lie open under the shop, and a purchase can have changed what they list.
    if (MagicDollUI::Instance && MagicDollUI::Instance->IsActiveInHierarchy()) MagicDollUI::Instance->RefleshUI(true);
    if (CharacterTransformUI::Instance && CharacterTransformUI::Instance->IsActiveInHierarchy()) {
        CharacterTransformUI::Instance->RefleshUI(true);
    }
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowRedDia(false);
}

// Selecting the current tab again changes nothing. The number is stored before the row is looked
// up, because both layouts read their sub tabs by it.
void ShopUI::ShowMainTab(int tab) {
    if (tab == _mainTabNum) return;
    _mainTabNum = tab;
    const ShopMainTapTableData* row = ShopMainTapTable::GetProperty(tab);
    if (!row) return;
    const bool subTabs = row->DisplayType == eDisplayType_B;
    Obj_SubTab->SetActive(subTabs);
    Obj_Recommend->SetActive(!subTabs);
    if (subTabs) return LayOutSubTabs();
    // The recommend layout has no sub tab bar, so the first sub tab of the main tab supplies all
    // its goods.
    _subList = ShopSubTapTable::GetDataByMainTabID(_mainTabNum);
    _subTabNum = 0;
    BuildSlotLists(true);
}

void ShopUI::LayOutSubTabs() {
    _subList = ShopSubTapTable::GetDataByMainTabID(_mainTabNum);
    for (size_t i = 0; i < Toggle_SubTab.size(); ++i) {
        const bool used = i < _subList.size();
        Toggle_SubTab[i]->Object().SetActive(used);
        if (!used) continue;
        for (Label* label : Toggle_SubTab[i]->Object().GetAllInChildren<Label>()) label->SetText(_subList[i]->Name);
    }
    // With -1, ShowSubTab accepts whichever index comes next; otherwise index 0 of a new main tab
    // would look like the index 0 already shown.
    _subTabNum = -1;
    int index = 0;
    if (_subTabOpenID >= 0) {
        // The request names a row ID, while the tab bar needs a position. If the list holds IDs 4,
        // 5 and 6, a request for 5 opens index 1; an ID from another main tab falls back to index
        // 0.
        const auto found = std::ranges::find(_subList, _subTabOpenID, &ShopSubTapTableData::ID);
        if (found != _subList.end()) index = static_cast<int>(found - _subList.begin());
    }
    if (!_subList.empty()) _subTabs.Open(index);
}

void ShopUI::ShowSubTab(int index) {
    if (index == _subTabNum) return;
    _subTabNum = index;
    BuildSlotLists(false);
}

// Filters the goods of the current sub tab, splits them between the recommend strip and the grid,
// and fills the slots. With recommendFill false the strip is hidden and the grid takes everything.
void ShopUI::BuildSlotLists(bool recommendFill) {
    // Guards the index into _subList; for an empty list even 0 is out of range.
    if (_subTabNum < 0 || _subTabNum >= std::ssize(_subList)) return;
    // Quest goods are offered only while the quest progress window is showing and a quest is set.
    const bool onQuest = QuestProgressUI::Instance && QuestProgressUI::Instance->IsActiveInHierarchy() &&
                         MyCharacterInfo::Instance->_questInfo.questID != -1;
    std::vector<const ShopItemData*> recommended, normal;
    for (const ShopItemData* row : ShopItemTable::GetDataBySubTapID(_subList[_subTabNum]->ID)) {
        const bool questGoods =
            row->ItemType == kShop_QuestProgress_Pet || row->ItemType == kShop_QuestProgress_Transform;
        if ((questGoods && !onQuest) || !IsOnServer(*row) || !IsOnSale(*row)) continue;
        // Without the recommend strip, promoted goods are listed with the others.
        (row->IsPromotion && recommendFill ? recommended : normal).push_back(row);
    }
    if (recommendFill) {
        // Tops the strip up to two goods from the front of the ordinary ones, keeping their order.
        // One promoted row with A, B and C ordinary gives a strip of the promoted row and A, and a
        // grid of B and C.
        while (recommended.size() < 2 && !normal.empty()) {
            recommended.push_back(normal.front());
            normal.erase(normal.begin());
        }
    }
    for (size_t i = 0; i < ShopSlot_Recommend.size(); ++i) {
        ShopSlot& slot = *ShopSlot_Recommend[i];
        slot.Object().SetActive(recommendFill && i < recommended.size());
        if (recommendFill && i < recommended.size()) slot.SetInfo(*recommended[i]);
    }
    while (SlotList.size() < normal.size()) SlotList.emplace_back(&Instantiate(Res_ShopSlot, Grid_ItemList.Get()));
    // Grid slots are reused and never destroyed. After a tab with eight goods, one with three
    // hides the other five; each countdown is stopped first, so that no slot goes on counting for
    // its former row.
    for (size_t i = 0; i < SlotList.size(); ++i) {
        ShopSlot& slot = *SlotList[i];
        slot.StopCountdown();
        slot.Object().SetActive(i < normal.size());
        if (i < normal.size()) slot.SetInfo(*normal[i]);
    }
    ScrollView_ItemList->ResetPosition();
}

// The server's list need not name a row; one that it leaves out counts as 0 bought.
int ShopUI::GetShopBuyItemCount(int32_t shopItemID) const {
    const auto found = _shopBuyItemCount.find(shopItemID);
    return found == _shopBuyItemCount.end() ? 0 : found->second;
}

// Hidden slots are passed over because they keep the data of the row they showed last.
SceneObject* ShopUI::FindSlotFromShopID(int32_t shopID) const {
    for (const auto* slots : {&ShopSlot_Recommend, &SlotList}) {
        for (const Ref<ShopSlot>& slot : *slots) {
            if (slot->IsActiveInHierarchy() && slot->Data && slot->Data->ID == shopID) return &slot->Object();
        }
    }
    return nullptr;
}

// Index 1 is main tab 2. With fewer than two toggles nothing happens.
void ShopUI::ShowCashShop() {
    if (Toggle_MainTab.size() > 1) _mainTabs.Select(1);
}

void ShopUI::CountDownSales() {
    // A tick already due is left alone, so slots that join later do not push it back: with a tick
    // at 12.0, a call at 11.6 changes nothing.
    if (!_nextSaleTick) _nextSaleTick = Time::Now() + 1;
}

void ShopUI::OnUpdate() {
    // Between ticks an open shop compares one number, and reads no clock.
    if (!_nextSaleTick || Time::Now() < *_nextSaleTick) return;
    bool counting = false;
    for (const auto* slots : {&ShopSlot_Recommend, &SlotList}) {
        // The |= calls TickCountdown on every slot. A short-circuiting || would skip the slots
        // after the first one still counting, and their times would stand still.
        for (const Ref<ShopSlot>& slot : *slots) counting |= slot->TickCountdown();
    }
    // Once no slot counts, the clock is cleared and waits for the next CountDownSales.
    _nextSaleTick = counting ? std::optional(Time::Now() + 1) : std::nullopt;
}

void ShopUI::OnClick_PercentageNotice() {
    // The platform opens only web addresses.
    if (const GuideAddressTableData* guide = GuideAddressTable::GetData("ShopRateInfo")) {
        PlatformSdkManager::Instance->ShowWebView(guide->Address, "");
    }
}

void ShopUI::OnClick_Mail() {
    Hide();
    if (MailBoxUI::Instance) MailBoxUI::Instance->Show();
}

void ShopUI::UpdateBuyCounts() {
    for (const auto* slots : {&ShopSlot_Recommend, &SlotList}) {
        for (const Ref<ShopSlot>& slot : *slots) slot->UpdateBuyCount();
    }
}

void ShopUI::Recv_S2C_MileageInfo(int64_t mileage) {
    // The amount is stored before the event runs, so handlers that read _mileage see the new
    // value.
    _mileage = mileage;
    Label_Mileage->SetText(FormatAmount(mileage));
    _actionUpdateMileageInfo.Invoke(*this);
}

void ShopUI::Recv_S2C_Shop_BuyItem(int16_t result, int32_t itemID) {
    if (result == 0) {
        const ShopItemData* row = ShopItemTable::GetProperty(itemID);
        if (row && row->ItemType == kShop_CharacterSlotOpen && CharacterSelectUI::Instance) {
            // The character list keeps its own number of slots, raised here by the one just
            // bought.
            ++CharacterSelectUI::Instance->chrSlot;
        }
        ItemInven::Instance->SetChangeTime();
        // An item id without a table row still gets the mailbox text, while a row whose key is
        // null gets no toast.
        if (const char* key = row ? SuccessKey(row->ItemType) : "ShoyBuySendMailBox") Toast(key);
    } else {
        ToastResult(kBuyFailures, result);
    }
    // Asked after failures too, since a refusal such as eNotBuyAnymore can mean that the counts
    // held here are out of date.
    Network::Request(PacketHelper::C2S_Shop_ItemBuyCount_Send);
}

// The day itself is not used; the message only prompts a new request for the event times, after
// which the main window checks its events.
void ShopUI::Recv_S2C_ServerwDay(int32_t) {
    if (MainUI::Instance && EventUI::Instance && EventTypeUI::Instance) {
        EventTypeUI::Instance->Send_C2S_Event_Time_List([] { MainUI::Instance->EventInfoCheck(); });
    }
}

void ShopUI::Recv_S2C_Shop_ItemBuyCount(const std::vector<ShopBuyCountInfo>& buyCountList) {
    // Each message replaces the whole set, so counts absent from the new list fall back to 0
    // rather than keeping their old value.
    _shopBuyItemCount.clear();
    for (const ShopBuyCountInfo& info : buyCountList) _shopBuyItemCount[info.shopItemID] = info.buyCount;
    UpdateBuyCounts();
}

}  // namespace vosk
