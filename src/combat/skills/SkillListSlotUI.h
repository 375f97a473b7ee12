#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ClientSkillInfo;
class ItemSlotUI;
class Label;
class ScrollView;

/// One skill group: a slot for each of its steps. A position that the row lacks is ignored.
class SkillListSlotUI : public Component {
    VOSK_COMPONENT(SkillListSlotUI, Component)

public:
    void SetSlotList(const std::shared_ptr<ClientSkillInfo>& skill, ScrollView* scrollView, int position,
                     int32_t groupID);
    /// The names are methods of the slot.
    void SetEventDelegate(std::string_view onToggle, std::string_view onClick, int position);
    /// Hides the positions that hold no skill.
    void HideEmptySteps();
    /// Shows the steps of one grade, or all for 0, and the row itself when any is left.
    void FilterByGrade(int grade);
    void ClearSelection();

    /// Null when the position is empty.
    const ClientSkillInfo* SkillAt(int position) const;
    /// The shown slot that is selected, or null.
    ItemSlotUI* SelectedSlot() const;
    ItemSlotUI* FindSlot(int32_t skillTID) const;

    int32_t GroupID = 0;

private:
    ItemSlotUI* SlotAt(int position) const;

    std::vector<Ref<ItemSlotUI>> SkillItem;
    Ref<Label> Label_GroupName;
};

}  // namespace vosk
