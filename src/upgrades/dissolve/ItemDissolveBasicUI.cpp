/*
 * Runs the basic dissolve tab, from choosing gear to removing it from the bag. A tap or the
 * automatic filter copies an item into the first free dissolve slot, hides its bag slot and adds
 * its yield to the expected results. The request sends the UIDs of the filled slots; the reply
 * starts a success mark on the matching ones and notes their UIDs in List_ExpectedDelete. When a
 * mark ends, or at once if none can play, those items leave the inventory and the choice is
 * emptied. The filled slots are the one record of the choice, so the cost, button, tips and bag
 * list are worked out from them after a change.
 */
#include "upgrades/dissolve/ItemDissolveBasicUI.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "upgrades/dissolve/AutoDissolutionFilter.h"
#include "upgrades/dissolve/ItemDissolveUI.h"
#include "upgrades/dissolve/PopupAutoFilterSettingUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "wire/UpgradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kDissolveFailures[] = {
    {kItem_Dissolution_Result_IncludeLockItem, "NoticeMessage_Disassemble_IncludeCantItem"},
    {kItem_Dissolution_Result_IncludeEquipItem, "NoticeMessage_Disassemble_IncludeEquipItem"},
    {kItem_Dissolution_Result_IncludeNotFoundItem, "NoticeMessage_Disassemble_IncludeNotFoundItem"},
    {kItem_Dissolution_Result_IncludeCantItem, "NoticeMessage_Disassemble_IncludeCantItem"},
    {kItem_Dissolution_Result_IncludeSameUID, "NoticeMessage_Disassemble_DuplicateItem"},
    {kItem_Dissolution_Result_NotEnoughGold, "NoticeMessage_Disassemble_NotEnoughPercell"},
};

// The highest grade that dissolves without a question: grade 3 goes straight through, grade 4 asks
// first.
constexpr int kWarningGrade = 3;

// An item without a table row is refused, since its type and its dissolve flag can't be read.
// Locked and equipped items stay out of the list, matching refusals that the server can also send.
bool IsDissolvable(const ClientItemInfo& item) {
    const ItemTableData* data = item.TableData();
    return data && data->ItemType == kEquipItem && data->IsDisassemble && !item.IsLocked() && !item.IsEquipped();
}

/// The template that an item dissolves into, when it exists.
const ItemTableData* ResultOf(const ItemTableData& data) { return ItemTable::GetProperty(data.Dissolution_ItemTID); }

}  // namespace

void ItemDissolveSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_Fx, Label_Success, _ItemSlot, ScrollView_parent, Table_parent);
}

void ItemDissolveSlotUI::OnCreate() {
    _ItemSlot->SetButton();
    _ItemSlot->SetItemSlotUIType(ItemSlotUI::kDissolution);
    _ItemSlot->SetButtonClickEvent(&ItemDissolveBasicUI::OnClick_DissolveListItem);
}

// Unlike Clear, this also stops a running mark and drops its callback, so a reopened tab can't be
// hit by the end of an earlier dissolution.
void ItemDissolveSlotUI::Reset() {
    StopProduction();
    _ItemSlot->SetEmptySlot();
    Label_Success->SetText(GetText("Disassemble_Tab_Normal"));
}

void ItemDissolveSlotUI::Clear() {
    _ItemSlot->SetEmptySlot();
    Label_Success->SetText("");
    Label_Success->SetActive(false);
}

bool ItemDissolveSlotUI::IsEmpty() const { return !_ItemSlot->_item; }

const ItemPtr& ItemDissolveSlotUI::Item() const { return _ItemSlot->_item; }

// Starting again replaces both the pending action and the running routine, so one mark at a time
// plays on a slot and the earlier action is never run.
void ItemDissolveSlotUI::StartProduction(std::function<void()> action) {
    callback = std::move(action);
    Obj_Fx->SetActive(true);
    Label_Success->SetActive(true);
    Label_Success->SetText(GetText("SL_Success"));
    bisProduction = true;
    StopRoutine("Production");
    StartRoutine(Production(), "Production");
}

// Dropping the callback means that whoever stops the mark must finish the dissolution, as Hide
// does.
void ItemDissolveSlotUI::StopProduction() {
    StopRoutine("Production");
    Obj_Fx->SetActive(false);
    bisProduction = false;
    callback = nullptr;
}

