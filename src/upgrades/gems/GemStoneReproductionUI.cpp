/*
 * Runs the re-roll of a gem's additional options, from filling the gem and scroll slots to
 * handling the server's reply. When the gem changes, the option rows are redrawn, and each row's
 * lock calls back into the tab, which prices the re-roll by the gem's grade and the number of
 * locks. Start checks the locks, asks for the payment in a popup and, once confirmed, hands over
 * to the base class, which sends through SendRequest. The rows themselves hold the lock state, so
 * the price, the start check and the request read it from them.
 */
#include "upgrades/gems/GemStoneReproductionUI.h"

#include "items/data/ItemTable.h"
#include "items/data/StringManager.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "upgrades/gems/GemResults.h"
#include "upgrades/gems/GemTables.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/UpgradeMessages.h"

namespace vosk {
namespace {

// The order follows InvenTab: gems at 0, scrolls at 1, worn gems at 2. The tip compares _selectTab
// with those values, so an entry moved here must move in the enum too.
constexpr GemListKind kTabs[] = {GemListKind::kGems, GemListKind::kScrolls, GemListKind::kWornGems};
constexpr GemOperation kReproduction{.tabs = kTabs,
                                     .startClip = "EnchantUI_Start",
                                     .successClip = "EnchantUI_Success",
                                     .scrollSubType = kItem_OptionResetScroll};

constexpr ResultText kRefusals[] = {
    {kItem_GemStoneReproduction_Result_GemStoneLock, "kItem_GemStoneReproduction_Result_GemStoneLock"},
    {kItem_GemStoneReproduction_Result_ScrollLock, "kItem_GemStoneReproduction_Result_ScrollLock"},
    {kItem_GemStoneReproduction_Result_DontReproduction, "kItem_GemStoneReproduction_Result_DontReproduction"},
    {kItem_GemStoneReproduction_Result_CantReproductionNotFoundEquipItem,
     "kItem_GemStoneReproduction_Result_CantReproductionNotFoundEquipItem"},
    {kItem_GemStoneReproduction_Result_DontHaveCostItem, "kItem_GemStoneReproduction_Result_DontHaveCostItem"},
};

}  // namespace

// ---- One option row ----

void GemStoneReEnchantOptionSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Lock, Label_Lock, Label_Option, Label_OptionValue);
    VOSK_METHODS(OnClickLock);
}

// Stores the callback without running it. OptionLabelUpdate calls this before SetLock, so a lock
// reset already reports through the callback set here.
void GemStoneReEnchantOptionSlotUI::Set(std::string_view option, std::string_view value,
                                        std::function<void()> actionLock) {
    Label_Option->SetText(option);
    Label_OptionValue->SetText(value);
    _actionLock = std::move(actionLock);
}

// The callback runs last, after _isLock has changed, since the tab's LockClickEvent counts rows by
// IsLock. A row that has not been given a callback yet just redraws.
void GemStoneReEnchantOptionSlotUI::SetLock(bool isLock) {
    _isLock = isLock;
    const Color color = isLock ? GemStoneReproductionUI::RedColor : GemStoneReproductionUI::WhiteColor;
    Sprite_Lock->SetSpriteName(isLock ? "Img_Lock" : "Img_Unlock");
    Label_Lock->SetText(GetText(isLock ? "IsLock" : "IsUnLock"));
    Sprite_Lock->SetColor(color);
    Label_Lock->SetColor(color);
    if (_actionLock) _actionLock();
}

// ---- The tab ----

GemStoneReproductionUI::GemStoneReproductionUI() : GemStoneOperationUI(kReproduction) {}

void GemStoneReproductionUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ItemSlot_GemStone, ItemSlot_EnchantScroll, optionList);
    VOSK_METHODS(OnBtnEnchantStartClick);
}

void GemStoneReproductionUI::OnCreate() {
    Instance = this;
    // The gem is slot 0 and the scroll slot 1; SlotData(0) and PutAgain rely on that order.
    BindPair(*ItemSlot_GemStone, *ItemSlot_EnchantScroll, &OnClick_GemStoneReproductionListItem);
    VOSK_HANDLE_WITH(S2C_Item_GemStoneReproduction, Recv_S2C_GemStoneItem_Reproduction);
}

