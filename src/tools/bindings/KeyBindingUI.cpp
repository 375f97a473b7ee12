/*
 * Remap marks the button as waiting and starts the rebind; each late update then shows the prompt,
 * until the manager clears beingBound and the binding's name returns.
 */
#include "tools/bindings/KeyBindingUI.h"

#include "tools/bindings/KeyBindingManager.h"
#include "widgets/Label.h"

namespace vosk {

void KeyBindingUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(displayText, keyName, useSecondary);
    VOSK_METHODS(Remap);
}

void KeyBindingUI::Remap() {
    beingBound = true;
    KeyBindings::StartRebind(keyName, useSecondary, this);
}

void KeyBindingUI::OnLateUpdate() {
    if (!displayText) return;
    displayText->SetText(beingBound ? "PRESS A KEY" : KeyBindings::GetKeyName(keyName, useSecondary));
}

}  // namespace vosk
