#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace vosk {

/// Glyphs drawn at the very size they show at, kept on a few textures.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;
    /// A glyph may start at this many places within a pixel.
    static constexpr int kPhases = 3;
    static constexpr float kMaxPixelSize = 255;

    struct Entry {
        /// None for a glyph without ink.
        const Texture* page = nullptr;
        /// In pixels, from the pen to the upper left corner, y down.
        Vec2 offset{0};
        Vec2 size{0};
        Vec2 uvMin{0}, uvMax{0};
    };

    const Entry& Glyph(const Font& font, uint32_t glyph, float pixelSize, int phase, float outline);
    /// A point of full coverage, so that lines are drawn in one batch with their text.
    const Entry& Solid();

    /// Starts afresh when too many pages have filled up. Call it between frames.
    void Trim();
    /// Entries hold while this stays the same.
    uint32_t Generation() const { return _generation; }

private:
    Entry Place(const GlyphBitmap& bitmap);

    std::vector<TexturePtr> _pages;
    std::unordered_map<uint64_t, Entry> _entries;
    Entry _solid;
    glm::ivec2 _pen{0};
    int _shelfBottom = 0;
    uint32_t _generation = 1;
};

}  // namespace vosk
