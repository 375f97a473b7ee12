#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "widgets/Geometry.h"

namespace vosk::content {

class Pack;

/// A sprite before it is baked. Lengths are canvas units.
struct Drawing {
    std::string name;
    std::vector<std::string> atlases;
    /// SVG elements, y down.
    std::string svg;
    Vec2 size{0};
    /// Pixels to the unit.
    float scale = 2;
    Edges border;
    /// How far shadows and glows reach beyond `size`.
    float outset = 0;
    /// When set, the sprite is only another name for that sprite of the same atlas.
    std::string aliasOf;
};

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each `$name`. Throws for a name that has no value.
std::string Substitute(std::string_view text, const Parameters& parameters);

/// The sprites of one `<Art>` file.
std::vector<Drawing> ReadArt(const std::string& xml);

/// The sprites of every list in content/icons.
std::vector<Drawing> ReadIcons(const Pack& pack);

/// `definitions` are the gradients, filters and shapes that the drawing may refer to.
Image Rasterize(const Drawing& drawing, const std::string& definitions);

}  // namespace vosk::content
