/*
 * Drives the gem operation tabs from choosing items to applying the server's reply. A derived tab
 * hands over its operation slots once. After that, taps on a list filtered from the inventory fill
 * the slots, and what sits in one slot narrows what the list offers for the next. Starting runs a
 * routine that shows the connecting overlay, plays a clip and then calls the derived tab's
 * request, provided the slots are still filled. Replies change the shared inventory items in place
 * and stamp the inventory; the fixed update compares that stamp with its own and redraws slots and
 * list when it is newer.
 */
#include "upgrades/gems/GemStoneOperationUI.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "network/ConnectUI.h"
#include "ui/shared/CostView.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"

namespace vosk {
namespace {

// BeginStart, IsStarting and AbortStart find the routine by this name, so a tab has one start at a
// time.
constexpr std::string_view kStartRoutine = "EnchantStart";

// SlotItem returns a reference, so an index past the end needs an empty pointer that outlives the
// call.
const ItemPtr kNoItem;

bool IsGem(const ItemTableData& data) { return data.ItemType == kEquipItem && data.IsGemStone(); }

/// The start that shows the connecting overlay now, 0 when none does. A stopped start's frame is freed only at the
/// end of the frame, after a new start may have shown the overlay again, and the overlay is also shown for
/// connecting: a start hides only the overlay that it showed itself.
uint64_t g_overlayStart = 0;
// The number last handed out. It is raised before use, so the first start is 1 and 0 stays free to
// mean none.
uint64_t g_lastStart = 0;

// Hides the overlay if `start` still owns it. Say start 1 is stopped and start 2 shows the overlay
// before the frame of 1 is freed: the late call with 1 finds 2 as owner and returns. A second call
// for the same start finds 0 or a newer number and does nothing either.
void ReleaseOverlay(uint64_t start) {
    if (start == 0 || start != g_overlayStart) return;
    g_overlayStart = 0;
    if (ConnectUI::Instance) ConnectUI::Instance->Hide();
}

/// Hides the connecting overlay however the start routine ends: the clip ran out, a slot emptied, the tab or the
/// window closed while the clip played.
struct ConnectingOverlay {
    ConnectingOverlay() {
        // `start` already has its number here although it is declared last, because member
        // initializers run before the constructor body.
        g_overlayStart = start;
        if (ConnectUI::Instance) ConnectUI::Instance->Show();
    }
    ~ConnectingOverlay() { ReleaseOverlay(start); }
    // A copy would carry the same number, and its destructor would hide the overlay while the
    // start still runs.
    ConnectingOverlay(const ConnectingOverlay&) = delete;
    ConnectingOverlay& operator=(const ConnectingOverlay&) = delete;

    const uint64_t start = ++g_lastStart;
};

}  // namespace

void GemStoneOperationUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Tip_SafeEnchant, Label_CostItemCount, ScrollView_ItemList, Table_ItemList, Res_ItemSlotUI);
    VOSK_FIELDS(Btn_EnchantStart, Toggles_InvenTab, Obj_Start, Obj_Succes, Sprite_CostItemIcon);
    // May stay null; BindOperation and OnStart test it before use.
    VOSK_OPTIONAL_FIELDS(Obj_Fail);
    VOSK_METHODS(OnToggleChange_InvenTab, DragStartEvent);
}

// The order of `slots` fixes the indices that the rest of the class works with: 0 is the gem or
// the rank-up target. The pointers are not owned, so the slots must live as long as the tab.
void GemStoneOperationUI::BindOperation(std::vector<ItemSlotUI*> slots, void (*listClick)(ItemSlotUI& slot)) {
    SetActive(false);
    _slots = std::move(slots);
    for (ItemSlotUI* slot : _slots) {
        slot->SetEmptySlot();
        slot->SetButton();
        slot->SetItemSlotUIType(ItemSlotUI::kItemEnchant);
    }
    // Kept for later, because list rows get their handler when UpdateItemList first uses them.
    _listClick = listClick;
    _itemList.Bind(Res_ItemSlotUI, Table_ItemList->Object());
    Obj_Succes->SetActive(false);
    if (Obj_Fail) Obj_Fail->SetActive(false);
    ScrollView_ItemList->onDragStart.Set(this, [this] { DragStartEvent(); });
}

void GemStoneOperationUI::OnStart() {
    _animation = Object().GetInChildren<Animation>();
    if (Obj_Fail) {
        _effects.Bind(*this, _animation.Get(), *Obj_Succes, *Obj_Fail, {_operation.successClip, _operation.failClip});
    } else {
        _effects.Bind(*this, _animation.Get(), *Obj_Succes, _operation.successClip);
    }
}

