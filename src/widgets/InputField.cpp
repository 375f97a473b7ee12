/*
 * Edits one line or several of UTF-8 text through the keyboard and the input method. The caret is
 * a byte offset into the value and must rest on the start of a character or at the end. Text still
 * being composed is kept apart, shown at the caret but not yet part of the value. Each frame the
 * focused field handles the keystrokes, and edits go through Insert and Erase; Refresh then
 * rebuilds the label and places the caret.
 */
#include "widgets/InputField.h"

#include "engine/text/Utf.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "widgets/Canvas.h"
#include "widgets/HitBox.h"
#include "widgets/Label.h"

namespace vosk {
namespace {

constexpr size_t kLongestText = 2000;
constexpr std::string_view kMask = "•";
constexpr double kBlinkSeconds = 1;

// Shared by all fields, so at most one has the focus.
Ref<InputField> focused;

// True for the second and later bytes of a UTF-8 character: "é" is C3 A9, and A9 matches.
bool Continues(char byte) { return (byte & 0xC0) == 0x80; }

/// Valid UTF-8 without control characters.
std::string Printable(std::string_view text, bool keepsLineFeeds) {
    std::u32string characters = ToUtf32(text);
    // In a single line "a\r\nb" becomes "a b": the line feed turns into a space and the carriage
    // return is dropped below.
    if (!keepsLineFeeds) std::replace(characters.begin(), characters.end(), U'\n', U' ');
    std::erase_if(characters,
                  [](char32_t character) { return (character < 32 && character != '\n') || character == 127; });
    return ToUtf8(characters);
}

}  // namespace

void InputField::Declare(ClassInfo& type) {
    type.Requires<HitBox>();
    VOSK_FIELDS(_inputText, _placeholder, _caret);
    VOSK_OPTIONAL_FIELDS(_focusFrame);
    type.Field("value", &InputField::_value);
    type.Field("limit", &InputField::_limit);
    type.Field("masked", &InputField::_isMasked);
    type.Field("multiline", &InputField::_isMultiline);
    type.Field("submit", &InputField::onSubmit);
    type.Field("change", &InputField::onChange);
}

InputField* InputField::Focused() { return focused; }

void InputField::BlurUnless(const SceneObject* object) {
    if (focused && &focused->Object() != object) focused->Blur();
}

void InputField::SetText(std::string_view text) {
    // The argument may be a view of the value itself, as in SetLimit, and clearing would destroy
    // it before it is inserted.
    const std::string copy(text);
    _value.clear();
    _composition.clear();
    _position = 0;
    Insert(copy);
    Refresh();
}

void InputField::SetPlaceholder(std::string_view text) { _placeholder->SetText(text); }

void InputField::SetLimit(int limit) {
    _limit = limit;
    SetText(_value);
}

void InputField::SetMasked(bool masked) {
    _isMasked = masked;
    Refresh();
}

void InputField::Focus() {
    if (!IsRunning() || focused == this) return;
    // The old field must blur before the focus moves: Blur does nothing for a field without focus,
    // and it turns text input off, which Refresh then turns on again for this one.
    BlurUnless(&Object());
    focused = this;
    _position = _value.size();
    Refresh();
}

void InputField::Blur() {
    if (focused != this) return;
    focused = nullptr;
    Screen::SetTextInput(false);
    // A syllable that is still being composed counts as typed.
    const bool wasComposing = !_composition.empty();
    Insert(std::exchange(_composition, {}));
    Refresh();
    if (wasComposing) onChange.Invoke(*this);
}

// Passes a value set beforehand through the filter and the limit.
void InputField::OnCreate() { SetText(_value); }

void InputField::OnClick(const PointerEvent& event) {
    // The first click only focuses, with the caret at the end; later ones place it.
    if (focused != this) return Focus();
    const size_t shown = _inputText->ByteAt(_inputText->ToCanvas().Inverse().Apply(event.position));
    _position = 0;
    // Walks value and label together, as a masked character takes the mask's 3 bytes whatever its
    // own length. In a masked "héllo", label byte 6 is reached after two characters, which is byte
    // 3 of the value.
    for (size_t at = 0; _position < _value.size() && at < shown;) {
        const size_t next = After(_position);
        at += _isMasked ? kMask.size() : next - _position;
        _position = next;
    }
    Refresh();
}

void InputField::OnUpdate() {
    if (focused != this) return;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Checked for each stroke, since Return or a change handler may take the focus away
        // midway.
        if (focused == this) Handle(stroke);
    }
    if (focused != this) return;
    if (_composition != Input::Composition()) {
        _composition = Input::Composition();
        Refresh();
    }
    // Visible for the first half of each period, counted from the last Refresh, so the caret stays
    // solid during typing.
    _caret->SetFade(std::fmod(Time::RealNow() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::Handle(const Keystroke& stroke) {
    const bool isReturn = stroke.key == KeyCode::Return || stroke.key == KeyCode::KeypadEnter;
    // Keys belong to the input method while it composes.
    if (stroke.text.empty() && !_composition.empty() && !Input::Composition().empty()) return;
    // Dropped before the stroke's text goes in, or Blur would insert the composed text as well.
    _composition.clear();
    if (isReturn && !(_isMultiline && stroke.shift)) {
        // Blurs first, so that a submit handler may focus a field again without losing it here.
        Blur();
        return onSubmit.Invoke(*this);
    }
    // Compared at the end, so a stroke reports at most one change, and moving the caret reports
    // none.
    const std::string before = _value;
    Insert(isReturn ? "\n" : stroke.text);
    if (stroke.key == KeyCode::V && stroke.control) Insert(Application::GetClipboard());
    // With control held, everything before the caret goes.
    if (stroke.key == KeyCode::Backspace) Erase(stroke.control ? 0 : Before(_position), _position);
    if (stroke.key == KeyCode::Delete) Erase(_position, After(_position));
    if (stroke.key == KeyCode::LeftArrow) _position = Before(_position);
    if (stroke.key == KeyCode::RightArrow) _position = After(_position);
    if (stroke.key == KeyCode::Home) _position = 0;
    if (stroke.key == KeyCode::End) _position = _value.size();
    Refresh();
    if (_value != before) onChange.Invoke(*this);
}

void InputField::Insert(std::string_view text) {
    const size_t limit = _limit > 0 ? _limit : kLongestText;
    // The limit counts UTF-16 units. With a limit of 10 and 8 used, "abc" is cut to "ab"; the
    // inner min keeps the unsigned subtraction from wrapping when the value is already too long.
    const std::string fitting =
        TruncateUtf16(Printable(text, _isMultiline), limit - std::min(limit, Utf16Length(_value)));
    _value.insert(_position, fitting);
    _position += fitting.size();
}

void InputField::Erase(size_t from, size_t to) {
    _value.erase(from, to - from);
    _position = from;
}

size_t InputField::Before(size_t byte) const {
    // From the end of "aé", byte 3, it steps over the continuation byte at 2 and stops at 1. At 0
    // it stays.
    while (byte > 0 && Continues(_value[--byte])) {
    }
    return byte;
}

size_t InputField::After(size_t byte) const {
    if (byte < _value.size()) NextCodePoint(_value, byte);
    return byte;
}

std::string InputField::Shown(std::string_view text) const {
    if (!_isMasked) return std::string(text);
    std::string mask;
    // One mark for each character, not each byte.
    for (const char byte : text) mask += Continues(byte) ? "" : kMask;
    return mask;
}

void InputField::Refresh() {
    // Until its parts are bound the field only keeps its value.
    if (!_inputText || !_placeholder || !_caret) return;
    const bool hasFocus = focused == this;
    _inputText->SetText(Shown(_value.substr(0, _position) + _composition + _value.substr(_position)));
    _placeholder->SetActive(_inputText->Text().empty());
    _caret->SetActive(hasFocus);
    if (_focusFrame) _focusFrame->SetActive(hasFocus);
    _blinkStart = Time::RealNow();
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Vec2 scroll(0);
    if (focused == this) {
        // Measured on the label's text, composition included, since masking changes the byte
        // count.
        const Box caret = _inputText->CaretAt(Shown(_value.substr(0, _position) + _composition).size());
        _caret->SetHeight(caret.Size().y);
        _caret->Object().SetLocalPosition({caret.Center() + Vec2(1, 0), 0});
        // The text slides just enough to keep the caret in view.
        const Box view = _inputText->ParentWidget()->LocalBox().Grown({-2, 0});
        const Vec2 origin(_inputText->Object().LocalPosition());
        // The first term is positive when the caret lies before the view, the second negative when
        // it lies beyond. A caret ending at 110 in a view ending at 98, with the text at 0, gives
        // -12.
        const Vec2 move =
            glm::max(view.min - origin - caret.min, Vec2(0)) + glm::min(view.max - origin - caret.max, Vec2(0));
        // Clamped so that the text never slides past its resting place: a single line only moves
        // left, several lines only up.
        scroll =
            _isMultiline ? Vec2(0, std::max(0.0f, _scroll.y + move.y)) : Vec2(std::min(0.0f, _scroll.x + move.x), 0);
        Screen::SetTextInput(true, Canvas::ToScreen(_inputText->ToCanvas().Apply(caret.min)));
    }
    SceneObject& text = _inputText->Object();
    // Moves by the difference from the last scroll, which keeps the label's own position; without
    // focus the scroll is 0 and the text returns to it.
    text.SetLocalPosition(text.LocalPosition() + Vec3(scroll - std::exchange(_scroll, scroll), 0));
}

}  // namespace vosk
