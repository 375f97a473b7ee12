/*
 * Keeps the amounts of shop goods that a character wants to hold and buys what is short of them.
 * The server's list fills _settings; ShowSettings builds a row for each eligible line, and
 * OnClick_AutoSetting compares the rows with _settings, sends the differences and closes the
 * panel. Buying goes through Missing, either into the shop's order with FillBuyList or straight to
 * the server with Send_C2S_NPCShop_AutoBuy. _settings spans several shops, so each purchase has to
 * be narrowed to the open one.
 */
#include "trade/autobuy/NPCShopAutoBuyUI.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Format.h"
#include "items/counter/Basket.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/npcshop/NPCShopTable.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Slider.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void NPCAutoPurchaseSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_itemSlot, Label_Name, Label_Count, _slider);
    VOSK_METHODS(UpdateCount, OnclickLabel);
}

void NPCAutoPurchaseSlotUI::Set(const NPCShopTableData& line, int32_t count) {
    // Only the address is kept, so the table row must outlive this slot. It has to be set before
    // OnInputValue, which reads AutoMax through it.
    _line = &line;
    _itemSlot->ShowTemplate(line.ItemTableID);
    _itemSlot->SetOnlyIcon();
    Label_Name->SetText(_itemSlot->_item ? _itemSlot->_item->GetName() : "");
    OnInputValue(count);
}

void NPCAutoPurchaseSlotUI::OnInputValue(int32_t value) {
    Count = value;
    Label_Count->SetText(FormatNumber(Count, "#,##0"));
    // The slider runs on a share of AutoMax: 50 of 200 puts it at 0.25. A line with no maximum
    // stands at 0, which also avoids dividing by zero.
    _slider->SetValue(_line->AutoMax > 0 ? static_cast<float>(value) / static_cast<float>(_line->AutoMax) : 0);
}

void NPCAutoPurchaseSlotUI::UpdateCount() {
    // Halves go to the even neighbour.
    Count = static_cast<int32_t>(std::nearbyint(_slider->Value() * static_cast<float>(_line->AutoMax)));
    Label_Count->SetText(FormatNumber(Count, "#,##0"));
}

void NPCAutoPurchaseSlotUI::OnclickLabel() { NPCShopUI::Instance->ShowAutoPurchaseKeyPad(*this); }

void NPCShopAutoBuyUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_settingScrollView, _settingTable, Res_SettingSlot);
    VOSK_METHODS(OnClick_AutoSetting, OnClick_BtnAutoReset, CloseSettings);
}

void NPCShopAutoBuyUI::OnCreate() {
    SetActive(false);
    _rows.Bind(Res_SettingSlot, *_settingTable);
    VOSK_HANDLE(S2C_NPCShop_AutoBuy_List);
}

// The pointer goes into _settings, so adding or erasing a record can leave it dangling. Look the
// line up again after such a change.
ShopAutoBuyInfo* NPCShopAutoBuyUI::Find(int32_t lineID) {
    const auto found = std::ranges::find(_settings, lineID, &ShopAutoBuyInfo::_npcShopTID);
    return found == _settings.end() ? nullptr : &*found;
}

void NPCShopAutoBuyUI::Recv_S2C_NPCShop_AutoBuy_List(const std::vector<ShopAutoBuyInfo>& shopAutoBuyInfoList) {
    _isReceived = true;
    // The list replaces what was held; it is not merged with it.
    _settings.clear();
    // The first record of a line wins.
    for (const ShopAutoBuyInfo& record : shopAutoBuyInfoList) {
        if (!Find(record._npcShopTID)) _settings.push_back(record);
    }
}

void NPCShopAutoBuyUI::ShowSettings() {
    // Until the list has come, rows would show 0 for amounts that are in fact saved, and saving
    // them could lose those amounts.
    if (!_isReceived) return;
    NPCShopUI::Instance->SetSettingMode(true);
    BuildRows();
}

void NPCShopAutoBuyUI::BuildRows() {
    _rows.Clear();
    const int32_t classID = MyCharacterInfo::Instance->_characterInfo._tableID;
    for (const NPCShopTableData* line : NPCShopUI::Instance->ShownLines()) {
        // Lines that cannot be bought automatically, or that this character's class cannot use,
        // get no row.
        if (!line->AutoBuy || !line->CheckUseCharacter(classID)) continue;
        const ShopAutoBuyInfo* setting = Find(line->ID);
        _rows.Add().Set(*line, setting ? setting->_autoBuyCount : 0);
    }
    _settingScrollView->ResetPosition();
}

