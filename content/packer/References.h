#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

/// One line for each name that `files` or the code in `sources` uses and nothing defines.
std::vector<std::string> FindDanglingReferences(const Pack& sources, const PackedFiles& files);

}  // namespace vosk::content
