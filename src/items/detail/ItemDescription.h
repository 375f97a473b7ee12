#pragma once

#include <string>
#include <vector>

#include "items/data/ClientItemInfo.h"

namespace vosk {

/// One line of an item's description. Only the first line of a group has a title.
struct DescriptionLine {
    std::string title, value;

    bool operator==(const DescriptionLine&) const = default;
};

using Description = std::vector<DescriptionLine>;

/// The kind of item, and who can use it.
Description DescribeKind(const ItemTableData& data);
/// Everything that the detail windows list. `isCompact` leaves the options uncoloured.
Description DescribeItem(const ClientItemInfo& item, const ItemTableData& data, bool isCompact);

/// "* " and the option's text; empty for an option that is not shown.
std::string OptionLine(const OptionInfo& option);
std::string GradeLine(const ItemTableData& data, bool isCompact = false);
std::string SafeEnchantLine(const ItemTableData& data);

}  // namespace vosk
