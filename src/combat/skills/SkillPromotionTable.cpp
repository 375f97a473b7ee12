/*
 * Reads the skill promotion table, gathering each row's material and refund columns into lists
 * after they are described, and serves the material counts by skill.
 */
#include "combat/skills/SkillPromotionTable.h"

namespace vosk {

void SkillPromotionTableData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, SkillTID, GroupID, Grade, Step, NextSkillID, PrevSkillID, PromotionRate, IsNoti,
                 Percell_Cost);
    _materials.Describe(columns, "Material");
    _refunds.Describe(columns, "Refund");
}

void SkillPromotionTableData::Finish(const TableSet&) {
    _materials.Collect("Material", SkillPromotionMaterialList);
    _refunds.Collect("Refund", SkillPromotionRefundItemList);
}

auto SkillPromotionTable::GetMaterialCount(int32_t skillTID) -> std::optional<std::array<int32_t, Row::kEntries>> {
    const Row* row = GetSkillPromotionDataByTableID(skillTID);
    if (!row) return std::nullopt;
    // Starts at zero, so two materials needing 5 and 2 give {5, 2, 0}; entries beyond `kEntries`
    // are not copied.
    std::array<int32_t, Row::kEntries> counts{};
    for (size_t i = 0; i < std::min(counts.size(), row->SkillPromotionMaterialList.size()); ++i) {
        counts[i] = row->SkillPromotionMaterialList[i].ItemTableCount;
    }
    return counts;
}

}  // namespace vosk
