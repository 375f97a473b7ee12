#pragma once

#include <span>
#include <string>

#include "items/data/OptionInfo.h"

namespace vosk {

class ClientItemInfo;
struct ItemTableData;

/// The shown options, one full line each ("Attack +5"), with no line break after the last. Options whose description
/// is missing or "pass" are left out.
std::string OptionLinesText(std::span<const OptionInfo> options);
/// A template's options, then the owned item's additional options as their values; a display item has none of those.
std::string ItemOptionText(const ClientItemInfo& item);

}  // namespace vosk
