#pragma once

#include "widgets/Pointer.h"
#include "widgets/Widget.h"

namespace vosk {

class Label;
struct Keystroke;

/// A text that the player types, after tapping it. At most one field has the focus.
class InputField : public Component, public PointerListener {
    VOSK_COMPONENT(InputField, Component)

public:
    /// The return key, which also ends the typing. In a field of several lines, shift and return start a new line.
    Event onSubmit;
    /// The player has changed the text.
    Event onChange;

    /// Null while nothing is being typed.
    static InputField* Focused();
    /// Ends the typing, unless it is on this object.
    static void BlurUnless(const SceneObject* object);

    const std::string& Text() const { return _value; }
    /// Cut to the limit. It does not notify.
    void SetText(std::string_view text);
    /// Shown while the text is empty.
    void SetPlaceholder(std::string_view text);
    /// In UTF-16 units; 0 or less allows as much as is reasonable.
    void SetLimit(int limit);
    void SetMasked(bool masked);

    void Focus();
    void Blur();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { Blur(); }
    void OnClick(const PointerEvent& event) override;

private:
    void Handle(const Keystroke& stroke);
    /// Puts as much as fits at the caret.
    void Insert(std::string_view text);
    void Erase(size_t from, size_t to);
    size_t Before(size_t byte) const;
    size_t After(size_t byte) const;
    /// What the label shows for a part of the text.
    std::string Shown(std::string_view text) const;
    void Refresh();
    void PlaceCaret();

    Ref<Label> _inputText, _placeholder;
    Ref<Widget> _caret, _focusFrame;
    int _limit = 0;
    bool _isMasked = false, _isMultiline = false;

    std::string _value, _composition;
    /// A byte of the text.
    size_t _position = 0;
    double _blinkStart = 0;
    Vec2 _scroll{0};
};

}  // namespace vosk
