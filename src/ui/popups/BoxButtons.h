#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Button;

/// A message box's button: it calls a declared method of `target`, if it names one. An empty text gets the default.
struct BoxChoice {
    Ref<Component> target;
    std::string method;
    std::string text;

    void Call() const;
};

/// The OK and cancel buttons of a message box. They report to the box, which decides when to run the choice.
class BoxButtons : public Component {
    VOSK_COMPONENT(BoxButtons, Component)

public:
    /// Without a cancel choice, OK stands alone.
    void Set(BoxChoice ok, std::optional<BoxChoice> cancel);
    const BoxChoice& Chosen(bool isOk) const { return isOk ? _okButtonMessage : _cancelButtonMessage; }

private:
    Ref<Button> _okButton, _cancelButton;
    BoxChoice _okButtonMessage, _cancelButtonMessage;
};

/// A box that is not on the window stack and closes before its choice runs, so that the choice may show it again.
class ChoiceBox : public Component {
    VOSK_COMPONENT(ChoiceBox, Component)

public:
    void OnCreate() override { Hide(); }
    void Hide() { SetActive(false); }
    void OnCloseButtonClick() { Hide(); }

protected:
    void Open(BoxChoice ok, std::optional<BoxChoice> cancel);

private:
    void OnClick_Choice(bool isOk);

    Ref<BoxButtons> _buttons;
};

}  // namespace vosk
