/*
 * Ranks up a gem by spending other gems of the same kind. A tap in the target list puts a gem into
 * slot 0 and opens the material list, which is filtered by that gem; taps there fill the remaining
 * slots. Once all are filled, the shared start routine plays its clip and calls back here to send
 * the four UIDs. The reply rewrites the target in the inventory, removes the materials and stamps
 * the inventory, and a refusal shows a message and leaves the slots as they were.
 */
#include "upgrades/gems/GemStoneRankUpUI.h"

#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/quest/PopupMission.h"
#include "ui/shared/Messages.h"
#include "upgrades/gems/GemResults.h"
#include "upgrades/gems/GemTables.h"
#include "widgets/Label.h"
#include "wire/UpgradeMessages.h"

namespace vosk {
namespace {

// In toggle order: the first toggle lists targets, the second materials.
constexpr GemListKind kTabs[] = {GemListKind::kRankUpTargets, GemListKind::kRankUpMaterials};
// The base class keeps a reference to this, not a copy, so it needs static storage. `sortsGems`
// stays false, so both lists keep the inventory's order.
constexpr GemOperation kRankUp{.tabs = kTabs,
                               .startClip = "GemStoneRankUpUI_Start",
                               .rewindsStartClip = true,
                               .successClip = "GemStoneRankUpUI_Success",
                               .rewindsList = true};

// Success has no entry, because the reply handler deals with it before it looks here.
constexpr ResultText kRefusals[] = {
    {Item_GemStoneRankUp_Result_NotFoundItem, "Item_GemStoneRankUp_Result_NotFoundItem"},
    {Item_GemStoneRankUp_Result_NotEnoughCost, "Item_GemStoneRankUp_Result_NotEnoughCost"},
    {Item_GemStoneRankUp_Result_CantRankUp, "Item_GemStoneRankUp_Result_CantRankUp"},
    {Item_GemStoneRankUp_Result_GemStoneLock, "Item_GemStoneRankUp_Result_GemStoneLock"},
    {Item_GemStoneRankUp_Result_SrcGemStoneLock, "Item_GemStoneRankUp_Result_SrcGemStoneLock"},
};

}  // namespace

GemStoneRankUpUI::GemStoneRankUpUI() : GemStoneOperationUI(kRankUp) {}

void GemStoneRankUpUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_fxRankUpTip, ItemSlot_GemStone);
    VOSK_METHODS(OnBtnEnchantStartClick);
}

void GemStoneRankUpUI::OnCreate() {
    // The list rows' handler is a static function and reaches the tab through this.
    Instance = this;
    std::vector<ItemSlotUI*> slots;
    for (const Ref<ItemSlotUI>& slot : ItemSlot_GemStone) slots.push_back(slot.Get());
    // Slot order matters from here on: index 0 is the target, the rest are materials, and the
    // request sends them in this order.
    BindOperation(std::move(slots), &OnClick_GemStoneRankUpListItem);
    for (size_t i = 0; i < ItemSlot_GemStone.size(); ++i) {
        // `i` is captured by value, as the tap needs its own index: slot 0 acts differently from
        // the others.
        ItemSlot_GemStone[i]->SetButtonClickEvent([this, i] { OnBtnGemStoneSlotClick(static_cast<int>(i)); });
    }
    VOSK_HANDLE_WITH(S2C_Item_GemStoneRankUp, Recv_S2C_GemStoneItem_RankUp);
}

void GemStoneRankUpUI::Show() {
    if (ItemInven::Instance) ItemInven::Instance->AllClearNew();
    SetActive(true);
    SetBtn_RankUpStartEnable(false);
    // Matches no tab, so opening the target tab rebuilds the list even if it was the last one
    // shown.
    _selectTab = -1;
    OpenListTab(kTabGemStone);
    OnToggleChange_InvenTab();
    _effects.HideAll();
    Obj_Start->SetActive(false);
}

void GemStoneRankUpUI::Hide() {
    // Empties the slots without drawing the tip or the list again, since the tab is about to hide.
    EmptyAllSlots();
    AbortStart();
    _effects.HideAll();
    SetActive(false);
}