Routine ItemDissolveSlotUI::Production() {
    co_await Seconds(kProductionSeconds);
    Obj_Fx->SetActive(false);
    Label_Success->SetText("");
    Label_Success->SetActive(false);
    bisProduction = false;
    // The flag is already down and the action already moved out of the member when it runs. The
    // action can therefore empty this slot or change its callback without disturbing the call in
    // progress, and it can't run twice.
    if (auto action = std::exchange(callback, nullptr)) action();
}

void ItemExpectItemListSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_ItemSlot, Label_ItemName, Label_ItemCnt);
    VOSK_METHODS(OnClick_ItemDissolveExpectSlot);
}

void ItemExpectItemListSlotUI::Show(int32_t tableID, int64_t count, ScrollView* scrollView) {
    _tableID = tableID;
    SetActive(true);
    _ItemSlot->ShowTemplate(tableID, count, scrollView);
    // The amount goes into Label_ItemCnt through SetCount, so the slot's own count is kept hidden
    // to avoid showing it twice.
    _ItemSlot->Label_Count->SetActive(false);
    const ItemTableData* data = ItemTable::GetProperty(tableID);
    Label_ItemName->SetText(data ? data->Name : std::string());
    SetCount(count);
}

void ItemExpectItemListSlotUI::SetCount(int64_t count) {
    _count = count;
    Label_ItemCnt->SetText(fmt::format("{}", count));
}

void ItemExpectItemListSlotUI::CopyFrom(const ItemExpectItemListSlotUI& other, ScrollView* scrollView) {
    Show(other._tableID, other._count, scrollView);
}

void ItemExpectItemListSlotUI::Clear() {
    // ID 0 is what IsEmpty tests, so this line frees the row for another result.
    _tableID = 0;
    _ItemSlot->SetEmptySlot();
    Label_ItemName->SetText("");
    SetCount(0);
    _ItemSlot->Label_Count->SetActive(false);
}

void ItemDissolveBasicUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ScrollView_ItemSlot, Table_ItemSlot, Res_ItemSlotUI, List_DissolutionSlot, ScrollView_DissolutionSlot,
                Table_DissolutionSlot, Obj_ExpectPanel, List_ExpectSlot, ScrollView_ExpectSlot, Table_ExpectSlot,
                Obj_Tips, Btn_AutoSetting, Btn_AutoChoice, Btn_Dissolution, Label_AutoSetting, Label_AutoChoice,
                Label_TabActiveInvenEquipment, Label_TabDeactiveInvenEquipment, Label_Expect_Item, Label_Dissolution,
                Label_DissolutionCost, Label_AutoSelectFilter, Label_AutoSelectTip, Label_Display_GradeSetting,
                Label_Display_EnchantValueSetting);
    VOSK_METHODS(OnClick_ExecuteDissolution, OnClick_AutoSetting, OnClick_AutoSelect);
}

void ItemDissolveBasicUI::OnCreate() {
    List_ItemSlot.Bind(Res_ItemSlotUI, Table_ItemSlot->Object());
    // The slots are built once and reused: UpdateItemList refills them and hides the rest. At most
    // 200 dissolvable items can thus be listed at a time.
    List_ItemSlot.Resize(kMaxSlot);
    for (const Ref<ItemSlotUI>& slot : List_ItemSlot) {
        slot->SetButton();
        slot->SetItemSlotUIType(ItemSlotUI::kDissolution);
        slot->SetButtonClickEvent(&OnClick_DissolveInvenItem);
        slot->SetActive(false);
    }
    Label_Dissolution->SetText(GetText("Disassemble_Tab_Normal"));
    VOSK_HANDLE_WITH(S2C_Item_Dissolution, Recv_S2C_ItemDissolution);
    SetActive(false);
}

void ItemDissolveBasicUI::OnDestroy() {
    // The callbacks capture this component, so they are dropped before it goes away; a mark that
    // ends later then finds nothing to call.
    for (const Ref<ItemDissolveSlotUI>& slot : List_DissolutionSlot) slot->callback = nullptr;
}

// The slots are reset before UpdateItemList, which hides bag items that are still in a dissolve
// slot. ShowChoiceCount comes after Reset because it replaces the button caption and cost with
// those for zero items.
void ItemDissolveBasicUI::Show() {
    SetActive(true);
    List_ExpectedDelete.clear();
    for (const Ref<ItemDissolveSlotUI>& slot : List_DissolutionSlot) slot->Reset();
    for (const Ref<ItemExpectItemListSlotUI>& row : List_ExpectSlot) {
        row->Clear();
        row->SetActive(false);
    }
    Obj_ExpectPanel->SetActive(false);
    TipsOnOff(true);
    Btn_Dissolution->SetActive(false);
    UpdateItemList();
    ShowChoiceCount();
    if (ItemDissolveUI::Instance) ItemDissolveUI::Instance->popupsettingui->AutoFilterSettingProgress();
}

