/*
 * Rasterizes glyphs on first request and packs them into texture pages, from which they are drawn
 * by their uv rectangle. Glyph and Solid look for a kept entry and call Place when there is none.
 * Place fills the last page in rows, left to right, and opens another when the glyph doesn't fit.
 * Trim drops everything at once and raises the generation, which tells holders of entries to ask
 * again.
 */
#include "engine/text/GlyphAtlas.h"

namespace vosk {
namespace {

constexpr size_t kPagesKept = 6;
/// Blank pixels around each glyph, which keep its edges smooth when it is scaled or turned.
constexpr int kMargin = 1;

/// Light text on a dark ground looks thin when coverage is blended as it is.
const std::array<uint8_t, 256> kContrast = [] {
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = SaturatingCast<uint8_t>(std::pow(i / 255.0, 0.8) * 255 + 0.5);
    return table;
}();

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Glyph(const Font& font, uint32_t glyph, float pixelSize, int phase,
                                           float outline) {
    // Sizes snap to quarter pixels, and the snapped value is both key and raster size: 12.3
    // becomes 49, drawn at 12.25. The cap keeps it at 1020, within its 16 bits. `phase` fills the
    // lowest byte unmasked, so it must lie in 0 to kPhases - 1.
    const uint64_t size = SaturatingCast<uint16_t>(std::round(std::min(pixelSize, kMaxPixelSize) * 4));
    const uint64_t width = SaturatingCast<uint8_t>(std::round(outline * 4));
    const uint64_t key = uint64_t{font.Id()} << 48 | uint64_t{glyph & 0xffff} << 32 | size << 16 | width << 8 | phase;
    const auto [entry, isNew] = _entries.try_emplace(key);
    if (isNew)
        entry->second = Place(font.Rasterize(glyph, size / 4.0f, static_cast<float>(phase) / kPhases, width / 4.0f));
    return entry->second;
}

const GlyphAtlas::Entry& GlyphAtlas::Solid() {
    if (!_solid.page) {
        _solid = Place({.width = 3, .height = 3, .coverage = std::vector<uint8_t>(9, 255)});
        // Both corners meet in the middle of the 3 by 3 block, so filtering blends only fully
        // covered pixels.
        _solid.uvMin = _solid.uvMax = (_solid.uvMin + _solid.uvMax) / 2.0f;
    }
    return _solid;
}

void GlyphAtlas::Trim() {
    if (_pages.size() <= kPagesKept) return;
    // Entries point into the pages, so they must go together. Place resets the pen once it finds
    // no pages.
    _pages.clear();
    _entries.clear();
    _solid = {};
    ++_generation;
}

GlyphAtlas::Entry GlyphAtlas::Place(const GlyphBitmap& bitmap) {
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * kMargin;
    if (bitmap.coverage.empty() || size.x > kPageSide || size.y > kPageSide) return {};
    // Wrapping comes before the height check, because it moves the pen down to the next row.
    if (_pen.x + size.x > kPageSide) _pen = {0, _shelfBottom};
    if (_pages.empty() || _pen.y + size.y > kPageSide) {
        _pages.push_back(std::make_shared<Texture>(Image(kPageSide, kPageSide, 1)));
        _pen = {0, 0};
        _shelfBottom = 0;
    }

    Image& page = _pages.back()->Edit();
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = bitmap.coverage.begin() + y * bitmap.width;
        std::transform(row, row + bitmap.width, page.At(_pen.x + kMargin, _pen.y + kMargin + y),
                       [](uint8_t coverage) { return kContrast[coverage]; });
    }
    const Entry entry{_pages.back().get(), Vec2(bitmap.left - kMargin, -bitmap.top - kMargin), size,
                      Vec2(_pen) / Vec2(kPageSide), Vec2(_pen + size) / Vec2(kPageSide)};
    _pen.x += size.x;
    _shelfBottom = std::max(_shelfBottom, _pen.y + size.y);
    return entry;
}

}  // namespace vosk
