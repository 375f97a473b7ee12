/*
 * Enchants one gem with one scroll, from the choice of the pair to the server's reply. The base
 * class GemStoneOperationUI is set up with kEnchant and reaches back through the overrides here,
 * such as PutAgain, SendRequest and the change hooks. A change of gem or scroll rebuilds the
 * preview, which the next fixed step lays out. A start click disables the button and calls
 * BeginStart; SendRequest reads both slots, and the reply handler takes the success, fail or
 * refusal path before FinishPairReply.
 */
#include "upgrades/gems/GemStoneEnchantUI.h"

#include "engine/text/Format.h"
#include "foundation/sdk/AttributionManager.h"
#include "items/data/ItemTable.h"
#include "items/data/StringManager.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/enchant/EnchantTables.h"
#include "upgrades/gems/GemResults.h"
#include "upgrades/gems/GemStoneEnchantOptionSlotUI.h"
#include "upgrades/shared/EnchantPreview.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/UpgradeMessages.h"

namespace vosk {
namespace {

// The order follows InvenTab: the tip text compares _selectTab with kTabScroll, so the scrolls
// must stay at index 1.
constexpr GemListKind kTabs[] = {GemListKind::kGems, GemListKind::kScrolls, GemListKind::kWornGems};
constexpr GemOperation kEnchant{.tabs = kTabs,
                                .startClip = "EnchantUI_Start",
                                .successClip = "EnchantUI_Success",
                                .failClip = "EnchantUI_Fail",
                                .scrollSubType = kItem_GemEnchantScroll,
                                .sortsGems = true};

// Success and Fail have no entry because the reply handler deals with them before it looks here.
constexpr ResultText kRefusals[] = {
    {kItem_GemStoneEnchant_Result_GemStoneLock, "kItem_GemStoneEnchant_Result_GemStoneLock"},
    {kItem_GemStoneEnchant_Result_ScrollLock, "kItem_GemStoneEnchant_Result_ScrollLock"},
    {kItem_GemStoneEnchant_Result_DontEnchant, "kItem_GemStoneEnchant_Result_DontEnchant"},
    {kItem_GemStoneEnchant_Result_CantEnchantNotFoundEquipItem,
     "kItem_GemStoneEnchant_Result_CantEnchantNotFoundEquipItem"},
    {kItem_GemStoneEnchant_Result_DontHaveCostItem, "kItem_GemStoneEnchant_Result_DontHaveCostItem"},
};

}  // namespace

GemStoneEnchantUI::GemStoneEnchantUI() : GemStoneOperationUI(kEnchant) {}

void GemStoneEnchantUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ItemSlot_GemStone, ItemSlot_EnchantScroll, ScrollView_Option, Table_Option, Res_Option);
    VOSK_METHODS(OnBtnEnchantStartClick);
}

void GemStoneEnchantUI::OnCreate() {
    Instance = this;
    // The gem is bound first, which makes it index 0 and the scroll index 1; SlotData(0) and
    // PutAgain rely on that order.
    BindPair(*ItemSlot_GemStone, *ItemSlot_EnchantScroll, &OnClick_GemStoneEnchantListItem);
    _optionList.Bind(Res_Option, Table_Option->Object());
    VOSK_HANDLE_WITH(S2C_Item_GemStoneEnchant, Recv_S2C_GemStoneItem_Enchant);
}

void GemStoneEnchantUI::OnFixedUpdate() {
    GemStoneOperationUI::OnFixedUpdate();
    // Rows only set the flag, so a preview of many rows is laid out once. The table goes first, so
    // that the scroll position is reset against the new layout.
    if (_isRepositionOption) {
        Table_Option->Reposition();
        ScrollView_Option->ResetPosition();
        _isRepositionOption = false;
    }
}

void GemStoneEnchantUI::Show() {
    // Rows of an earlier showing go before the panel becomes active.
    _optionList.Clear();
    if (ItemInven::Instance) ItemInven::Instance->AllClearNew();
    SetActive(true);
    UpdateBtn_EnchantStartState();
    OpenFirstPairTab();
    FinishShow();
}

void GemStoneEnchantUI::Hide() { HidePair(); }

// ---- The slots ----

void GemStoneEnchantUI::OnClick_GemStoneEnchantListItem(ItemSlotUI& slot) { ChooseFromListOf(Instance.Get(), slot); }