// Gives an empty pointer both for an empty slot and for an index past the end, so callers need one
// null test. The reference follows the slot: copy it before emptying or refilling that slot.
const ItemPtr& GemStoneOperationUI::SlotItem(size_t index) const {
    return index < _slots.size() ? _slots[index]->_item : kNoItem;
}

// Null for an empty slot and also for an item without a template.
const ItemTableData* GemStoneOperationUI::SlotData(size_t index) const {
    const ItemPtr& item = SlotItem(index);
    return item ? item->TableData() : nullptr;
}

// Also true when no slots are bound, so it means something only after BindOperation.
bool GemStoneOperationUI::AreAllFilled() const {
    return std::ranges::all_of(_slots, [](const ItemSlotUI* slot) { return slot->_item != nullptr; });
}

bool GemStoneOperationUI::HoldsInSlot(int64_t uid) const {
    return std::ranges::any_of(_slots,
                               [uid](const ItemSlotUI* slot) { return slot->_item && slot->_item->UID() == uid; });
}

void GemStoneOperationUI::EmptyAllSlots() {
    for (ItemSlotUI* slot : _slots) slot->SetEmptySlot();
}

// ---- A gem and a scroll ----

void GemStoneOperationUI::BindPair(ItemSlotUI& gemSlot, ItemSlotUI& scrollSlot, void (*listClick)(ItemSlotUI& slot)) {
    // Fixes the pair's layout, gem at 0 and scroll at 1, which the pair methods and the filter in
    // Fits count on.
    BindOperation({&gemSlot, &scrollSlot}, listClick);
    scrollSlot.SetButtonClickEvent([this] { OnBtnStoneSlotClick(); });
    gemSlot.SetButtonClickEvent([this] { OnBtnEquipItemSlotClick(); });
}

void GemStoneOperationUI::ChooseFromListOf(GemStoneOperationUI* tab, ItemSlotUI& slot) {
    slot.ShowName();
    if (tab) tab->ChooseFromList(slot);
}

void GemStoneOperationUI::OpenFirstPairTab() {
    // Matches no toggle, so the handler sees a changed tab and rebuilds the list even if the same
    // tab was open before.
    _selectTab = -1;
    // Both slots empty or both filled opens the gem list.
    OpenListTab(!IsFilled(1) && IsFilled(0) ? kPairScrollTab : kPairGemTab);
}

void GemStoneOperationUI::FinishShow() {
    // If opening the tab already ran this handler, the tab is unchanged and just the tip is drawn
    // again.
    OnToggleChange_InvenTab();
    Obj_Start->SetActive(false);
    _effects.HideAll();
}

// Null empties the slot and leaves the list tab as it is. OnGemChanged runs in both cases, so a
// derived tab can drop or keep its choices by `resetsOptions`.
void GemStoneOperationUI::PutGem(const ItemPtr& item, bool resetsOptions) {
    ItemSlotUI& gemSlot = *_slots.at(0);
    if (!item) {
        gemSlot.SetEmptySlot();
        OnGemChanged(resetsOptions);
        UpdateLabel_SelectItemAndStone();
        return;
    }
    // Must come before the scroll list opens, since Fits compares scrolls with the gem in this
    // slot.
    gemSlot.SetSlotInfo(item);
    UpdateLabel_SelectItemAndStone();
    OnGemChanged(resetsOptions);
    if (!IsFilled(1)) OpenListTab(kPairScrollTab);
}

void GemStoneOperationUI::PutScroll(const ItemPtr& item) {
    ItemSlotUI& scrollSlot = *_slots.at(1);
    if (!item) {
        scrollSlot.SetEmptySlot();
        UpdateLabel_SelectItemAndStone();
        return;
    }
    // Filled before the gem list opens, because that list is narrowed by this scroll's
    // EnchantGroup.
    scrollSlot.SetSlotInfo(item);
    UpdateLabel_SelectItemAndStone();
    OnScrollChanged();
    if (!IsFilled(0)) OpenListTab(kPairGemTab);
}

void GemStoneOperationUI::ChooseFromList(const ItemSlotUI& slot) {
    // A copy, not a reference: PutGem and PutScroll may open another list tab, which rebinds this
    // very row to a different item.
    if (const ItemPtr item = slot._item) {
        const ItemTableData* data = item->TableData();
        if (data && data->ItemType == kEquipItem) {
            PutGem(item, true);
        } else if (data &&
                   (data->ItemSubType == kItem_OptionResetScroll || data->ItemSubType == kItem_GemEnchantScroll)) {
            PutScroll(item);
        }
    }
    // Needed even if a tab was just opened: the chosen item's row has to hide when the tab stayed
    // the same.
    UpdateItemList();
    UpdateBtn_EnchantStartState();
    UpdateLabel_SelectItemAndStone();
}

