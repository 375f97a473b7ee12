#include "items/data/OptionInfo.h"

#include "foundation/tables/Cells.h"
#include "foundation/tables/Columns.h"

namespace vosk {

const OptionInfo* OptionRow::GetOptionInfo(OptionTypeEnum type) const {
    const auto found = std::ranges::find(OptionList, type, &OptionInfo::OptionType);
    return found == OptionList.end() ? nullptr : &*found;
}

void OptionRow::DescribeOptions(Columns& columns, size_t pairs) {
    for (size_t i = 0; i < pairs; ++i) {
        columns.Add(Columns::Numbered("Option_{}", i + 1), _types.at(i));
        columns.Add(Columns::Numbered("Option_{}_Value", i + 1), *this, [i](OptionRow& row, std::string_view text) {
            int32_t value = 0;
            if (!ParseCell(text, value)) return false;
            if (row._types[i] != eOption_None) row.OptionList.push_back({row._types[i], value});
            return true;
        });
    }
}

}  // namespace vosk
