#pragma once

#include <functional>
#include <string_view>

namespace vosk {

struct ItemInfo;

/// The additional options of an owned item, which an enchant keeps as they are: each one that has a shown
/// description, in slot order, with its name and value. Empty slots are left out.
void ForEachKeptOption(const ItemInfo& record,
                       const std::function<void(std::string_view name, std::string_view value)>& each);

}  // namespace vosk