void GemStoneReproductionUI::Show() {
    if (ItemInven::Instance) ItemInven::Instance->AllClearNew();
    SetActive(true);
    if (!ItemSlot_GemStone->_item && !ItemSlot_EnchantScroll->_item) SetStartEnabled(false);
    OpenFirstPairTab();
    // A gem may still be in its slot from the last time; passing true unlocks the rows, so the tab
    // reopens without old locks.
    OptionLabelUpdate(true);
    FinishShow();
}

void GemStoneReproductionUI::Hide() { HidePair(); }

// ---- The slots ----

void GemStoneReproductionUI::OnClick_GemStoneReproductionListItem(ItemSlotUI& slot) {
    ChooseFromListOf(Instance.Get(), slot);
}

void GemStoneReproductionUI::SetScrollSlotInfo(std::shared_ptr<ClientItemInfo> item) { PutScroll(item); }

void GemStoneReproductionUI::SetGemStoneSlotInfo(std::shared_ptr<ClientItemInfo> item, bool islockReset) {
    PutGem(item, islockReset);
}

void GemStoneReproductionUI::PutAgain(size_t index, const ItemPtr& item) {
    // An inventory change keeps the locks.
    index == 0 ? PutGem(item, false) : PutScroll(item);
}

void GemStoneReproductionUI::UpdateLabel_SelectItemAndStone() {
    const bool hasGem = ItemSlot_GemStone->_item != nullptr, hasScroll = ItemSlot_EnchantScroll->_item != nullptr;
    std::string_view key;
    if (!hasGem && !hasScroll) {
        // With both slots empty the open tab picks the hint: the gem tab asks for a gem, another
        // tab for a scroll.
        key = _selectTab == kTabGemStone ? "Select_ReproductionGemStone" : "Select_ReproductionScroll";
    } else if (!hasScroll) {
        key = "Select_ReproductionScroll";
    } else if (!hasGem) {
        key = "Select_ReproductionGemStone";
    } else {
        key = "Label_GemStoneReproductionTip";
    }
    Label_Tip_SafeEnchant->SetText(GetText(key));
}

void GemStoneReproductionUI::UpdateBtn_EnchantStartState() {
    SetStartEnabled(ItemSlot_GemStone->_item && ItemSlot_EnchantScroll->_item);
}

// ---- The options and the price ----

void GemStoneReproductionUI::OptionLabelUpdate(bool islockReset) {
    // Row k shows option k of the gem. With three options and five rows, rows 0 to 2 are filled,
    // while for rows 3 and 4 the type reads as 0 and the row hides.
    const ItemPtr& gem = ItemSlot_GemStone->_item;
    if (!gem || !gem->_itemInfo) {
        // The rows keep their locks: the next gem chosen from the list unlocks them.
        for (const Ref<GemStoneReEnchantOptionSlotUI>& row : optionList) row->SetActive(false);
    } else {
        const ItemInfo& info = *gem->_itemInfo;
        for (size_t k = 0; k < optionList.size(); ++k) {
            GemStoneReEnchantOptionSlotUI& row = *optionList[k];
            const int16_t type = k < info._option.size() ? info._option[k] : 0;
            // The values are a separate list with a length of its own, so the index is checked
            // again; a missing value counts as 0.
            const OptionInfo option{static_cast<OptionTypeEnum>(type),
                                    k < info._option_Value.size() ? info._option_Value[k] : 0};
            const OptionDiscription* description =
                type == 0 ? nullptr : OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
            // An option without a shown description has nothing to show: its row hides, as an empty one does.
            if (!StringManager::IsShown(description)) {
                row.SetActive(false);
            } else {
                row.SetActive(true);
                row.Set(description->Name, StringManager::GetOptionValue(description, option),
                        [this] { LockClickEvent(); });
            }
            // Hidden rows are unlocked too, because SendRequest reads their locks as well.
            if (islockReset) row.SetLock(false);
        }
    }
    // Without a reset no callback has run, so the price for the new gem is worked out here. After
    // a reset this call settles it, once the rows are all drawn and the count is final.
    LockClickEvent();
}

// Hidden rows are left out of both numbers: four shown rows with two locked give {4, 2}, even if a
// hidden fifth row still has its lock on.
std::pair<int, int> GemStoneReproductionUI::CountRows() const {
    int shown = 0, locked = 0;
    for (const Ref<GemStoneReEnchantOptionSlotUI>& row : optionList) {
        if (!row->IsActive()) continue;
        ++shown;
        if (row->IsLock()) ++locked;
    }
    return {shown, locked};
}

