#pragma once

#include "content/theme/Drawing.h"

namespace vosk::content {

struct BakedSprite {
    const Drawing* drawing;
    /// Empty for an alias.
    Image image;
};

/// The two files of an atlas.
struct AtlasSheet {
    Image image;
    /// As `Atlas` reads it.
    std::string index;

    /// Of sprites with one name the first is kept, so two features may list the same icon. Throws for an alias of
    /// nothing.
    static AtlasSheet Of(const std::vector<const BakedSprite*>& sprites);
};

}  // namespace vosk::content
