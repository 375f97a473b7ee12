#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vosk {

struct ItemTableData;

/// Which items the automatic choice of the dissolve window takes: by grade, and by an enchant range.
struct AutoDissolutionFilter {
    static constexpr int kGradeCount = 6;
    static constexpr int32_t kNoBound = -1;

    /// Index g - 1 is grade g: common, uncommon, rare, hero, legendary, myth.
    std::array<bool, kGradeCount> _isGrade{};
    /// The lowest and the highest enchant level taken; -1 is no bound.
    std::array<int32_t, 2> _isEnchantValue{kNoBound, kNoBound};

    /// Every grade, no bounds.
    static AutoDissolutionFilter Default();

    bool TakesAnyGrade() const;
    /// Only items of a grade that is ticked pass: a grade outside 1 to 6 never does.
    bool Takes(const ItemTableData& data) const;

    /// The filter stored for the character, or the default when it has confirmed none. A stored value that is no
    /// number reads as its default.
    static AutoDissolutionFilter Load(int64_t characterUID);
    /// Stores the filter as confirmed, and saves the settings.
    void Store(int64_t characterUID) const;
    /// Whether the character has confirmed a filter.
    static bool IsSaved(int64_t characterUID);

    bool operator==(const AutoDissolutionFilter&) const = default;
};

}  // namespace vosk