void GemStoneOperationUI::OnBtnStoneSlotClick() {
    // Emptied before the list is rebuilt, so the gem list is no longer narrowed to the old
    // scroll's EnchantGroup. The gem slot's tap keeps the same order for the scroll list.
    _slots.at(1)->SetEmptySlot();
    UpdateBtn_EnchantStartState();
    UpdateItemList();
    OnScrollChanged();
    UpdateLabel_SelectItemAndStone();
}

void GemStoneOperationUI::OnBtnEquipItemSlotClick() {
    _slots.at(0)->SetEmptySlot();
    UpdateBtn_EnchantStartState();
    UpdateItemList();
    OnGemChanged(true);
    UpdateLabel_SelectItemAndStone();
}

void GemStoneOperationUI::HidePair() {
    // Comes first so that no routine is left waiting on a clip while the slots empty and the tab
    // hides.
    AbortStart();
    _slots.at(1)->SetEmptySlot();
    _slots.at(0)->SetEmptySlot();
    SetActive(false);
}

void GemStoneOperationUI::ApplyPairSuccess(const ItemPtr& gem, const ItemInfo& record, bool resetsOptions,
                                           int64_t scrollUID, int64_t scrollCount) {
    // The record changes inside the shared item, so it must be set before the slot and the list
    // row draw from it.
    gem->SetIteminfo(record);
    _slots.at(0)->SetSlotInfo(gem);
    PutGem(gem, resetsOptions);
    RebindListSlot(gem);
    ApplyScrollCount(scrollUID, scrollCount, *_slots.at(1));
    _effects.ShowSuccess();
}

// Applies a count of exactly 0 and no other; a changed but positive count is taken over by
// ApplyPairSuccess.
void GemStoneOperationUI::FinishPairReply(int64_t scrollUID, int64_t scrollCount) {
    if (scrollCount == 0) ApplyScrollCount(scrollUID, 0, *_slots.at(1));
    UpdateSelectTabList();
    UpdateBtn_EnchantStartState();
    UpdateLabel_SelectItemAndStone();
}

// ---- The list ----

GemListKind GemStoneOperationUI::KindOfTab(int tab) const {
    // Clamps at both ends: with two tabs, -1 (no toggle on) gives 0 and 5 gives 1. The operation
    // must name at least one tab, or size() - 1 would wrap around.
    const size_t index = std::min(static_cast<size_t>(std::max(tab, 0)), _operation.tabs.size() - 1);
    return _operation.tabs[index];
}

// Takes the first toggle that is on, or -1 if none is. The list is rebuilt just when that differs
// from `_selectTab`, while the tip is drawn either way.
void GemStoneOperationUI::OnToggleChange_InvenTab() {
    int tab = -1;
    for (size_t k = 0; k < Toggles_InvenTab.size() && tab < 0; ++k) {
        if (Toggles_InvenTab[k]->Value()) tab = static_cast<int>(k);
    }
    if (tab != _selectTab) {
        _selectTab = tab;
        UpdateSelectTabList();
    }
    UpdateLabel_SelectItemAndStone();
}

// The handler skips the rebuild when `_selectTab` already equals `tab`. A caller that needs a
// fresh list sets it to -1 beforehand or calls UpdateItemList afterwards.
void GemStoneOperationUI::OpenListTab(int tab) {
    for (const Ref<Toggle>& toggle : Toggles_InvenTab) toggle->ResetSilently();
    Toggles_InvenTab.at(static_cast<size_t>(tab))->SetValue(true);
}

void GemStoneOperationUI::UpdateSelectTabList() { UpdateItemList(); }