void GemStoneEnchantUI::SetGemStoneSlotInfo(std::shared_ptr<ClientItemInfo> item) { PutGem(item, true); }
void GemStoneEnchantUI::SetScrollSlotInfo(std::shared_ptr<ClientItemInfo> item) { PutScroll(item); }

void GemStoneEnchantUI::PutAgain(size_t index, const ItemPtr& item) {
    index == 0 ? PutGem(item, false) : PutScroll(item);
}

// ---- Labels, cost and preview ----

void GemStoneEnchantUI::UpdateLabel_SelectItemAndStone() {
    // With one slot filled the tip asks for the other. With both empty the open tab decides, so
    // the scroll tab asks for a scroll and the others for a gem.
    const bool hasGem = ItemSlot_GemStone->_item != nullptr, hasScroll = ItemSlot_EnchantScroll->_item != nullptr;
    std::string text;
    if (!hasGem && !hasScroll) {
        text = GetText(_selectTab == kTabScroll ? "Select_EnchantScroll" : "Select_EnchantGemStone");
    } else if (!hasScroll) {
        text = GetText("Select_EnchantScroll");
    } else if (!hasGem) {
        text = GetText("Select_EnchantGemStone");
    } else if (const ItemTableData* gem = SlotData(0)) {
        // The key is built from the gem's grade: grade 3 looks up Gem_Enchant_Grade_3. A gem
        // without table data leaves the tip empty.
        text = GetText(Format("Gem_Enchant_Grade_{0}", gem->Grade));
    }
    Label_Tip_SafeEnchant->SetText(text);
}

void GemStoneEnchantUI::UpdateBtn_EnchantStartState() {
    SetBtn_EnchantStartEnable(ItemSlot_GemStone->_item && ItemSlot_EnchantScroll->_item);
}

void GemStoneEnchantUI::SetBtn_EnchantStartEnable(bool flag) {
    SetStartEnabled(flag);
    // The cost depends on the gem alone, not on the flag: a gem without a scroll already shows its
    // cost beside a disabled button. No gem, or no cost row for its EnchantTID, clears it.
    const ItemTableData* gem = SlotData(0);
    const ItemEnchantCostTableData* cost = gem ? ItemEnchantCostTable::GetProperty(gem->EnchantTID) : nullptr;
    if (cost) {
        ShowCost(cost->CostItemId_1, cost->CostItemCount_1);
    } else {
        ClearCost();
    }
}

void GemStoneEnchantUI::AddPreviewRow(std::string_view name, std::string_view current, std::string_view next) {
    _optionList.Add().Set(name, current, next);
    _isRepositionOption = true;
}

// Rebuilds the rows in up to three groups: the next level's options, the gem's kept options, and a
// placeholder for an added one. It reads only the gem, though a change of scroll calls it too.
void GemStoneEnchantUI::OptionLabelUpdate() {
    _optionList.Clear();
    // Set before the early return, so that a table just emptied is laid out again as well.
    _isRepositionOption = true;
    const ItemPtr& item = ItemSlot_GemStone->_item;
    const ItemTableData* cur = item ? item->TableData() : nullptr;
    if (!cur) return;
    // A NextID of -1 marks the last level; then only the kept options are listed.
    const ItemTableData* next = cur->NextID == -1 ? nullptr : ItemTable::GetProperty(cur->NextID);
    if (next) {
        // The next level's list drives the rows. An option that the gem has now shows both values,
        // say 10 and 12; one it lacks gets an empty current value, which hides the arrow, and "new
        // 12".
        for (const OptionInfo& option : next->OptionList) {
            const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
            if (!StringManager::IsShown(row)) continue;
            const std::string nextValue = StringManager::GetOptionValue(row, option);
            if (const OptionInfo* now = cur->GetOptionInfo(option.OptionType)) {
                AddPreviewRow(row->Name, StringManager::GetOptionValue(row, *now), nextValue);
            } else {
                AddPreviewRow(row->Name, "", Format("new {0}", nextValue));
            }
        }
    }
    if (item->_itemInfo) {
        // The enchant leaves these options alone, so the same value goes in twice and the row
        // stays white.
        ForEachKeptOption(*item->_itemInfo,
                          [this](std::string_view name, std::string_view value) { AddPreviewRow(name, value, value); });
    }
    // Neither name nor value is given for the added option. The empty current value hides the
    // arrow, and the differing text makes the row light green.
    if (next && next->AddOptEndue_TGID > 0) AddPreviewRow("????", "", "new ????");
}

