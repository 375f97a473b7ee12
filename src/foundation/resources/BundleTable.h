#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// Row 0 is a header: its `Version` is that of the whole set, and its `ResourcePath` a command.
struct BundleProperty : BaseProperty {
    /// The prefix of the asset paths that the bundle serves.
    std::string ResourcePath;
    /// Without its extension.
    std::string BundleFileName;
    int32_t Version = 0;
    std::string Url;
    /// In bytes.
    int32_t Size = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, ResourcePath, BundleFileName, Version, Url, Size); }
};

using BundleTable = Table<BundleProperty>;

}  // namespace vosk
