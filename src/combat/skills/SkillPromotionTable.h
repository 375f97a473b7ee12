#pragma once

#include <optional>

#include "foundation/tables/Table.h"
#include "items/data/ItemChoiceColumns.h"

namespace vosk {

struct SkillPromotionMaterialItem {
    /// The default template, then its substitutes; never empty.
    std::vector<int32_t> ItemTableID;
    int32_t ItemTableCount = 0;
};

struct SkillPromotionRefundItem {
    /// Never empty.
    std::vector<int32_t> RefundItemID;
    int32_t RefundItemCount = 0;
};

struct SkillPromotionTableData : BaseProperty {
    static constexpr size_t kEntries = 3;

    /// The skill that the promotion starts from.
    int32_t SkillTID = 0;
    int32_t GroupID = 0;
    int32_t Grade = 0;
    int32_t Step = 0;
    int32_t NextSkillID = 0;
    int32_t PrevSkillID = 0;
    /// In thousandths.
    int32_t PromotionRate = 0;
    bool IsNoti = false;
    int32_t Percell_Cost = 0;
    std::vector<SkillPromotionMaterialItem> SkillPromotionMaterialList;
    std::vector<SkillPromotionRefundItem> SkillPromotionRefundItemList;

    void Describe(Columns& columns);
    void Finish(const TableSet&);

private:
    ItemChoiceColumns<kEntries> _materials;
    ItemChoiceColumns<kEntries> _refunds;
};

struct SkillPromotionTable : Table<SkillPromotionTableData> {
    static const Row* GetSkillPromotionDataByTableID(int32_t skillTID) { return FirstWith(&Row::SkillTID, skillTID); }

    /// The count needed for each material slot, 0 for an unused one; nothing for a skill that has no promotion.
    static std::optional<std::array<int32_t, Row::kEntries>> GetMaterialCount(int32_t skillTID);
};

}  // namespace vosk