// Reads the texts back from the labels, so the values come formatted as shown, with any "new"
// prefix.
std::vector<std::array<std::string, 3>> GemStoneEnchantUI::PreviewRows() const {
    std::vector<std::array<std::string, 3>> rows;
    for (size_t k = 0; k < _optionList.size(); ++k) {
        const GemStoneEnchantOptionSlotUI& row = _optionList[k];
        rows.push_back({std::string(row.Label_OptionName->Text()), std::string(row.Label_CurrentValue->Text()),
                        std::string(row.Label_NextValue->Text())});
    }
    return rows;
}

// ---- Starting and the reply ----

void GemStoneEnchantUI::OnBtnEnchantStartClick() {
    if (!ItemSlot_GemStone->_item || !ItemSlot_EnchantScroll->_item || _effects.IsShowingSuccess()) return;
    // Disabled before BeginStart, so that a second press cannot start another attempt while this
    // one waits.
    SetBtn_EnchantStartEnable(false);
    // Taken now, while the gem still has its old level.
    if (const ItemTableData* gem = SlotData(0)) _prevEnchant = gem->Enchant;
    BeginStart();
}

// Both slots must be filled: the items are dereferenced without a test. OnBtnEnchantStartClick
// checks them before BeginStart.
void GemStoneEnchantUI::SendRequest() {
    Network::Request(PacketHelper::C2S_Item_GemStoneEnchant_Send, ItemSlot_GemStone->_item->UID(),
                     ItemSlot_EnchantScroll->_item->UID());
}

void GemStoneEnchantUI::Recv_S2C_GemStoneItem_Enchant(int16_t result, const ItemInfo& itemInfo,
                                                      int64_t enchantScrollItemUID, int64_t enchantScrollItemCount) {
    // The codes run without gaps from 0 to 6, so two comparisons cover them; 7 or -1 returns
    // before anything changes.
    if (result < kItem_GemStoneEnchant_Result_Success || result > kItem_GemStoneEnchant_Result_DontHaveCostItem) {
        return;
    }
    ItemInven* inventory = ItemInven::Instance.Get();
    // A reply about a gem that the client does not own changes and shows nothing, a refusal too.
    if (!inventory || !IsOwned(itemInfo)) return;
    if (result == kItem_GemStoneEnchant_Result_Success || result == kItem_GemStoneEnchant_Result_Fail) {
        // A reply about a gem that the client does not own, or that names no known template, changes nothing.
        const ItemPtr gem = inventory->GetItemInfoFromUID(itemInfo._uid);
        if (!gem || !gem->TableData() || !gem->TableData()->IsGemStone()) return;
        // Only a success needs the record's template, as a failed gem stays as it was.
        if (result == kItem_GemStoneEnchant_Result_Success && !ItemTable::GetProperty(itemInfo._tableID)) return;
        // Both outcomes of a real attempt are reported; a refusal is not.
        if (AttributionManager::Instance) AttributionManager::Instance->Event_EnchantGemStone();
        if (result == kItem_GemStoneEnchant_Result_Success) {
            ApplyPairSuccess(gem, itemInfo, true, enchantScrollItemUID, enchantScrollItemCount);
            if (ItemCollection::Instance) {
                // Runs after ApplyPairSuccess, so the id read here is the one that call leaves on
                // the gem.
                ItemCollection::Instance->EqualItemCheckInInven({gem->TableID()});
                ItemCollection::Instance->EqualItemCheckInInven({});
            }
        } else {
            // A failure uses up the scroll but not the gem, so only the scroll's count is applied.
            ApplyScrollCount(enchantScrollItemUID, enchantScrollItemCount, *ItemSlot_EnchantScroll);
            _effects.ShowFail();
        }
    } else {
        ToastResult(kRefusals, result);
    }
    // Reached by a success, a failure and a refusal alike; the early returns above skip it.
    FinishPairReply(enchantScrollItemUID, enchantScrollItemCount);
}

}  // namespace vosk