const ItemSlotUI& GemStoneRankUpUI::Slot(size_t index) const { return *ItemSlot_GemStone.at(index); }

// ---- The slots ----

int GemStoneRankUpUI::GetEmptySlotIdx() const {
    for (size_t i = 0; i < ItemSlot_GemStone.size(); ++i) {
        if (!ItemSlot_GemStone[i]->_item) return static_cast<int>(i);
    }
    // One past the last slot means that none is free; callers must compare before using the result
    // as an index.
    return static_cast<int>(kSlotCount);
}

// An index out of range is ignored, and a null `info` empties the slot. The tip is drawn again
// here, but the list and the button are left to the caller.
void GemStoneRankUpUI::SetGemStoneSlotInfo(int slotIdx, std::shared_ptr<ClientItemInfo> info) {
    if (slotIdx < 0 || static_cast<size_t>(slotIdx) >= ItemSlot_GemStone.size()) return;
    ItemSlotUI& slot = *ItemSlot_GemStone[static_cast<size_t>(slotIdx)];
    info ? slot.SetSlotInfo(info) : slot.SetEmptySlot();
    UpdateLabel_SelectItemAndStone();
}

// A null item, for a gem that left the inventory, empties the slot through the same path.
void GemStoneRankUpUI::PutAgain(size_t index, const ItemPtr& item) {
    SetGemStoneSlotInfo(static_cast<int>(index), item);
}

void GemStoneRankUpUI::OnClick_GemStoneRankUpListItem(ItemSlotUI& slot) {
    slot.ShowName();
    if (Instance) Instance->OnClick_GemStoneRankUpList(slot);
}

void GemStoneRankUpUI::OnClick_GemStoneRankUpList(ItemSlotUI& slotUI) {
    // Holds the item itself, because opening the material tab rebinds the list rows, this one
    // included.
    const ItemPtr item = slotUI._item;
    if (!item) return;
    if (_selectTab != kTabGemStone) {
        // Fills the first gap: with slots 0 and 1 taken, the gem goes into 2. With no gap, or a
        // gem that is already in a slot, the tap changes nothing.
        const int idx = GetEmptySlotIdx();
        if (idx < static_cast<int>(kSlotCount) && !IsAlreadySetSlot(item->UID())) SetGemStoneSlotInfo(idx, item);
    } else {
        // A new target drops the old materials, which were matched to the previous one.
        EmptyAllSlots();
        // Comes before the tab opens, because the material list is filtered by the gem in slot 0
        // and would be empty without it.
        SetGemStoneSlotInfo(0, item);
        OpenListTab(kTabMaterial);
    }
    // On the material tab no tab change rebuilds the list, so this call is what hides the row just
    // chosen.
    UpdateItemList();
    UpdateBtn_RankUpStartState();
    UpdateLabel_SelectItemAndStone();
}

void GemStoneRankUpUI::OnBtnGemStoneSlotClick(int index) {
    // Materials mean nothing without their target, so emptying slot 0 empties them all and goes
    // back to the target list. Another slot's tap empties that slot alone.
    if (index == 0) {
        EmptyAllSlots();
        OpenListTab(kTabGemStone);
    } else {
        SetGemStoneSlotInfo(index, nullptr);
    }
    UpdateItemList();
    UpdateLabel_SelectItemAndStone();
    // After a tap at least one slot is empty, so the button goes off. The cost stays on show as
    // long as a target with a recipe is in.
    SetBtn_RankUpStartEnable(false);
}

// ---- Labels and cost ----

void GemStoneRankUpUI::SetBtn_RankUpStartEnable(bool flag) {
    SetStartEnabled(flag);
    const ItemTableData* target = SlotData(0);
    const GemRankUpTableData* recipe = target ? GemRankUpTable::GetData(target->ID) : nullptr;
    if (recipe) {
        ShowCost(recipe->CostItem_TID, recipe->CostItem_Count);
    } else {
        ClearCost();
    }
}

