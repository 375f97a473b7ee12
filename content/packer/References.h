#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

/// One line for each name that `files` or the code uses and nothing defines, by the rules of content/references.txt.
std::vector<std::string> FindDanglingReferences(const Pack& sources, const PackedFiles& files);

}  // namespace vosk::content
