/*
 * Lays out and draws a text only when something asks for its size, its lines or its picture. Most
 * setters go through `Change`, which drops the cached measurements and asks for a new layout.
 * `Placed` then rebuilds the text layout for the present box, and `Draw` rebuilds the mesh from
 * that. Queries from outside go through `PlacedNow`, which first brings the widget layout up to
 * date. A label holds either a literal text or a key, and only a key is resolved again when the
 * language changes.
 */
#include "widgets/Label.h"

#include "engine/text/TextLayout.h"
#include "widgets/Texts.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/drawing/TextMesh.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk {
namespace {

// With this bound a text of size 20 may be set as small as 12.
constexpr float kMinScale = 0.6f;

}  // namespace

// "text" takes a message key and "caption" a literal text. The names of an enum stand in the order
// of its enumerators.
void Label::Declare(ClassInfo& type) {
    type.Attribute("text", &Label::SetTextKey);
    type.Attribute("caption", &Label::SetText);
    type.Attribute("style", &Label::ReadStyle);
    type.Field("fontSize", &Label::_fontSize);
    type.Field("lineSpacing", &Label::_lineSpacing);
    type.Field("maxLines", &Label::_maxLines);
    type.Field("markup", &Label::_markup);
    type.Field("effectColor", &Label::_effectColor);
    type.Enum("font", &Label::_typeface, {"sans", "bold", "serif"});
    type.Enum("align", &Label::_align, {"left", "center", "right"});
    type.Enum("valign", &Label::_verticalAlign, {"top", "center", "bottom"});
    type.Enum("effect", &Label::_effect, {"none", "shadow", "outline"});
    type.Enum("overflow", &Label::_overflow, {"shrink", "wrap", "ellipsis"});
    type.State(&Label::_text);
    type.State(&Label::_key);
}

// Only size and colour are copied, since the other values of "body" equal the member defaults.
// `ReadStyle` relies on that match to tell what was set apart.
Label::Label() : _style(&LabelStyle::Named("body")), _fontSize(_style->fontSize) {
    SetDefaults(Stretch::kWidth);
    SetColor(_style->color);
}

// Defined here because the header only forward-declares the layout and mesh types that the unique
// pointers delete.
Label::~Label() = default;

// An equal value keeps the caches. The mesh is not dropped here: `Placed` does so when it builds
// the next layout.
template <class T>
void Label::Change(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    _naturalSize.reset();
    _placed.reset();
    InvalidateLayout();
}

void Label::SetText(std::string_view text) {
    Show(text);
    // Without a key, `OnTextsChanged` leaves the literal text alone.
    _key.clear();
}

void Label::SetTextKey(std::string_view key) {
    _key = key;
    Show(_key.empty() ? std::string() : Texts::Resolve(_key));
}

void Label::OnTextsChanged() {
    if (!_key.empty()) Show(Texts::Resolve(_key));
}

void Label::Show(std::string_view text) {
    if (text != _text) Change(_text, std::string(text));
}

std::string Label::PlainText() const { return _markup ? StripMarkup(_text) : _text; }

void Label::SetStyle(std::string_view name) {
    _style = &LabelStyle::Named(name);
    SetFontSize(_style->fontSize);
    SetTypeface(_style->typeface);
    SetAlign(_style->align);
    SetEffect(_style->effect);
    SetColor(_style->color);
}

// A value equal to the old style's counts as not set. Going from "body" to "title", a size of 18
// becomes 26, but a size of 22 stays.
void Label::ReadStyle(std::string_view name) {
    // Attributes written before the style hold over it, like those written after.
    const LabelStyle &old = *_style, &next = LabelStyle::Named(name);
    if (_fontSize == old.fontSize) SetFontSize(next.fontSize);
    if (_typeface == old.typeface) SetTypeface(next.typeface);
    if (_align == old.align) SetAlign(next.align);
    if (_effect == old.effect) SetEffect(next.effect);
    if (GetColor() == old.color) SetColor(next.color);
    _style = &next;
}

void Label::SetFontSize(float size) { Change(_fontSize, size); }
void Label::SetTypeface(Typeface typeface) { Change(_typeface, typeface); }
void Label::SetAlign(TextAlign align) { Change(_align, align); }
void Label::SetOverflow(Overflow overflow) { Change(_overflow, overflow); }
void Label::SetMaxLines(int lines) { Change(_maxLines, lines); }
void Label::SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }
void Label::SetMarkup(bool markup) { Change(_markup, markup); }