void ItemDissolveBasicUI::Hide() {
    // Items the server has dissolved leave now, even when their marks had not finished.
    if (IsProductionCheck() || !List_ExpectedDelete.empty()) {
        // Stopping the marks drops their callbacks, so the direct call below does the removal
        // instead. It works from List_ExpectedDelete, which StopProduction leaves alone.
        for (const Ref<ItemDissolveSlotUI>& slot : List_DissolutionSlot) slot->StopProduction();
        PostDissolutionProgress();
    }
    SetActive(false);
}

// Fills the slots from the front in inventory order and empties the rest, so the first slot
// without an item ends the list; AutoFiltering relies on that. A chosen item keeps its slot here,
// merely hidden, and still counts towards the 200.
void ItemDissolveBasicUI::UpdateItemList() {
    size_t shown = 0;
    if (ItemInven::Instance) {
        const bool isChoiceEmpty = CheckDissolutionEmptyList();
        for (const ItemPtr& item : ItemInven::Instance->_itemList) {
            if (shown == List_ItemSlot.size()) break;
            if (!IsDissolvable(*item)) continue;
            ItemSlotUI& slot = List_ItemSlot[shown++];
            slot.SetSlotInfo(item, ScrollView_ItemSlot);
            slot.ClearRedDot();
            slot.SetActive(isChoiceEmpty || !IsContainsItemInDissolutionSlot(item->UID()));
        }
    }
    for (size_t i = shown; i < List_ItemSlot.size(); ++i) {
        List_ItemSlot[i].SetEmptySlot();
        List_ItemSlot[i].SetActive(false);
    }
    Reposition();
}

void ItemDissolveBasicUI::Reposition() {
    Table_ItemSlot->Reposition();
    ScrollView_ItemSlot->ResetPosition();
}

void ItemDissolveBasicUI::OnClick_DissolveInvenItem(ItemSlotUI& slot) {
    slot.ShowName();
    Instance->OnClick_DissolveInvenSlot(slot);
}

void ItemDissolveBasicUI::OnClick_DissolveListItem(ItemSlotUI& slot) { Instance->OnClick_DissolveListSlot(slot); }

void ItemDissolveBasicUI::OnClick_DissolveInvenSlot(ItemSlotUI& slot) {
    if (IsProductionCheck() || !slot._item) return;
    const ItemPtr item = slot._item;
    // Checked before anything changes: with all places taken, the bag slot must stay visible
    // because the item was not added.
    if (!FindEmptyDissolveSlot()) return Toast("Msg_MaxRegistration");
    AddToDissolve(item);
    slot.SetActive(false);
    Reposition();
}

// Callers hide the bag slot themselves, since this method knows the item but not the slot it came
// from.
void ItemDissolveBasicUI::AddToDissolve(const ItemPtr& item) {
    ItemDissolveSlotUI* target = FindEmptyDissolveSlot();
    if (!target) return Toast("Msg_MaxRegistration");
    target->_ItemSlot->SetSlotInfo(item, ScrollView_DissolutionSlot);
    target->Label_Success->SetText("");
    TipsOnOff(false);
    Obj_ExpectPanel->SetActive(true);
    if (const ItemTableData* data = item->TableData()) AddExpected(*data);
    Btn_Dissolution->SetActive(true);
    ShowChoiceCount();
}

// Sums yields by result template, so a template has one row. Two items that each give 5 of the
// same result make a single row of 10. An item whose result template doesn't exist adds no row,
// though it is still chosen.
void ItemDissolveBasicUI::AddExpected(const ItemTableData& data) {
    const ItemTableData* result = ResultOf(data);
    if (!result || List_ExpectSlot.empty()) return;
    const int64_t count = data.Dissolution_Count;
    for (const Ref<ItemExpectItemListSlotUI>& row : List_ExpectSlot) {
        if (!row->IsEmpty() && row->TableID() == result->ID) return row->SetCount(row->Count() + count);
    }
    const auto free = std::ranges::find_if(List_ExpectSlot, [](const auto& row) { return row->IsEmpty(); });
    // More distinct results than rows: the new one takes the first row.
    ItemExpectItemListSlotUI& row = free == List_ExpectSlot.end() ? *List_ExpectSlot.front() : **free;
    row.Show(result->ID, count, ScrollView_ExpectSlot);
}

