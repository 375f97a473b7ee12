#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "items/data/OptionInfo.h"

namespace vosk {

class ClientItemInfo;
struct ItemTableData;

/// The shown options, one full line each ("Attack +5"), with no line break after the last. Options whose description
/// is missing or "pass" are left out.
std::string OptionLinesText(std::span<const OptionInfo> options);
/// A template's options, then the owned item's additional options as their values; a display item has none of those.
std::string ItemOptionText(const ClientItemInfo& item);

/// The totals of every option type that has a shown description, ascending by type, as a title column and a value
/// column with no line break after their last lines; a type whose total is 0 or less is left out. Both are empty
/// when no total is left.
std::pair<std::string, std::string> OptionTotalsText(const std::function<int32_t(OptionTypeEnum)>& totalOf);

}  // namespace vosk
