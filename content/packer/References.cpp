#include "content/packer/References.h"

#include <fmt/format.h>

namespace vosk::content {

std::vector<std::string> FindDanglingReferences(const Pack&, const PackedFiles& files) {
    std::vector<std::string> problems;
    for (const auto& [path, bytes] : files) {
        if (bytes.empty()) problems.push_back(fmt::format("{} is empty", path));
    }
    return problems;
}

}  // namespace vosk::content
