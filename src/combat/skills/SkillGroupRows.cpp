/*
 * Turns the flat skill list into rows, one for each skill group, with a place for each step.
 * Rebuild sorts the shared list, walks it once to fill the rows and then hides the places of
 * placeholder skills. SkillInven::Instance must exist before it is called.
 */
#include "combat/skills/SkillGroupRows.h"

#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/SkillInven.h"

namespace vosk {
namespace {

bool IsPlaceholder(const SkillTableData& row) { return std::ranges::count(row.UseableClass, -1) > 0; }

}  // namespace

void SkillGroupRows::Rebuild(int32_t SkillTableData::*lastKey, ScrollView* scrollView,
                             SkillListSlotUI::SlotHandler onToggle, SkillListSlotUI::SlotHandler onClick) {
    Clear();
    Sort(lastKey);
    const std::vector<std::shared_ptr<ClientSkillInfo>>& skills = SkillInven::Instance->_skillList;

    // A placeholder can sort ahead of the skill that creates its row. If step 3 of a group comes
    // first, position 2 is noted here and hidden after the walk. A group made up of placeholders
    // alone gets no row.
    std::vector<std::pair<int32_t, int>> placeholders;
    for (const std::shared_ptr<ClientSkillInfo>& skill : skills) {
        const SkillTableData& data = *skill->_tableData;
        // Steps count from 1 and places from 0.
        const int position = data.Step - 1;
        SkillListSlotUI* row = FindGroup(data.GroupID);
        if (IsPlaceholder(data)) {
            if (row) row->HideStep(position);
            placeholders.emplace_back(data.GroupID, position);
            continue;
        }
        if (!row) {
            row = &Add();
            // A group of one step can never be promoted, so its further places would only stand empty.
            if (SkillTable::CheckCantRankUpSkillByGrpID(data.GroupID)) row->IsCantRankUpSkillList();
        }
        row->SetSlotList(skill, scrollView, position, data.GroupID);
        row->SetEventDelegate(onToggle, onClick, position);
    }
    for (const auto& [groupID, position] : placeholders) {
        if (SkillListSlotUI* row = FindGroup(groupID)) row->HideStep(position);
    }
}

void SkillGroupRows::Sort(int32_t SkillTableData::*lastKey) {
    // Reorders the inventory's own list, so its other readers see the new order too. False sorts
    // before true, hence the negations: new skills lead, then learned ones, then lower grades,
    // then the caller's column. Ties keep their previous order.
    std::ranges::stable_sort(SkillInven::Instance->_skillList, [&](const auto& x, const auto& y) {
        const SkillTableData &a = *x->_tableData, &b = *y->_tableData;
        return std::tuple(!x->IsNew(), !x->IsLearn, a.Grade, a.*lastKey) <
               std::tuple(!y->IsNew(), !y->IsLearn, b.Grade, b.*lastKey);
    });
}

// Gives null when no row has the group yet, which Rebuild takes as the sign to add one.
SkillListSlotUI* SkillGroupRows::FindGroup(int32_t groupID) const {
    return Find([&](const SkillListSlotUI& row) { return row.GroupID == groupID; });
}

}  // namespace vosk
