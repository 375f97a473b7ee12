#pragma once

#include "foundation/tables/Cells.h"
#include "foundation/tables/Columns.h"

namespace vosk {

/// Numbered attribute pairs of a list of acceptable templates and a count, as recipes name their materials.
template <size_t N>
class ItemChoiceColumns {
public:
    /// `prefix` "Material" gives "MaterialItemID_01", "MaterialItemCount_01" and so on.
    void Describe(Columns& columns, const std::string& prefix) {
        columns.AddNumbered(prefix + "ItemID_{:02}", _ids);
        columns.AddNumbered(prefix + "ItemCount_{:02}", _counts);
    }

    /// Appends {templates, count} for each pair with a count above 0. The other pairs' lists are never parsed.
    template <class Entry>
    void Collect(const std::string& prefix, std::vector<Entry>& entries) const {
        for (size_t i = 0; i < N; ++i) {
            if (_counts[i] <= 0) continue;
            std::vector<int32_t> ids;
            if (!ParseCell(_ids[i], ids)) throw BadCell(Columns::Numbered(prefix + "ItemID_{:02}", i + 1), _ids[i]);
            entries.push_back({std::move(ids), _counts[i]});
        }
    }

private:
    std::array<std::string, N> _ids;
    std::array<int32_t, N> _counts{};
};

}  // namespace vosk
