/*
 * Reads a collection row by gathering its numbered member columns into one list, and answers slot
 * queries with a template's index in that list.
 */
#include "companions/collection/CompanionCollectionTables.h"

#include "foundation/tables/Cells.h"

namespace vosk {

namespace {

constexpr size_t kOptions = 6;
constexpr size_t kSlots = 6;

bool AddMember(std::vector<int32_t>& members, std::string_view text) {
    int32_t tableID = 0;
    // Text that does not parse fails the cell, while zero or less is accepted and adds nothing:
    // cells 101, 0, 103 give slots 0 and 1.
    if (!ParseCell(text, tableID)) return false;
    if (tableID > 0) members.push_back(tableID);
    return true;
}

}  // namespace

void CompanionCollectionData::DescribeCollection(Columns& columns, std::string_view memberPattern) {
    VOSK_COLUMNS(columns, GroupID);
    DescribeOptions(columns, kOptions);
    for (size_t number = 1; number <= kSlots; ++number) {
        columns.Add(Columns::Numbered(memberPattern, number), Members, AddMember);
    }
}

uint8_t CompanionCollectionData::GetCollectionSlot(int32_t tableID) const {
    const auto found = std::ranges::find(Members, tableID);
    return found == Members.end() ? kNoSlot : static_cast<uint8_t>(found - Members.begin());
}

}  // namespace vosk