// Locked items and items without a template are turned down for all kinds, so code that works on
// the accepted items may dereference TableData().
bool GemStoneOperationUI::Fits(const ClientItemInfo& item, GemListKind kind) const {
    const ItemTableData* data = item.TableData();
    if (!data || item.IsLocked()) return false;
    switch (kind) {
        case GemListKind::kScrolls: {
            if (data->ItemSubType != _operation.scrollSubType) return false;
            const ItemTableData* gem = SlotData(0);
            // An empty partner slot sets no limit. With a gem of EnchantGroup 2 in slot 0, only
            // scrolls of group 2 pass; the gem list applies the same rule the other way round.
            return !gem || gem->EnchantGroup == data->EnchantGroup;
        }
        case GemListKind::kGems: {
            if (!IsGem(*data) || !OffersGem(*data)) return false;
            const ItemTableData* scroll = SlotData(1);
            return !scroll || scroll->EnchantGroup == data->EnchantGroup;
        }
        case GemListKind::kWornGems:
            return IsGem(*data) && OffersGem(*data) && item.IsEquipped();
        case GemListKind::kRankUpTargets:
            // A NextID of -1 means that no further enchant level follows. Grade 5 gems are left
            // out even then.
            return IsGem(*data) && data->Enchant >= 1 && data->Grade != 5 && data->NextID == -1;
        case GemListKind::kRankUpMaterials: {
            // Without a target nothing matches and the list is empty. The target matches itself
            // and gets a row, which UpdateItemList then hides because the gem sits in a slot.
            const ItemTableData* target = SlotData(0);
            return target && data->IsGemStone() && data->ItemSubType == target->ItemSubType &&
                   data->GroupID == target->GroupID && data->Grade == target->Grade;
        }
    }
    return false;
}

void GemStoneOperationUI::UpdateItemList() {
    // Set before the early return, so an emptied list is laid out again too.
    _isReposition_ItemList = true;
    if (!ItemInven::Instance) {
        _itemList.Resize(0);
        return;
    }
    const GemListKind kind = KindOfTab(_selectTab);
    // Points into the inventory's own list, so that list must not change until the rows below are
    // filled.
    std::vector<const ItemPtr*> candidates;
    for (const ItemPtr& item : ItemInven::Instance->_itemList) {
        if (Fits(*item, kind)) candidates.push_back(&item);
    }
    // Scrolls keep the inventory's order. Gems with GroupID/ID of 7/71, 9/90 and 7/75 come out as
    // 9/90, 7/75, 7/71.
    if (_operation.sortsGems && kind != GemListKind::kScrolls && candidates.size() > 1) {
        std::ranges::stable_sort(candidates, [](const ItemPtr* x, const ItemPtr* y) {
            const ItemTableData& a = *(*x)->TableData();
            const ItemTableData& b = *(*y)->TableData();
            return a.GroupID != b.GroupID ? a.GroupID > b.GroupID : a.ID > b.ID;
        });
    }
    // The cap follows the sort, so of 350 sorted gems the 50 that rank last are dropped.
    const size_t count = std::min(candidates.size(), kMaxSlot);
    // Rows about to drop out let go of their items while the index still reaches them.
    for (size_t k = count; k < _itemList.size(); ++k) _itemList[k].EmptySlot();
    _itemList.Resize(count);
    for (size_t k = 0; k < count; ++k) {
        ItemSlotUI& slot = _itemList[k];
        // Sets up a row the first time it is used. With 3 rows set up and 5 needed, k = 3 and 4
        // pass here; shrinking to 2 and growing back to 5 sets up none again.
        if (k == _configuredRows) {
            ++_configuredRows;
            slot.SetButton();
            slot.SetItemSlotUIType(ItemSlotUI::kItemEnchant);
            slot.SetButtonClickEvent(_listClick);
            // The list is drawn afresh whenever the inventory changes, so its slots need not watch their items each
            // frame: an open tab over a bag that stands still costs what a closed one does.
            slot.SetEnabled(false);
        }
        const ItemPtr& item = *candidates[k];
        slot.SetSlotInfo(item, ScrollView_ItemList.Get());
        // An item in an operation slot keeps its row but hidden, so rows and candidates stay
        // matched one to one.
        slot.SetActive(!HoldsInSlot(item->UID()));
    }
}

std::vector<const ItemSlotUI*> GemStoneOperationUI::ShownListSlots() const {
    std::vector<const ItemSlotUI*> shown;
    for (size_t k = 0; k < _itemList.size(); ++k) {
        const ItemSlotUI& slot = _itemList[k];
        if (slot.IsActive() && slot._item) shown.push_back(&slot);
    }
    return shown;
}

// Lasts until the next UpdateItemList, which decides visibility again from the operation slots.
void GemStoneOperationUI::HideListSlot(int64_t uid) {
    for (size_t k = 0; k < _itemList.size(); ++k) {
        if (_itemList[k]._item && _itemList[k]._item->UID() == uid) _itemList[k].SetActive(false);
    }
}

// Redraws in place, without filtering or sorting again.
void GemStoneOperationUI::RebindListSlot(const ItemPtr& item) {
    for (size_t k = 0; k < _itemList.size(); ++k) {
        ItemSlotUI& slot = _itemList[k];
        if (slot._item && slot._item->UID() == item->UID()) slot.SetSlotInfo(item, ScrollView_ItemList.Get());
    }
}