void GemStoneReproductionUI::LockClickEvent() {
    const ItemTableData* gem = SlotData(0);
    if (!gem || !ItemSlot_GemStone->_item->_itemInfo) {
        ClearCost();
        return;
    }
    // Grade and lock count together pick the price: a gem of grade 3 with two locks reads the row
    // with Grade 3 and ResetLock_Count 2.
    const auto cost = AdditionalOptionResetTable::GetData(gem->Grade, CountRows().second);
    ShowCost(cost.costID, cost.costValue);
}

// ---- Starting and the reply ----

void GemStoneReproductionUI::OnBtnEnchantStartClick() {
    const ItemTableData* gem = SlotData(0);
    if (!gem || !ItemSlot_EnchantScroll->_item) return;
    const auto [count, lockCount] = CountRows();
    // Refuses when no option is left to re-roll, as with three rows shown and three locked. A gem
    // without shown options gives 0 and 0 and gets the same message.
    if (lockCount == count) {
        const std::string text = GetText("SL_GemStoneReEnchantLockError");
        PopupMessageNormal::Instance->Show({.kind = PopupRequest::kMessage, .text = text});
        return;
    }
    // Looked up with the same grade and count as in LockClickEvent, so the popup asks for the
    // price that the tab shows.
    const auto cost = AdditionalOptionResetTable::GetData(gem->Grade, lockCount);
    const std::string title = GetText("SL_GemStoneReEnchantPopupTitle");
    const std::string text = GetText("SL_GemStoneReEnchantPopupMessage");
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .title = title,
                                        .text = text,
                                        .payment = {cost.costID, cost.costValue},
                                        .confirm = [this] { ActionEnchantStart(); }});
}

void GemStoneReproductionUI::ActionEnchantStart() {
    const ItemTableData* gem = SlotData(0);
    // Checked again, because the slots may have changed while the popup was open.
    if (!gem || !ItemSlot_EnchantScroll->_item) return;
    SetStartEnabled(false);
    _prevEnchant = gem->Enchant;
    BeginStart();
}

void GemStoneReproductionUI::SendRequest() {
    // Every row's lock goes, shown or not.
    const auto locked = [this](size_t k) { return k < optionList.size() && optionList[k]->IsLock(); };
    // Both items are dereferenced here, so both slots must be filled; ActionEnchantStart checks
    // that before BeginStart. The message takes five locks, as many as MAX_OPTION_COUNT, and a row
    // that the layout lacks goes out as unlocked.
    Network::Request(PacketHelper::C2S_Item_GemStoneReproduction_Send, ItemSlot_GemStone->_item->UID(),
                     ItemSlot_EnchantScroll->_item->UID(), locked(0), locked(1), locked(2), locked(3), locked(4));
}

void GemStoneReproductionUI::Recv_S2C_GemStoneItem_Reproduction(int16_t result, const ItemInfo& itemInfo,
                                                                int64_t enchantScrollItemUID,
                                                                int64_t enchantScrollItemCount) {
    // A code outside the range from Success to AllLock is dropped without a message and without
    // finishing the operation. The test needs those two to stay the lowest and highest result
    // codes.
    if (result < kItem_GemStoneReproduction_Result_Success || result > kItem_GemStoneReproduction_Result_AllLock) {
        return;
    }
    ItemInven* inventory = ItemInven::Instance.Get();
    // A reply about a gem that the client does not own changes and shows nothing, a refusal too.
    if (!inventory || !IsOwned(itemInfo)) return;
    if (result == kItem_GemStoneReproduction_Result_Success) {
        // A reply about a gem that the client does not own, or that names no known gem, changes nothing.
        const ItemPtr gem = inventory->GetItemInfoFromUID(itemInfo._uid);
        // The gem is found by the reply's UID rather than taken from the slot, which may hold
        // another one by now.
        const ItemTableData* data = ItemTable::GetProperty(itemInfo._tableID);
        if (!gem || !data || !data->IsGemStone()) return;
        ApplyPairSuccess(gem, itemInfo, false, enchantScrollItemUID, enchantScrollItemCount);
    } else {
        ToastResult(kRefusals, result);
    }
    // Success and refusal both end here, so the scroll's UID and count from the reply are passed
    // on in either case.
    FinishPairReply(enchantScrollItemUID, enchantScrollItemCount);
}

}  // namespace vosk
