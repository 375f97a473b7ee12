#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ClientSkillInfo;
class ItemSlotUI;
class ScrollView;
class Sprite;

/// One skill group: a slot for each of its steps, at position `Step` - 1. A position that the row lacks is ignored.
class SkillListSlotUI : public Component {
    VOSK_COMPONENT(SkillListSlotUI, Component)

public:
    using SlotHandler = void (*)(ItemSlotUI&);

    void SetSlotList(const std::shared_ptr<ClientSkillInfo>& skill, ScrollView* scrollView, int position,
                     int32_t groupID);
    void SetEventDelegate(SlotHandler onToggle, SlotHandler onClick, int position);
    /// Empties a step and hides it.
    void HideStep(int position);
    /// For a group of one step: hides every position but the first.
    void IsCantRankUpSkillList();
    bool CheckItemToggleValue() const;
    /// Shows or hides one position that holds a skill, or with `isAll` every one, and the row with them.
    void CtrlActiveByFilter(bool isShown, bool isAll, int position);
    /// Shows the steps of that grade, or all for 0; the row stays only when any step is left.
    void FilterByGrade(int grade);
    /// Switches off every shown slot, and lets each tell its handler.
    void ClearSelection();

    /// Null when the position is empty or missing.
    const ClientSkillInfo* SkillAt(int position) const;
    /// The shown slot that is selected, or null.
    ItemSlotUI* SelectedSlot() const;
    ItemSlotUI* FindSlot(int32_t skillTID) const;

    int32_t GroupID = 0;

private:
    ItemSlotUI* SlotAt(int position) const;
    void CtrlActiveLine(bool isShown);

    std::vector<Ref<ItemSlotUI>> SkillItem;
    Ref<Sprite> Sprite_Line;
};

}  // namespace vosk