void ItemDissolveBasicUI::OnClick_DissolveListSlot(ItemSlotUI& slot) {
    if (!slot._item) return;
    const int index = GetClickDissolutionSlotIndex(slot);
    if (index < 0 || List_DissolutionSlot[index]->bisProduction) return;
    // A copy of the pointer is needed because CloseGap empties this very slot, or puts the next
    // item in it, before the expected results are corrected.
    const ItemPtr removed = slot._item;
    CloseGap(static_cast<size_t>(index));
    if (const ItemTableData* data = removed->TableData()) RemoveExpected(*data);
    // Must follow both gap closings, as it reads the slots and rows they leave behind.
    FollowChoice();
    UpdateItemList();
    ShowChoiceCount();
}

// Expects the filled slots to be together before the removal. With A, B, C and index 0, A is
// cleared, B moves to place 0, C to place 1, and place 2 ends empty. Each item is copied forward
// before its old place is cleared.
void ItemDissolveBasicUI::CloseGap(size_t index) {
    List_DissolutionSlot[index]->Clear();
    for (size_t next = index + 1; next < List_DissolutionSlot.size(); ++next) {
        ItemDissolveSlotUI& from = *List_DissolutionSlot[next];
        if (from.IsEmpty()) continue;
        List_DissolutionSlot[next - 1]->_ItemSlot->SetSlotInfo(from.Item(), ScrollView_DissolutionSlot);
        from.Clear();
    }
}

// Undoes AddExpected for one item, so it needs the same table row. A result row of 10 loses 5 and
// stays; losing another 5 brings it to 0, and the row closes. The search ends at the first match
// because a template has one row.
void ItemDissolveBasicUI::RemoveExpected(const ItemTableData& data) {
    const ItemTableData* result = ResultOf(data);
    if (!result) return;
    for (size_t i = 0; i < List_ExpectSlot.size(); ++i) {
        ItemExpectItemListSlotUI& row = *List_ExpectSlot[i];
        if (row.IsEmpty() || row.TableID() != result->ID) continue;
        row.SetCount(row.Count() - data.Dissolution_Count);
        if (row.Count() <= 0) CloseExpectedGap(i);
        return;
    }
}

void ItemDissolveBasicUI::CloseExpectedGap(size_t index) {
    List_ExpectSlot[index]->Clear();
    for (size_t next = index + 1; next < List_ExpectSlot.size(); ++next) {
        ItemExpectItemListSlotUI& from = *List_ExpectSlot[next];
        if (from.IsEmpty()) continue;
        List_ExpectSlot[next - 1]->CopyFrom(from, ScrollView_ExpectSlot);
        from.Clear();
    }
}

// Derives visibility from the slots and rows rather than from what just happened, so it suits both
// a single removal and a full clearing.
void ItemDissolveBasicUI::FollowChoice() {
    for (const Ref<ItemExpectItemListSlotUI>& row : List_ExpectSlot) row->SetActive(!row->IsEmpty());
    const bool isChosen = !CheckDissolutionEmptyList();
    Obj_ExpectPanel->SetActive(isChosen);
    Btn_Dissolution->SetActive(isChosen);
    TipsOnOff(!isChosen);
}

void ItemDissolveBasicUI::ShowChoiceCount() {
    const int count = FilledCount();
    Label_Dissolution->SetText(GetText("Btn_Disassemble_Choice", count));
    // The fee is widened to 64 bits before multiplying, so a large fee times many items doesn't
    // overflow 32 bits. A fee of 100 with 3 chosen items shows 300.
    Label_DissolutionCost->SetText(FormatAmount(int64_t{GlobalTable::Note("DissolutionCost_Count")} * count));
}

void ItemDissolveBasicUI::TipsOnOff(bool isOn) {
    const auto& tips = Obj_Tips->Children();
    // The last child is left as it is. Writing the test as i + 1 < size also keeps an empty list
    // from wrapping around, which size - 1 would do.
    for (size_t i = 0; i + 1 < tips.size(); ++i) tips[i]->SetActive(isOn);
}

void ItemDissolveBasicUI::OnClick_ExecuteDissolution() {
    if (CheckDissolutionEmptyList()) return;
    if (!IsCheckOverGradeHero()) return Send_C2S_ItemDissolution();
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .title = GetText("Enchant_Multi_WarningPopup_Title"),
                                        .text = GetText("Enchant_Multi_WarningPopup_Note"),
                                        .confirm = [] {
                                            // The window may be gone by the time the player
                                            // confirms, hence the check. The UIDs are gathered on
                                            // sending, so the choice as it stands at that moment
                                            // is what goes out.
                                            if (Instance) Instance->Send_C2S_ItemDissolution();
                                        }});
}

