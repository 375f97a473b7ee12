#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace vosk {

/// Lengths are in ems, so one shaping serves every font size.
struct ShapedGlyph {
    /// None for a line feed.
    const Font* font = nullptr;
    uint32_t index = 0;
    float advance = 0;
    Vec2 offset{};
    /// Where its cluster starts in `StyledText::text`.
    uint32_t byte = 0;
    /// Index into `StyledText::spans`.
    uint32_t span = 0;
    bool startsCluster = true;
    bool mayBreakBefore = false;
    bool isSpace = false;

    bool IsLineFeed() const { return font == nullptr; }
};

/// A text turned into glyphs, left to right, with the places where a line may break.
struct ShapedText {
    /// Longer texts are cut here.
    static constexpr size_t kMaxBytes = 64 * 1024;

    StyledText styled;
    std::vector<ShapedGlyph> glyphs;
    Typeface typeface = Typeface::kSans;

    /// Invalid UTF-8 shows as replacement characters. Recent results are shared.
    static std::shared_ptr<const ShapedText> Of(std::string_view source, Typeface typeface, bool markup);

    /// How many texts this process has really shaped.
    static uint64_t ShapeCount();
    /// About what the shared results take; it stays within a bound however many texts pass through.
    static size_t CachedBytes();
};

}  // namespace vosk