// Text that ends in an ellipsis, or has no limit in height, keeps its full size. The enumerators
// 0, 1 and 2 become 0, 0.5 and 1, so right and center give (1, 0.5).
TextBox Label::BoxOf(Vec2 size) const {
    return {.fontSize = _fontSize,
            .size = size,
            .lineSpacing = _lineSpacing,
            .maxLines = _maxLines,
            .wrap = _overflow != Overflow::kEllipsis,
            .minScale = _overflow == Overflow::kEllipsis || std::isinf(size.y) ? 1 : kMinScale,
            .alignment = Vec2(static_cast<int>(_align), static_cast<int>(_verticalAlign)) / 2.0f};
}

// The size without a limit is cached; the wrapped one is measured on each call. A text 300 wide in
// a room of 200 is measured again only if it wraps, otherwise 300 is reported.
Vec2 Label::ContentSize(float width) {
    const auto measure = [&](float room) {
        const TextLayout layout(ShapedText::Of(_text, _typeface, _markup), BoxOf({room, TextBox::kUnbounded}));
        return glm::ceil(layout.Size());
    };
    if (!_naturalSize) _naturalSize = measure(TextBox::kUnbounded);
    return _overflow == Overflow::kWrap && _naturalSize->x > width ? measure(width) : *_naturalSize;
}

const TextLayout& Label::Placed() {
    // Padding can exceed the box, so the size is kept from going negative.
    const Vec2 size = glm::max(TextArea().Size(), Vec2(0));
    if (!_placed || _placed->Box().size != size) {
        _placed = std::make_unique<TextLayout>(ShapedText::Of(_text, _typeface, _markup), BoxOf(size));
        // The mesh was built from the layout just replaced.
        _mesh.reset();
    }
    return *_placed;
}

const TextLayout& Label::PlacedNow() {
    UpdateLayout();
    return Placed();
}

Box Label::TextArea() const { return GetArrangement().padding.Shrink(LocalBox()); }

Vec2 Label::UpperLeft() const { return {TextArea().min.x, TextArea().max.y}; }

Vec2 Label::PrintedSize() { return PlacedNow().Size(); }

int Label::LineCount() { return static_cast<int>(PlacedNow().Lines().size()); }

bool Label::IsCut() { return PlacedNow().IsCut(); }

// The layout counts y downwards from the upper left corner, while the widget's y points up, hence
// the flip by (1, -1).
std::string Label::LinkAt(Vec2 canvasPoint) {
    const TextLayout& layout = PlacedNow();
    return layout.LinkAt((ToCanvas().Inverse().Apply(canvasPoint) - UpperLeft()) * Vec2(1, -1));
}

// With the corner at (-100, 20), a caret at (30, 24) in the layout has its top at (-70, -4). The
// height uses the layout's font size, which may have shrunk below `_fontSize`.
Box Label::CaretAt(size_t byte) {
    const TextLayout& layout = PlacedNow();
    const Vec2 top = UpperLeft() + layout.CaretAt(byte) * Vec2(1, -1);
    return {top - Vec2(0, layout.FontSize() * TextLayout::kLineHeight), top};
}

size_t Label::ByteAt(Vec2 localPoint) {
    const TextLayout& layout = PlacedNow();
    return layout.ByteAt((localPoint - UpperLeft()) * Vec2(1, -1));
}

void Label::Draw(Painter& painter, const VisibleWidget& visible) {
    if (_text.empty()) return;
    // This comes before the test of the mesh, because a new layout drops the old mesh.
    const TextLayout& layout = Placed();
    const Affine canvasToPixels = CanvasToPixels(painter);
    const Color& color = GetColor();
    // Alpha is 1 here and `visible.alpha` is applied when drawing, so a fade keeps the mesh. A
    // changed colour, effect or pixel scale makes a new one.
    const TextMesh::Look look{{color.r, color.g, color.b, 1}, _effect, _effectColor, canvasToPixels.yAxis.y};
    if (!_mesh || !_mesh->Shows(look)) _mesh = std::make_unique<TextMesh>(layout, look);
    _mesh->Draw(painter, canvasToPixels * visible.toCanvas * Affine{.origin = UpperLeft()}, visible.alpha);
}

std::string Label::Fault() {
    // An ellipsis or a line limit is a choice to cut, so only other texts are reported.
    const bool cutsOnPurpose = _overflow == Overflow::kEllipsis || _maxLines > 0;
    if (_text.empty() || cutsOnPurpose || !Placed().IsCut()) return {};
    return fmt::format("the text \"{}\" overflows its box", PlainText());
}

}  // namespace vosk
