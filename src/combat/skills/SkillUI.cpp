/*
 * Runs the skill window: opening it builds one row for each skill group, and the kind and grade
 * tabs then filter those rows in place. Whatever changes the rows only sets _isReposition, and the
 * next fixed step does the layout. The slot handlers are static and work on the slot passed to
 * them, reaching other windows through their Instance.
 */
#include "combat/skills/SkillUI.h"

#include "combat/quickslots/QuickSlotUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/SkillInven.h"
#include "combat/skills/SkillRankUpUI.h"
#include "items/inventory/InventoryUI.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shell/ToggleGroupNumber.h"
#include "widgets/Button.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"

namespace vosk {
void SkillUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tabs, Toggle_Side_Tabs, Res_SkillSlotList, Res_ItemSlotUI, _listTable, _itemInvenScrollView);
    VOSK_METHODS(OnClick_SkillPromotion, OnClick_CloseButton, Click_Btn_SkillGuide, OnChangeTab, ShowToggle);
}

void SkillUI::OnCreate() {
    _AdvancedSlotList.Bind(Res_SkillSlotList, _listTable->Object());
    _slotList.Bind(Res_ItemSlotUI, _listTable->Object());
    _kindTabs.Bind(Toggle_Tabs, [this](int) { Filter(); });
    _gradeTabs.Bind(Toggle_Side_Tabs, [this](int) { Filter(); });
    SetActive(false);
}

// Several changes between two fixed steps cost a single layout here. Until it has run,
// IsRepositioning tells callers that the slots may still stand at their old places.
void SkillUI::OnFixedUpdate() {
    if (!_isReposition) return;
    _isReposition = false;
    _listTable->Reposition();
    _itemInvenScrollView->SpringTo(_itemInvenScrollView->Offset());
}

void SkillUI::Show() {
    if (InventoryUI::Instance && InventoryUI::Instance->IsActive()) InventoryUI::Instance->Hide();
    WindowUI::Show();
    // Both tab bars go back to the first choice because RebuildRows does not filter; the new rows
    // would otherwise disagree with the tabs left on from the last visit.
    _kindTabs.Open(kAllSkills);
    _gradeTabs.Open(0);
    RebuildRows();
    if (QuickSlotUI::Instance) QuickSlotUI::Instance->SelectItemClear();
    if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
}

void SkillUI::Hide() {
    WindowUI::Hide();
    if (QuickSlotUI::Instance) QuickSlotUI::Instance->SelectItemClear();
    // The red dot and the new marks are cleared on closing rather than on opening, so they last
    // while the player looks at the list.
    if (MainUI::Instance) MainUI::Instance->HideRedDot(MenuRedDotType::kSkill);
    SkillInven::Instance->AllClearNew();
}

void SkillUI::RebuildRows() {
    _AdvancedSlotList.Rebuild(&SkillTableData::GroupID, _itemInvenScrollView, &OnChangeToggle_InSkillInventory,
                              &OnClick_InSkillInventory);
    _isReposition = true;
}

void SkillUI::Clear() {
    _slotList.Clear();
    _AdvancedSlotList.Clear();
}

void SkillUI::UpdateItemList() {
    _slotList.Clear();
    // Sorting has to come before the loop, which adds the slots in the order of _skillList.
    SkillGroupRows::Sort(&SkillTableData::GroupID);
    for (const std::shared_ptr<ClientSkillInfo>& skill : SkillInven::Instance->_skillList) {
        ItemSlotUI& slot = _slotList.Add();
        slot.SetSlotInfo(skill, _itemInvenScrollView);
        slot.SetToggle();
        slot.SetToggleGroup(ToggleGroupNumber::kInventoryUI_SlotGroup);
        slot.SetToggleChangeEvent(&OnChangeToggle_InSkillInventory);
        slot.SetButtonClickEvent(&OnClick_InSkillInventory);
        slot.SetItemSlotUIType(ItemSlotUI::kItemInven);
        slot.SetUseDetailInfo(true);
    }
    _isReposition = true;
}

void SkillUI::OnChangeTab() {
    _kindTabs.OnChange();
    _gradeTabs.OnChange();
}

// A row is judged as a whole by its first skill, and only rows that pass the kind tab are filtered
// by grade. With the common tab and grade 2 on, a row that starts with a Knight skill is hidden,
// while one whose class type is None goes on to FilterByGrade(2). A row without a first skill is
// left as it is.
void SkillUI::Filter() {
    const int mainTab = _kindTabs.On(), grade = _gradeTabs.On();
    for (const Ref<SkillListSlotUI>& row : _AdvancedSlotList) {
        const ClientSkillInfo* first = row->SkillAt(0);
        if (!first) continue;
        const bool isCommon = first->_tableData->SkillClassType == kSkillClassType_None;
        bool isShown = true;
        if (mainTab == kCommonSkills) {
            isShown = isCommon;
        } else if (mainTab == kClassSkills) {
            isShown = !isCommon;
        } else if (mainTab != kAllSkills) {
            // A kind outside the three tabs, such as a negative index, leaves the row untouched.
            continue;
        }
        if (!isShown) {
            row->CtrlActiveByFilter(false, true, 0);
        } else {
            // A negative grade index is treated as 0, the choice that Show starts with.
            row->FilterByGrade(std::max(grade, 0));
        }
    }
    // Hidden rows are covered too, so a selection made under the previous filter does not survive
    // out of sight.
    for (const Ref<SkillListSlotUI>& row : _AdvancedSlotList) {
        if (row->CheckItemToggleValue()) row->ClearSelection();
    }
    _isReposition = true;
}

void SkillUI::OnClick_SkillPromotion() {
    if (SkillRankUpUI::Instance) SkillRankUpUI::Instance->Show();
    Hide();
}

ItemSlotUI* SkillUI::CurrentSelectItem() const {
    for (const Ref<SkillListSlotUI>& row : _AdvancedSlotList) {
        if (ItemSlotUI* slot = row->SelectedSlot()) return slot;
    }
    return nullptr;
}

// Goes from the skill to its group through the table, then asks that group's row for the slot. The
// result is null for an unknown id and for a group that has no row.
ItemSlotUI* SkillUI::GetSlotTID(int32_t skillTID) const {
    const SkillTableData* data = SkillTable::GetProperty(skillTID);
    if (!data) return nullptr;
    const SkillListSlotUI* row = _AdvancedSlotList.FindGroup(data->GroupID);
    return row ? row->FindSlot(skillTID) : nullptr;
}

void SkillUI::OnChangeToggle_InSkillInventory(ItemSlotUI& slot) {
    slot.FollowSelection([&slot] {
        // A skill that fails IsUse can still be selected, but its caption stays empty and it is
        // not handed to the quick slots.
        slot.ShowCaption(slot._skill->IsUse() ? "SL_Use" : "");
        slot.itemButton->SetEnabled(true);
        if (slot._skill->IsUse()) QuickSlotUI::Instance->SelectSkill(slot._skill);
        slot.ClearRedDot();
    });
}

void SkillUI::OnClick_InSkillInventory(ItemSlotUI& slot) {
    slot.CreateClickEffect();
    // The click effect plays in either case, but the skill is cast only when the slot's toggle
    // flag is already on.
    if (!slot._isOnToggle) return;
    slot.CastSkill(false);
    slot.EndClick();
}

}  // namespace vosk