void NPCShopAutoBuyUI::CloseSettings() {
    if (NPCShopUI::Instance) NPCShopUI::Instance->SetSettingMode(false);
}

void NPCShopAutoBuyUI::ClearSettings() {
    _settings.clear();
    // Shuts ShowSettings until the next list arrives.
    _isReceived = false;
}

// Brings _settings in line with the rows and collects only what differs for the server. A saved 20
// moved to 30 is sent as 30, a saved 20 moved to 0 is sent as 0 and dropped here, and an untouched
// row sends nothing.
void NPCShopAutoBuyUI::OnClick_AutoSetting() {
    std::vector<ShopAutoBuyInfo> changes;
    for (const Ref<NPCAutoPurchaseSlotUI>& row : _rows) {
        const int32_t lineID = row->Line().ID, count = row->Count;
        if (ShopAutoBuyInfo* setting = Find(lineID)) {
            if (setting->_autoBuyCount != count) changes.push_back({lineID, count});
            if (count != 0) {
                setting->_autoBuyCount = count;
            } else {
                // Erasing by a reference into the same vector would compare against an element
                // that moves during the erase, hence the copy.
                const ShopAutoBuyInfo dropped = *setting;
                std::erase(_settings, dropped);
            }
        } else if (count > 0) {
            changes.push_back({lineID, count});
            _settings.push_back({lineID, count});
        }
    }
    if (!changes.empty()) Network::Send(PacketHelper::C2S_NPCShop_AutoBuy_Set_Send, changes);
    Toast("kNPCShop_Buy_Result_Setting");
    CloseSettings();
}

void NPCShopAutoBuyUI::OnClick_BtnAutoReset() {
    // With nothing saved there is nothing for the server to reset, but the rows are still rebuilt
    // to drop unsaved moves.
    if (!_settings.empty()) Network::Send(PacketHelper::C2S_NPCShop_AutoBuy_Reset_Send);
    _settings.clear();
    BuildRows();
}

// The shortfall against the inventory: 100 wanted with 30 held gives 70, and 100 or more held
// gives 0.
int64_t NPCShopAutoBuyUI::Missing(int32_t lineID, int32_t count) const {
    if (count <= 0) return 0;
    const NPCShopTableData* line = NPCShopTable::GetProperty(lineID);
    if (!line) return 0;
    const int64_t held = ItemInven::Instance->GetMyItemCount(line->ItemTableID);
    const int32_t shop = NPCShopUI::Instance->ShopID();
    // Settings of other shops stay in the list, so a line that the open shop does not sell counts
    // as not missing.
    if (held >= count || shop == 0 || line->NPCTableID != shop) return 0;
    return count - held;
}

void NPCShopAutoBuyUI::FillBuyList() {
    if (_settings.empty()) return Toast("kNPCShop_Buy_Auto");
    NPCShopUI& shop = *NPCShopUI::Instance;
    Basket& order = shop.BuyList();
    // Walks a copy, so the loop holds even if a call into the shop changes _settings.
    for (const auto& [lineID, count] : std::vector(_settings)) {
        const int64_t missing = Missing(lineID, count);
        if (missing <= 0) continue;
        int index = order.IndexOf(lineID);
        if (index < 0) {
            // Only a line not yet in the order is tapped. The second lookup tells whether the tap
            // put it there; if not, the line is skipped.
            shop.TapLine(lineID);
            index = order.IndexOf(lineID);
        }
        if (index < 0) continue;
        order.Select(index);
        // One line takes at most AutoMax: 70 missing with an AutoMax of 50 orders 50.
        order.SetSelectedCount(std::min<int64_t>(missing, NPCShopTable::GetProperty(lineID)->AutoMax));
    }
}

void NPCShopAutoBuyUI::Send_C2S_NPCShop_AutoBuy() {
    std::vector<BuyItemInfo> lines;
    for (const auto& [lineID, count] : _settings) {
        if (const int64_t missing = Missing(lineID, count); missing > 0)
            lines.push_back({lineID, static_cast<int32_t>(missing)});
    }
    Network::Request(PacketHelper::C2S_NPCShop_Buy_Send, NPCShopUI::Instance->NpcUID(), lines);
}

}  // namespace vosk