void GemStoneRankUpUI::UpdateLabel_SelectItemAndStone() {
    // Switched off first, so just the branch for a possible rank-up has to switch it on.
    Obj_fxRankUpTip->SetActive(false);
    const ItemTableData* target = SlotData(0);
    std::string_view key;
    if (!target) {
        key = "Select_RankUpGemStone";
    } else if (IsAllSetSlot()) {
        const GemRankUpTableData* recipe = GemRankUpTable::GetData(target->ID);
        // A recipe whose next gem has no template counts as no rank-up.
        if (recipe && ItemTable::GetProperty(recipe->NextGemID)) {
            key = "Select_RankUpGemStoneTip";
            Obj_fxRankUpTip->SetActive(true);
        } else {
            key = "Select_NotRankUpGemStone";
        }
    } else {
        key = "Select_RankUpGemStoneMaterial";
    }
    Label_Tip_SafeEnchant->SetText(GetText(key));
}

// ---- Starting and the reply ----

void GemStoneRankUpUI::OnBtnEnchantStartClick() {
    if (!IsAllSetSlot()) return;
    // The reply decides, also for a target without a recipe.
    SetBtn_RankUpStartEnable(true);
    BeginStart();
}

void GemStoneRankUpUI::SendRequest() {
    // The slots can be dereferenced without a test, because the start routine calls this only when
    // all are filled. The target's UID goes first.
    Network::Request(PacketHelper::C2S_Item_GemStoneRankUp_Send, SlotItem(0)->UID(), SlotItem(1)->UID(),
                     SlotItem(2)->UID(), SlotItem(3)->UID());
}

void GemStoneRankUpUI::Recv_S2C_GemStoneItem_RankUp(int16_t result, const ItemInfo& itemInfo, int64_t srcGemStoneItem_0,
                                                    int64_t srcGemStoneItem_1, int64_t srcGemStoneItem_2) {
    // Relies on the result codes lying in one run from Success to SrcGemStoneLock; a code outside
    // it is dropped without a message or a redraw.
    if (result < Item_GemStoneRankUp_Result_Success || result > Item_GemStoneRankUp_Result_SrcGemStoneLock) return;
    ItemInven* inventory = ItemInven::Instance.Get();
    // A reply about a gem that the client does not own changes and shows nothing, a refusal too.
    if (!inventory || !IsOwned(itemInfo)) return;
    if (result == Item_GemStoneRankUp_Result_Success) {
        // A reply about a gem that the client does not own, or that names no known gem, changes nothing.
        const ItemPtr target = inventory->GetItemInfoFromUID(itemInfo._uid);
        // The new record's template is checked before anything changes, so a reply naming an
        // unknown item or one that is no gem leaves target and materials untouched.
        const ItemTableData* data = ItemTable::GetProperty(itemInfo._tableID);
        if (!target || !data || !data->IsGemStone()) return;
        // Changes the shared item in place, so the list row redrawn next already shows the new
        // gem.
        target->SetIteminfo(itemInfo);
        RebindListSlot(target);
        // Done before the materials leave the inventory, so no operation slot still shows a gem
        // that is gone.
        EmptyAllSlots();
        for (const int64_t uid : {srcGemStoneItem_0, srcGemStoneItem_1, srcGemStoneItem_2}) {
            // The target is never one of its own materials.
            if (uid != target->UID()) inventory->RemoveItemFromUID(uid);
        }
        inventory->SetChangeTime();
        _effects.ShowSuccess();
        if (PopupMission::Instance) {
            // Read after SetIteminfo, so the mission popup gets the template of the ranked-up gem,
            // not the old one.
            PopupMission::Instance->AddCompleteInfo({PopupMission::Type::GemStoneRankUp, target->TableID()});
        }
    } else {
        // The slots stay filled after a refusal, so the same gems can be tried again.
        ToastResult(kRefusals, result);
    }
    // Both outcomes end here, so list, button and tip are redrawn at once instead of waiting for
    // the next fixed update.
    UpdateSelectTabList();
    UpdateBtn_RankUpStartState();
    UpdateLabel_SelectItemAndStone();
}

}  // namespace vosk
