#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

struct PackOptions {
    /// The project's root.
    std::filesystem::path root;
    /// Receives package/, site/ and the packer's own pack-cache/.
    std::filesystem::path output;
    /// Packs in spite of dangling references.
    bool lenient = false;
};

struct PackReport {
    /// The generators that had to run.
    std::vector<std::string> generated;
    std::vector<std::string> warnings;
    /// With any error, nothing was written.
    std::vector<std::string> errors;
};

/// Brings the package and the site up to date, touching only the files whose content changes.
PackReport RunPacker(const PackOptions& options, const std::vector<Generator>& generators);

}  // namespace vosk::content
