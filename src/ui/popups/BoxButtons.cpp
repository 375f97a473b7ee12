/*
 * Runs the choices of message boxes: `Set` stores what each button calls and how it reads, and a
 * click looks the choice up and calls its method by name.
 */
#include "ui/popups/BoxButtons.h"

#include "ui/popups/ModalPopup.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace vosk {

void BoxChoice::Call() const {
    if (!target || method.empty()) return;
    const std::vector<Component*> candidates = target->Object().Components();
    // The first component on the target's object that accepts the method ends the search, so the
    // method may belong to a neighbour of `target`.
    for (Component* candidate : candidates) {
        if (candidate->CallByName(method)) return;
    }
    Debug::LogError("{} declares no method {}", target->ClassName(), method);
}

void BoxButtons::Declare(ClassInfo& type) { VOSK_FIELDS(_okButton, _cancelButton); }

void BoxButtons::Set(BoxChoice ok, std::optional<BoxChoice> cancel) {
    _okButtonMessage = std::move(ok);
    _cancelButtonMessage = cancel.value_or(BoxChoice());
    _okButton->Caption()->SetText(ConfirmCaption(_okButtonMessage.text));
    _cancelButton->Caption()->SetText(CancelCaption(_cancelButtonMessage.text));
    _cancelButton->SetActive(cancel.has_value());
}

void ChoiceBox::Declare(ClassInfo& type) {
    VOSK_FIELDS(_buttons);
    VOSK_METHODS(OnClick_Choice, OnCloseButtonClick);
}

void ChoiceBox::Open(BoxChoice ok, std::optional<BoxChoice> cancel) {
    _buttons->Set(std::move(ok), std::move(cancel));
    SetActive(true);
}

void ChoiceBox::OnClick_Choice(bool isOk) {
    // A copy, because the method may open the box again, and `Set` then overwrites the stored
    // choice.
    const BoxChoice choice = _buttons->Chosen(isOk);
    Hide();
    choice.Call();
}

}  // namespace vosk
