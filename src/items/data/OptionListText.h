#pragma once

#include <span>
#include <string>

#include "items/data/OptionInfo.h"

namespace vosk {

/// The options as whole lines ("Defense +3"), one a line with no line break after the last. Options without a
/// description, or whose description is "pass", are left out.
std::string OptionListText(std::span<const OptionInfo> options);

}  // namespace vosk
