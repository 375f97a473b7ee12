#pragma once

#include "combat/skills/SkillListSlotUI.h"
#include "ui/shared/RowList.h"

namespace vosk {

struct SkillTableData;

/// The character's skills as one row for each group, with the hidden placeholder steps left out.
class SkillGroupRows : public RowList<SkillListSlotUI> {
public:
    /// Sorts the inventory's list: new skills first, then learned ones, then by grade, then by `lastKey`. Then makes
    /// the rows again, whose slots call those handlers.
    void Rebuild(int32_t SkillTableData::*lastKey, ScrollView* scrollView, SkillListSlotUI::SlotHandler onToggle,
                 SkillListSlotUI::SlotHandler onClick);
    SkillListSlotUI* FindGroup(int32_t groupID) const;

    /// The order of `Rebuild`, applied to the inventory's list.
    static void Sort(int32_t SkillTableData::*lastKey);
};

}  // namespace vosk
