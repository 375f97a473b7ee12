#pragma once

#include <memory>
#include <string>

#include "widgets/LabelStyle.h"
#include "widgets/Widget.h"

namespace vosk {

class TextLayout;
class TextMesh;
struct TextBox;

/// What a label does with a text that is too wide for it.
enum class Overflow { kShrink, kWrap, kEllipsis };

/// Shows a text with markup. Nothing is shaped until the label is measured or drawn.
class Label : public Widget {
    VOSK_COMPONENT(Label, Widget)

public:
    Label();
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// Shows the message of that key, and follows the language until another text is set.
    void SetTextKey(std::string_view key);
    /// The text as it reads, without its markup.
    std::string PlainText() const;

    /// Takes the size, typeface, colour, effect and alignment of one of the theme's styles.
    void SetStyle(std::string_view name);
    /// The same, but what was set apart from the old style stays.
    void ReadStyle(std::string_view name);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetTypeface(Typeface typeface);
    void SetAlign(TextAlign align);
    void SetEffect(TextEffect effect) {
        _effect = effect;
        NoteDrawingChange(*this);
    }
    void SetEffectColor(Color color) {
        _effectColor = color;
        NoteDrawingChange(*this);
    }
    void SetOverflow(Overflow overflow);
    void SetMaxLines(int lines);
    void SetLineSpacing(float spacing);
    /// Without markup, brackets show as they are typed.
    void SetMarkup(bool markup);

    /// The size of the text itself, as it is broken into lines.
    Vec2 PrintedSize();
    int LineCount();
    /// Whether some of the text had to be left out.
    bool IsCut();

    /// The target of the `[url=..]` link at a point in canvas units; empty when there is none.
    std::string LinkAt(Vec2 canvasPoint);
    /// The line that a caret covers before a byte of the plain text, in the space of `LocalBox`.
    Box CaretAt(size_t byte);
    /// The byte of the plain text nearest to a point in the space of `LocalBox`.
    size_t ByteAt(Vec2 localPoint);

    void Draw(Painter& painter, const VisibleWidget& visible) override;
    void OnTextsChanged() override;
    /// The language may have changed since its template was built.
    void OnCreate() override { OnTextsChanged(); }
    std::string Fault() override;

protected:
    Vec2 ContentSize(float width) override;

private:
    enum class VerticalAlign { kTop, kCenter, kBottom };

    void Show(std::string_view text);
    template <class T>
    void Change(T& property, T value);
    TextBox BoxOf(Vec2 size) const;
    /// The text in the box that the label was last given.
    const TextLayout& Placed();
    const TextLayout& PlacedNow();
    Box TextArea() const;
    Vec2 UpperLeft() const;

    const LabelStyle* _style = nullptr;
    std::string _text, _key;
    float _fontSize = 0, _lineSpacing = 0;
    int _maxLines = 0;
    Typeface _typeface = Typeface::kSans;
    TextAlign _align = TextAlign::kLeft;
    VerticalAlign _verticalAlign = VerticalAlign::kCenter;
    TextEffect _effect = TextEffect::kNone;
    Color _effectColor{0.02f, 0.02f, 0.03f, 0.85f};
    Overflow _overflow = Overflow::kShrink;
    bool _markup = true;

    std::optional<Vec2> _naturalSize;
    std::unique_ptr<TextLayout> _placed;
    std::unique_ptr<TextMesh> _mesh;
};

}  // namespace vosk
