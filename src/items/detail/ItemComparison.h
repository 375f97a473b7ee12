#pragma once

#include "items/detail/ItemDescription.h"

namespace vosk {

/// The lines of the compare window: the worn item at the left, the other one at the right.
struct ItemComparison {
    struct Line : DescriptionLine {
        /// How the option changes with the swap.
        std::string difference = {};
    };

    /// Both items must have a record and a template.
    ItemComparison(const ClientItemInfo& worn, const ClientItemInfo& other);

    std::vector<Line> left, right;
};

}  // namespace vosk