bool GemStoneOperationUI::IsOwned(const ItemInfo& item) {
    return ItemInven::Instance && ItemInven::Instance->GetItemInfoFromUID(item._uid) != nullptr;
}

void GemStoneOperationUI::DragStartEvent() {
    if (SelectSlotNameUI::Instance && SelectSlotNameUI::Instance->IsActive()) SelectSlotNameUI::Instance->Hide();
}

// ---- Each frame ----

void GemStoneOperationUI::OnFixedUpdate() {
    if (ItemInven::Instance && ItemInven::Instance->_lastChangeTime > _lastUpdateTime) {
        // Recorded before the refresh, so a newer stamp set while the slots are redone triggers
        // another pass.
        _lastUpdateTime = ItemInven::Instance->_lastChangeTime;
        for (size_t k = 0; k < _slots.size(); ++k) {
            if (!_slots[k]->_item) continue;
            // An item that left the inventory comes back null, and PutAgain then empties its slot.
            // A start still waiting for its clip finds that slot empty and sends nothing.
            PutAgain(k, ItemInven::Instance->GetItemInfoFromUID(_slots[k]->_item->UID()));
        }
        UpdateSelectTabList();
        UpdateLabel_SelectItemAndStone();
    }
    // Layout waits for this point, so several list rebuilds in between cost one. The table is
    // arranged before the scroll view is adjusted to it.
    if (_isReposition_ItemList) {
        Table_ItemList->Reposition();
        if (_operation.rewindsList) {
            ScrollView_ItemList->ResetPosition();
        } else {
            ScrollView_ItemList->RestrictWithinBounds();
        }
        _isReposition_ItemList = false;
    }
}

// ---- Starting ----

void GemStoneOperationUI::BeginStart() {
    // A second tap replaces the waiting start instead of adding another request.
    StopRoutine(kStartRoutine);
    StartRoutine(EnchantStart(), kStartRoutine);
}

bool GemStoneOperationUI::IsStarting() const { return HasRoutine(kStartRoutine); }

void GemStoneOperationUI::AbortStart() {
    StopRoutine(kStartRoutine);
    Obj_Start->SetActive(false);
    // At once, not when the stopped routine's frame is freed; an overlay that no start of this tab showed stays.
    ReleaseOverlay(std::exchange(_overlayStart, 0));
}

Routine GemStoneOperationUI::EnchantStart() {
    // Lives in the coroutine's frame, so it lasts across the waits and is destroyed at the end,
    // after SendRequest has returned, or when a stopped frame is freed.
    const ConnectingOverlay overlay;
    _overlayStart = overlay.start;
    _effects.HideAll();
    Obj_Start->SetActive(true);
    const std::string_view clip = _operation.startClip;
    // Without the animation or the clip, the request goes at once.
    if (_animation && _animation->HasClip(clip)) {
        if (_operation.rewindsStartClip) _animation->SetTime(clip, 0);
        _animation->Play(clip);
        co_await EndOfFrame();
        while (_animation->IsPlaying(clip)) co_await EndOfFrame();
    }
    Obj_Start->SetActive(false);
    // Checked again because a tap or an inventory change may have emptied a slot during the waits.
    if (AreAllFilled()) SendRequest();
}

// ---- Replies ----

void GemStoneOperationUI::ApplyScrollCount(int64_t scrollUID, int64_t count, ItemSlotUI& scrollSlot) {
    UpdateEnchantStone(scrollUID, count, {&scrollSlot});
    // The newer stamp makes the next fixed update redraw this tab's slots and list from the
    // inventory.
    if (ItemInven::Instance) ItemInven::Instance->SetChangeTime();
}

void GemStoneOperationUI::ShowCost(int32_t tableID, int64_t amount) {
    const CostView::Look look = CostView::Payment(tableID);
    if (look.known) Sprite_CostItemIcon->SetSprite(look.atlas, look.icon);
    // For an unknown cost item the icon hides, so the previous sprite does not stay beside the new
    // amount.
    Sprite_CostItemIcon->SetActive(look.known);
    Label_CostItemCount->SetText(FormatAmount(amount));
}

void GemStoneOperationUI::ClearCost() {
    Sprite_CostItemIcon->SetActive(false);
    Label_CostItemCount->SetText("");
}

void GemStoneOperationUI::SetStartEnabled(bool enabled) { SystemUtil::SetButtonEnable(Btn_EnchantStart, enabled); }

}  // namespace vosk