void ItemDissolveBasicUI::Send_C2S_ItemDissolution() {
    // The server checks the gold.
    Network::Request(PacketHelper::C2S_Item_Dissolution_Send, ChosenUIDs());
}

// A failure shows its message and leaves the choice as it was, so the player can correct it. On
// success, UIDs that are already noted or that no slot holds are skipped, so a repeated UID
// neither restarts a mark nor is removed twice.
void ItemDissolveBasicUI::Recv_S2C_ItemDissolution(uint8_t result, const std::vector<int64_t>& itemUIDsList) {
    if (result != kItem_Dissolution_Result_Success) {
        ToastResult(kDissolveFailures, result);
        return;
    }
    bool isPlaying = false;
    for (const int64_t uid : itemUIDsList) {
        if (std::ranges::count(List_ExpectedDelete, uid) > 0) continue;
        const auto holder = std::ranges::find_if(List_DissolutionSlot, [&](const Ref<ItemDissolveSlotUI>& slot) {
            return !slot->IsEmpty() && slot->Item()->UID() == uid;
        });
        if (holder == List_DissolutionSlot.end()) continue;
        if (ItemInven::Instance) List_ExpectedDelete.push_back(uid);
        // A mark is started only on a visible slot. Hide leaves an undissolved choice in its
        // slots, so a reply that comes after closing can still match them and takes the direct
        // path below.
        if ((*holder)->IsActiveInHierarchy()) {
            (*holder)->StartProduction([this] { PostDissolutionProgress(); });
            isPlaying = true;
        }
    }
    // With nothing to play the marks (the window is closed) the items leave at once.
    if (!isPlaying && !List_ExpectedDelete.empty()) PostDissolutionProgress();
}

// Several slots may each call this when their marks end. The exchange hands the list to the first
// call and leaves it empty, so later calls remove nothing more. Removal comes before ClearChoice,
// whose bag refresh would otherwise list the dissolved items again.
void ItemDissolveBasicUI::PostDissolutionProgress() {
    if (ItemInven::Instance) {
        for (const int64_t uid : std::exchange(List_ExpectedDelete, {})) ItemInven::Instance->RemoveItemFromUID(uid);
    }
    ClearChoice();
    Obj_ExpectPanel->SetActive(false);
    Btn_Dissolution->SetActive(false);
}

// The slots must be empty before FollowChoice, UpdateItemList and ShowChoiceCount, which all read
// them. The bag refresh then shows again the items that were hidden as chosen and are still in the
// inventory.
void ItemDissolveBasicUI::ClearChoice() {
    for (const Ref<ItemExpectItemListSlotUI>& row : List_ExpectSlot) row->Clear();
    TipsOnOff(true);
    for (const Ref<ItemDissolveSlotUI>& slot : List_DissolutionSlot) slot->Clear();
    FollowChoice();
    UpdateItemList();
    ShowChoiceCount();
}

void ItemDissolveBasicUI::OnClick_AutoSetting() {
    if (ItemDissolveUI::Instance) ItemDissolveUI::Instance->OnClick_AutoSetting();
}

void ItemDissolveBasicUI::OnClick_AutoSelect() {
    if (!ItemDissolveUI::Instance || !ItemDissolveUI::Instance->popupsettingui->SavingCheck()) {
        return Toast("Dissolution_needSetting");
    }
    if (IsProductionCheck()) return;
    // An automatic choice replaces the current one. Clearing first frees the places and shows the
    // bag slots again, which AutoFiltering needs because it skips hidden ones.
    if (!CheckDissolutionEmptyList()) ClearChoice();
    AutoFiltering();
}

void ItemDissolveBasicUI::AutoFiltering() {
    // Uses the window's Instance without a check of its own: OnClick_AutoSelect has made sure of
    // it, and another caller must do the same.
    const AutoDissolutionFilter& filter = ItemDissolveUI::Instance->popupsettingui->_sRealFilter;
    if (!filter.TakesAnyGrade()) return;
    for (const Ref<ItemSlotUI>& slot : List_ItemSlot) {
        if (!slot->_item) break;
        const ItemTableData* data = slot->_item->TableData();
        // A hidden bag slot means its item is already chosen, so passing over it prevents the same
        // item from being added twice.
        if (!data || !filter.Takes(*data) || !slot->IsActive()) continue;
        if (!FindEmptyDissolveSlot()) {
            Toast("Msg_MaxRegistration");
            continue;
        }
        AddToDissolve(slot->_item);
        slot->SetActive(false);
    }
    Reposition();
}

