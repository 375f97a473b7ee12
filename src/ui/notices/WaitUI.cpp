#include "ui/notices/WaitUI.h"

#include "widgets/Tween.h"

namespace vosk {

void WaitUI::Declare(ClassInfo& type) { VOSK_FIELDS(_spinner); }

void WaitUI::Show() {
    if (!Instance || Instance->IsActive()) return;
    Instance->SetActive(true);
    Instance->ShowSpinner();
    Instance->_spinner->Play();
}

// The entry into the game shows its progress in its banner, away from the hero.
void WaitUI::ShowSpinner() { _spinner->SetActive(!HidesSpinner()); }

void WaitUI::Hide() {
    if (Instance) Instance->SetActive(false);
}

}  // namespace vosk
