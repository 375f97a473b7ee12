#pragma once

#include "combat/skills/SkillListSlotUI.h"
#include "ui/shared/RowList.h"

namespace vosk {

struct SkillTableData;

/// The character's skills as one row for each group.
class SkillGroupRows : public RowList<SkillListSlotUI> {
public:
    /// New skills come first, then learned ones, then by grade, then by `lastKey`. The events are methods of the slot.
    void Rebuild(int32_t SkillTableData::*lastKey, ScrollView& scrollView, std::string_view onToggle,
                 std::string_view onClick);
    SkillListSlotUI* FindGroup(int32_t groupID) const;
};

}  // namespace vosk