void ItemDissolveBasicUI::ApplyLabelByAutoSetting(const AutoDissolutionFilter& filter, bool isSaved) {
    Label_AutoSelectTip->SetActive(!isSaved);
    Label_Display_GradeSetting->SetActive(isSaved);
    Label_Display_EnchantValueSetting->SetActive(isSaved);
    if (!isSaved) return;
    std::string grades;
    for (int g = 0; g < AutoDissolutionFilter::kGradeCount; ++g) {
        if (!filter._isGrade[g]) continue;
        if (!grades.empty()) grades += ", ";
        // Index 0 stands for grade 1, so the text key uses g + 1: ticks at indexes 0 and 2 join
        // the texts of grades 1 and 3 with a comma.
        grades += GetText(fmt::format("Grace_Grade_{}", g + 1));
    }
    // An unset bound is shown as 0 for the lowest and 11 for the highest: bounds of -1 and 7 read
    // as 0 and 7. This changes the label alone; the filter itself still applies no limit there.
    const auto bound = [](int32_t value, int32_t unset) {
        return value == AutoDissolutionFilter::kNoBound ? unset : value;
    };
    Label_Display_GradeSetting->SetText(GetText("Disassemble_AutoChoice_GradeSetting", grades));
    Label_Display_EnchantValueSetting->SetText(GetText("Disassemble_AutoChoice_EnchantSetting",
                                                       bound(filter._isEnchantValue[0], 0),
                                                       bound(filter._isEnchantValue[1], 11)));
}

bool ItemDissolveBasicUI::CheckDissolutionEmptyList() const {
    return std::ranges::all_of(List_DissolutionSlot, [](const auto& slot) { return slot->IsEmpty(); });
}

bool ItemDissolveBasicUI::IsContainsItemInDissolutionSlot(int64_t uid) const {
    return std::ranges::any_of(List_DissolutionSlot,
                               [&](const auto& slot) { return !slot->IsEmpty() && slot->Item()->UID() == uid; });
}

// Returning the first free place keeps the filled slots together from the front when items are
// added, as CloseGap does when they are removed.
ItemDissolveSlotUI* ItemDissolveBasicUI::FindEmptyDissolveSlot() const {
    for (const Ref<ItemDissolveSlotUI>& slot : List_DissolutionSlot) {
        if (slot->IsEmpty()) return slot;
    }
    return nullptr;
}

int ItemDissolveBasicUI::GetClickDissolutionSlotIndex(const ItemSlotUI& slot) const {
    for (size_t i = 0; i < List_DissolutionSlot.size(); ++i) {
        // Compared by address, because the click hands over the inner item slot and not the
        // dissolve slot that owns it. A slot from elsewhere gives -1, which the caller must test
        // before indexing.
        if (List_DissolutionSlot[i]->_ItemSlot.Get() == &slot) return static_cast<int>(i);
    }
    return -1;
}

bool ItemDissolveBasicUI::IsProductionCheck() const {
    for (const Ref<ItemDissolveSlotUI>& slot : List_DissolutionSlot) {
        // Filled slots stand together from the first, so an empty one ends the search.
        if (slot->IsEmpty()) break;
        if (slot->bisProduction) return true;
    }
    return false;
}

bool ItemDissolveBasicUI::IsCheckOverGradeHero() const {
    return std::ranges::any_of(List_DissolutionSlot, [](const auto& slot) {
        // Empty slots and items without a table row count as below the warning grade, so they
        // never raise the question.
        const ItemTableData* data = slot->IsEmpty() ? nullptr : slot->Item()->TableData();
        return data && data->Grade > kWarningGrade;
    });
}

// Feeds both the request and FilledCount, so the number and cost on display match the UIDs that
// would be sent.
std::vector<int64_t> ItemDissolveBasicUI::ChosenUIDs() const {
    std::vector<int64_t> uids;
    for (const Ref<ItemDissolveSlotUI>& slot : List_DissolutionSlot) {
        if (!slot->IsEmpty()) uids.push_back(slot->Item()->UID());
    }
    return uids;
}

int ItemDissolveBasicUI::FilledCount() const { return static_cast<int>(ChosenUIDs().size()); }

}  // namespace vosk
