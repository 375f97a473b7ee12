#pragma once

#include <string>

#include "engine/text/Font.h"

namespace vosk::content {

/// Gives the pictures of an installed font as SVG elements that fill a square of 100 units. Each throws when the font
/// lacks what is asked for.
class IconFont {
public:
    explicit IconFont(const std::string& family);

    /// The outline of the glyph with that name, to be filled by its user.
    std::string Outline(const std::string& glyphName) const;
    std::string Emoji(const std::string& text) const;

private:
    Font _font;
};

}  // namespace vosk::content
