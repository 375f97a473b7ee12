/*
 * Breaks shaped glyphs into lines, shrinks or cuts them to a box, and maps between points, bytes
 * and links. The constructor does all the layout: it breaks lines at the current font size,
 * repeats that at smaller sizes while the text does not fit, then cuts and lastly aligns. Each
 * step reads the `_lines` and `_fontSize` left by the one before, so their order matters. The
 * const queries afterwards rely on `_lines` holding at least one line, with origins that grow
 * downwards.
 */
#include "engine/text/TextLayout.h"

namespace vosk {
namespace {

/// A box made from a measured size must hold its text despite rounding.
constexpr float kSlack = 0.05f;
constexpr float kMaxFontSize = 400;

// NaN fails the comparison and so becomes `low`, as does anything too small.
float Sensible(float value, float low, float high) { return value >= low ? std::min(value, high) : low; }

}  // namespace

TextLayout::TextLayout(std::shared_ptr<const ShapedText> text, const TextBox& box)
    : _text(std::move(text)), _box(box), _fontSize(Sensible(box.fontSize, 1, kMaxFontSize)) {
    for (int axis : {0, 1}) _box.size[axis] = Sensible(box.size[axis], 0, TextBox::kUnbounded);
    // Keeps the line pitch above zero even after shrinking to half size: at size 20 the spacing is
    // at least -10, and at size 10 the pitch is still 13 - 10 = 3.
    _box.lineSpacing = std::isfinite(box.lineSpacing) ? std::max(box.lineSpacing, -_fontSize / 2) : 0;

    const float smallest = std::max(1.0f, _fontSize * Sensible(box.minScale, 0.5f, 1));
    BreakLines();
    while ((!Fits() || _splitsWord) && _fontSize > smallest) {
        // Steps by a sixteenth, rounded down, but at least 1: 40, 38, 36. Advances scale with the
        // size, so each step needs new line breaks.
        _fontSize = std::max(smallest, _fontSize - std::max(1.0f, std::floor(_fontSize / 16)));
        BreakLines();
    }
    if (!Fits()) Cut();
    Align();
}

void TextLayout::BreakLines() {
    const auto& glyphs = _text->glyphs;
    const float limit = _box.wrap ? _box.size.x + kSlack : TextBox::kUnbounded;
    _lines.clear();
    _splitsWord = false;
    for (size_t begin = 0;;) {
        const Line& line = _lines.emplace_back(BreakLine(begin, limit));
        if (line.end == glyphs.size()) return;
        const ShapedGlyph& next = glyphs[line.end];
        _splitsWord |= !next.IsLineFeed() && !next.mayBreakBefore;
        // A line feed is skipped, while a wrapped line resumes at the very glyph that did not fit.
        // A line feed at the end of the text therefore yields a last, empty line.
        begin = line.end + next.IsLineFeed();
    }
}

TextLayout::Line TextLayout::BreakLine(size_t begin, float limit) const {
    const auto& glyphs = _text->glyphs;
    size_t end = begin, lastBreak = begin, lastCluster = begin;
    float width = 0;
    for (; end < glyphs.size() && !glyphs[end].IsLineFeed(); ++end) {
        const ShapedGlyph& glyph = glyphs[end];
        if (glyph.mayBreakBefore) lastBreak = end;
        if (glyph.startsCluster) lastCluster = end;
        width += glyph.advance * _fontSize;
        // Spaces may hang over the limit. A line keeps at least one cluster, however wide, or
        // `BreakLines` would never advance.
        if (width > limit && !glyph.isSpace && lastCluster > begin) {
            // Prefers a permitted break and splits a word between clusters otherwise. With
            // advances of 5 and a limit of 22, "ab cdef" overflows at "d" and goes back to "c";
            // the width is 10, without the space.
            end = lastBreak > begin ? lastBreak : lastCluster;
            size_t inked = end;
            while (inked > begin && glyphs[inked - 1].isSpace) --inked;
            return {.begin = begin, .end = end, .width = WidthOf(begin, inked)};
        }
    }
    // Closing spaces count as long as there is room: a caret or a neighbour may follow them.
    const bool endsInSpace = end > begin && glyphs[end - 1].isSpace;
    return {.begin = begin, .end = end, .width = endsInSpace ? std::min(width, limit) : width};
}

size_t TextLayout::LinesAllowed() const {
    // The outer lines may lend the blank part of their height.
    const float room = _box.size.y + _box.lineSpacing + (kLineHeight - 1) * _fontSize;
    // With size 10, height 37 and no spacing, (37 + 3) / 13 allows 3 lines, not 2. An unbounded
    // height makes the quotient infinite, hence the saturating cast.
    const int lines = std::max(1, SaturatingCast(room / (kLineHeight * _fontSize + _box.lineSpacing)));
    return static_cast<size_t>(_box.maxLines > 0 ? std::min(lines, _box.maxLines) : lines);
}

bool TextLayout::Fits() const {
    return _lines.size() <= LinesAllowed() && std::all_of(_lines.begin(), _lines.end(), [&](const Line& line) {
               return line.width <= _box.size.x + kSlack;
           });
}

void TextLayout::Cut() {
    const auto& glyphs = _text->glyphs;
    if (_lines.size() > LinesAllowed()) {
        const auto isBlank = [](const Line& line) { return line.begin == line.end; };
        // Dropping nothing but blank lines leaves no ellipsis and does not count as a cut.
        const bool losesText = !std::all_of(_lines.begin() + LinesAllowed(), _lines.end(), isBlank);
        _lines.resize(LinesAllowed());
        if (losesText) {
            // Breaks the last line again without a limit, so that it fills up to the ellipsis
            // instead of ending at its old word break.
            _lines.back() = BreakLine(_lines.back().begin, TextBox::kUnbounded);
            _lines.back().endsInEllipsis = true;
        }
    }
    for (Line& line : _lines) {
        if (!line.endsInEllipsis && line.width <= _box.size.x + kSlack) continue;
        _isCut = line.endsInEllipsis = true;
        line.width = WidthOf(line.begin, line.end) + EllipsisOf(line).advance * _fontSize;
        // Drops glyphs until the ellipsis fits, follows no space and splits no cluster. The
        // ellipsis itself stays even when nothing else does.
        while (line.end > line.begin && (line.width > _box.size.x || glyphs[line.end - 1].isSpace ||
                                         (line.end < glyphs.size() && !glyphs[line.end].startsCluster))) {
            line.width -= glyphs[--line.end].advance * _fontSize;
        }
    }
}

void TextLayout::Align() {
    const float pitch = kLineHeight * _fontSize + _box.lineSpacing;
    _size.y = pitch * static_cast<float>(_lines.size()) - _box.lineSpacing;
    for (const Line& line : _lines) _size.x = std::max(_size.x, line.width);

    // An unbounded axis takes the text's own size; infinity would give infinite or undefined
    // origins.
    const Vec2 room(std::isinf(_box.size.x) ? _size.x : _box.size.x, std::isinf(_box.size.y) ? _size.y : _box.size.y);
    float y = (room.y - _size.y) * _box.alignment.y;
    for (Line& line : _lines) {
        line.origin = {(room.x - line.width) * _box.alignment.x, y};
        y += pitch;
    }
}

float TextLayout::WidthOf(size_t begin, size_t end) const {
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += _text->glyphs[i].advance * _fontSize;
    return width;
}

ShapedGlyph TextLayout::EllipsisOf(const Line& line) const {
    ShapedGlyph ellipsis = ShapedText::Of("…", _text->typeface, false)->glyphs.front();
    // Takes the span of the last glyph kept, so the ellipsis shares its style and link.
    if (line.end > line.begin) ellipsis.span = _text->glyphs[line.end - 1].span;
    ellipsis.startsCluster = false;
    return ellipsis;
}

const TextLayout::Line& TextLayout::LineAt(float y) const {
    const auto below =
        std::find_if(_lines.begin() + 1, _lines.end(), [&](const Line& line) { return line.origin.y > y; });
    // The search starts at the second line, so a point above the text gets the first line and one
    // below gets the last. `LinkAt` has to check the height itself for that reason.
    return *std::prev(below);
}

std::string TextLayout::LinkAt(Vec2 point) const {
    const Line& line = LineAt(point.y);
    if (point.y < line.origin.y || point.y > line.origin.y + kLineHeight * _fontSize + _box.lineSpacing) return {};
    int link = -1;
    ForEachGlyph(line, [&](const ShapedGlyph& glyph, Vec2 pen) {
        if (point.x >= pen.x && point.x < pen.x + glyph.advance * _fontSize) {
            link = _text->styled.spans[glyph.span].style.link;
        }
    });
    return link < 0 ? std::string() : _text->styled.links[link];
}

Vec2 TextLayout::CaretAt(size_t byte) const {
    const auto& glyphs = _text->glyphs;
    const auto after =
        std::find_if(glyphs.begin(), glyphs.end(), [&](const auto& glyph) { return glyph.byte >= byte; });
    const auto index = static_cast<size_t>(after - glyphs.begin());
    // Searching backwards puts a caret at a wrap on the start of the later line. A byte that was
    // cut away lands at the end of its line.
    const auto line = std::find_if(_lines.rbegin(), _lines.rend(), [&](const Line& it) { return it.begin <= index; });
    return line->origin + Vec2(WidthOf(line->begin, std::min(index, line->end)), 0);
}

size_t TextLayout::ByteAt(Vec2 point) const {
    const Line& line = LineAt(point.y);
    std::optional<size_t> byte;
    ForEachGlyph(line, [&](const ShapedGlyph& glyph, Vec2 pen) {
        // The middle of a glyph decides: with the pen at 20 and an advance of 10, x = 24 gives
        // this glyph's byte and x = 25 goes on to the next cluster.
        if (!byte && glyph.startsCluster && point.x < pen.x + glyph.advance * _fontSize / 2) byte = glyph.byte;
    });
    return byte.value_or(line.end < _text->glyphs.size() ? _text->glyphs[line.end].byte : _text->styled.text.size());
}

}  // namespace vosk
