/*
 * Drives one row of skill slots, addressed by position from 0. Filling a position gives its slot a
 * skill and shows it, and the handlers are then set for that position. The filters only change the
 * visibility of slots that hold a skill, and the row and its line follow. Selection is not stored
 * here but read from the slots' toggles.
 */
#include "combat/skills/SkillListSlotUI.h"

#include "combat/skills/ClientSkillInfo.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shell/ToggleGroupNumber.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace vosk {

void SkillListSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SkillItem);
    VOSK_OPTIONAL_FIELDS(Sprite_Line);
}

ItemSlotUI* SkillListSlotUI::SlotAt(int position) const {
    if (position < 0 || position >= static_cast<int>(SkillItem.size())) return nullptr;
    return SkillItem[position].Get();
}

const ClientSkillInfo* SkillListSlotUI::SkillAt(int position) const {
    const ItemSlotUI* slot = SlotAt(position);
    return slot ? slot->_skill.get() : nullptr;
}

void SkillListSlotUI::SetSlotList(const std::shared_ptr<ClientSkillInfo>& skill, ScrollView* scrollView, int position,
                                  int32_t groupID) {
    // Kept even when the row lacks the position.
    GroupID = groupID;
    ItemSlotUI* slot = SlotAt(position);
    if (!slot) return;
    slot->SetSlotInfo(skill, scrollView);
    slot->SetToggle();
    slot->SetToggleGroup(ToggleGroupNumber::kInventoryUI_SlotGroup);
    slot->SetItemSlotUIType(ItemSlotUI::kSkillRankupSkill);
    slot->SetSlotType(ItemSlotUI::SlotType::kSkill);
    slot->SetUseDetailInfo(true);
    slot->SetActive(true);
}

void SkillListSlotUI::SetEventDelegate(SlotHandler onToggle, SlotHandler onClick, int position) {
    ItemSlotUI* slot = SlotAt(position);
    if (!slot) {
        Debug::Log("SkillListSlot Function Setting Failed");
        return;
    }
    slot->SetToggleChangeEvent(onToggle);
    slot->SetButtonClickEvent(onClick);
}

void SkillListSlotUI::HideStep(int position) {
    ItemSlotUI* slot = SlotAt(position);
    if (!slot) return;
    // Emptied as well as hidden, because the filters show any slot that still holds a skill.
    slot->SetEmptySlot();
    slot->SetActive(false);
}

// Only hides, without emptying: a skill held at a later position could be shown again by a filter.
void SkillListSlotUI::IsCantRankUpSkillList() {
    for (size_t i = 1; i < SkillItem.size(); ++i) SkillItem[i]->SetActive(false);
}

// Counts selected slots that are hidden too, unlike `SelectedSlot`.
bool SkillListSlotUI::CheckItemToggleValue() const {
    return std::ranges::any_of(SkillItem, [](const Ref<ItemSlotUI>& slot) { return slot->IsToggleSelected(); });
}

// The row and its line follow `isShown` in both cases, so hiding a single position hides the whole
// row.
void SkillListSlotUI::CtrlActiveByFilter(bool isShown, bool isAll, int position) {
    if (isAll) {
        // A position without a skill is a missing or hidden step, and stays as it is.
        for (const Ref<ItemSlotUI>& slot : SkillItem) {
            if (slot->_skill) slot->SetActive(isShown);
        }
    } else if (ItemSlotUI* slot = SlotAt(position); slot && slot->_skill) {
        slot->SetActive(isShown);
    }
    CtrlActiveLine(isShown);
    SetActive(isShown);
}

void SkillListSlotUI::CtrlActiveLine(bool isShown) {
    if (Sprite_Line) Sprite_Line->SetActive(isShown);
}

// With grades 1, 2 and 3 in the row, filtering by 2 leaves the second step; filtering by 4 leaves
// none, and the row and its line go too.
void SkillListSlotUI::FilterByGrade(int grade) {
    if (grade == 0) return CtrlActiveByFilter(true, true, 0);
    bool isAnyShown = false;
    for (const Ref<ItemSlotUI>& slot : SkillItem) {
        if (!slot->_skill) continue;
        const bool matches = slot->_skill->_tableData->Grade == grade;
        slot->SetActive(matches);
        isAnyShown |= matches;
    }
    CtrlActiveLine(isAnyShown);
    SetActive(isAnyShown);
}

void SkillListSlotUI::ClearSelection() {
    for (const Ref<ItemSlotUI>& slot : SkillItem) {
        // A selected slot that a filter has hidden keeps its toggle on.
        if (!slot->IsActive()) continue;
        // Inside a tab's handler a toggle switched off by code would not notify its slot.
        Toggle::ClearCurrent();
        slot->SetToggleValue(false);
    }
}

ItemSlotUI* SkillListSlotUI::SelectedSlot() const {
    for (const Ref<ItemSlotUI>& slot : SkillItem) {
        if (slot->IsToggleSelected() && slot->IsActiveInHierarchy()) return slot.Get();
    }
    return nullptr;
}

// Finds hidden slots as well, as long as they hold the skill.
ItemSlotUI* SkillListSlotUI::FindSlot(int32_t skillTID) const {
    for (const Ref<ItemSlotUI>& slot : SkillItem) {
        if (slot->_skill && slot->_skill->_tableData->ID == skillTID) return slot.Get();
    }
    return nullptr;
}

}  // namespace vosk
