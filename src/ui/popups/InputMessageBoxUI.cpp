/*
 * Asks for a line of text and calls the method of the button that was clicked. The close button
 * hides the box without calling either.
 */
#include "ui/popups/InputMessageBoxUI.h"

#include "widgets/InputField.h"
#include "widgets/Label.h"

namespace vosk {

void InputMessageBoxUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Title, Input_Msg, _buttons);
    VOSK_METHODS(OnClick_Choice, OnCloseButtonClick);
}

void InputMessageBoxUI::Hide() {
    WindowUI::Hide();
    Input_Msg->SetText({});
}

void InputMessageBoxUI::PushMessageBox(Text title, Text placeholder, int64_t limit, Component* okTarget, Text okMethod,
                                       Text okText, Component* cancelTarget, Text cancelMethod, Text cancelText,
                                       bool isSecret) {
    ++_requestCount;
    Label_Title->SetText(title);
    Input_Msg->SetPlaceholder(placeholder);
    Input_Msg->SetLimit(SaturatingCast(limit));
    Input_Msg->SetMasked(isSecret);
    Input_Msg->SetText({});
    // A cancel choice is passed even when it has no target, so the button shows and then merely
    // closes the box.
    _buttons->Set({okTarget, okMethod, okText}, BoxChoice{cancelTarget, cancelMethod, cancelText});
    Show();
}

void InputMessageBoxUI::OnClick_Choice(bool isOk) {
    // The method reads the field, so the box closes after it, unless it has asked something new.
    const int request = _requestCount;
    // Called on a copy, since a new request made by the method overwrites the stored choice.
    BoxChoice(_buttons->Chosen(isOk)).Call();
    if (request == _requestCount) Hide();
}

}  // namespace vosk
