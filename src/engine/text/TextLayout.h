#pragma once

#include "engine/text/ShapedText.h"

namespace vosk {

struct TextBox {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    float fontSize = 18;
    Vec2 size{kUnbounded};
    /// Added between lines.
    float lineSpacing = 0;
    /// 0 allows any number.
    int maxLines = 0;
    /// Without it, only line feeds start a line.
    bool wrap = true;
    /// A text that does not fit may become this much smaller before it is cut.
    float minScale = 1;
    /// Where the text sits in the box: 0 is left or top, 1 right or bottom.
    Vec2 alignment{0};

    bool operator==(const TextBox&) const = default;
};

/// A shaped text broken into lines and placed in a box. Positions start at the box's upper left corner, y down.
class TextLayout {
public:
    /// In ems.
    static constexpr float kLineHeight = 1.3f;
    static constexpr float kBaseline = 1.0f;

    struct Line {
        /// Range of `ShapedText::glyphs`, without the line feed.
        size_t begin = 0, end = 0;
        /// Upper left corner.
        Vec2 origin{};
        float width = 0;
        bool endsInEllipsis = false;
    };

    TextLayout(std::shared_ptr<const ShapedText> text, const TextBox& box);

    const ShapedText& Text() const { return *_text; }
    const TextBox& Box() const { return _box; }
    /// At least one, even for an empty text.
    const std::vector<Line>& Lines() const { return _lines; }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    Vec2 Size() const { return _size; }
    /// Some of the text was left out.
    bool IsCut() const { return _isCut; }

    /// Calls `visit(glyph, pen)` for each glyph of a line, its ellipsis included; the pen is on the baseline.
    template <class Visit>
    void ForEachGlyph(const Line& line, Visit visit) const {
        Vec2 pen = line.origin + Vec2(0, kBaseline * _fontSize);
        for (size_t i = line.begin; i < line.end; ++i) {
            visit(_text->glyphs[i], pen);
            pen.x += _text->glyphs[i].advance * _fontSize;
        }
        if (line.endsInEllipsis) visit(EllipsisOf(line), pen);
    }

    /// The target of the link at a point; empty when there is none.
    std::string LinkAt(Vec2 point) const;
    /// The top of a caret that stands before the given byte of the plain text.
    Vec2 CaretAt(size_t byte) const;
    /// The byte of the plain text before which a caret is nearest to the point.
    size_t ByteAt(Vec2 point) const;

private:
    void BreakLines();
    Line BreakLine(size_t begin, float limit) const;
    size_t LinesAllowed() const;
    bool Fits() const;
    void Cut();
    void Align();
    float WidthOf(size_t begin, size_t end) const;
    ShapedGlyph EllipsisOf(const Line& line) const;
    const Line& LineAt(float y) const;

    std::shared_ptr<const ShapedText> _text;
    TextBox _box;
    std::vector<Line> _lines;
    float _fontSize;
    Vec2 _size{};
    bool _isCut = false;
    bool _splitsWord = false;
};

}  // namespace vosk
