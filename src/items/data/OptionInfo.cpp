/*
 * Finds an option by type in a row and registers the column pairs that fill the row's list. The
 * two columns of a pair meet in a shared block that the registered functions keep alive. The type
 * column stores its type there, and the value column then appends the finished option to the row.
 */
#include "items/data/OptionInfo.h"

#include "foundation/tables/Cells.h"
#include "foundation/tables/Columns.h"

namespace vosk {

const OptionInfo* OptionRow::GetOptionInfo(OptionTypeEnum type) const {
    const auto found = std::ranges::find(OptionList, type, &OptionInfo::OptionType);
    return found == OptionList.end() ? nullptr : &*found;
}

void OptionRow::DescribeOptions(Columns& columns, size_t pairs) {
    // The type of each pair waits here for its value, outside the row, while the row is read.
    struct Pending {
        std::vector<OptionTypeEnum> types;
        std::vector<MemberReader> readers;
    };
    const auto pending = std::make_shared<Pending>(Pending{std::vector(pairs, eOption_None), {}});
    pending->readers.assign(pairs, MemberReader(NamesOf(eOption_None)));
    // Without this, a row that leaves out `Option_2` would still hold the type that an earlier row
    // stored for that pair.
    columns.AtRowStart([pending] { std::ranges::fill(pending->types, eOption_None); });
    for (size_t i = 0; i < pairs; ++i) {
        columns.Add(Columns::Numbered("Option_{}", i + 1), *this, [pending, i](OptionRow&, std::string_view text) {
            const std::optional<int32_t> type = pending->readers[i].Read(text);
            if (type) pending->types[i] = static_cast<OptionTypeEnum>(*type);
            return type.has_value();
        });
        columns.Add(Columns::Numbered("Option_{}_Value", i + 1), *this,
                    [pending, i](OptionRow& row, std::string_view text) {
                        int32_t value = 0;
                        if (!ParseCell(text, value)) return false;
                        // A value whose type is none is parsed but dropped, so unused pairs take
                        // no place in the list.
                        if (pending->types[i] != eOption_None) row.OptionList.push_back({pending->types[i], value});
                        return true;
                    });
    }
}

}  // namespace vosk
