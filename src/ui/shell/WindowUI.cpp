#include "ui/shell/WindowUI.h"

#include "ui/shell/TopInfoUI.h"

namespace vosk {

void WindowUI::Declare(ClassInfo& type) { VOSK_METHODS(Show, Hide); }

void WindowUI::Show() {
    SetActive(true);
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowWindow(*this);
}

void WindowUI::Hide() {
    SetActive(false);
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideWindow(*this);
}

}  // namespace vosk
