#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

/// One line for each packed row that breaks a rule the game relies on:
/// - item template ids stay below 2^24, where the market's single-precision family keys are exact;
/// - the market's main tabs 1 to 4 hold the equipment sub types, and no other tab holds one.
std::vector<std::string> FindBrokenRules(const Pack& sources, const PackedFiles& files);

}  // namespace vosk::content
