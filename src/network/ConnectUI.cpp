#include "network/ConnectUI.h"

#include "ui/frontend/CharacterSelectUI.h"
#include "ui/notices/WaitUI.h"

namespace vosk {

void ConnectUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_spinner);
    VOSK_METHODS(Show, Hide);
}

void ConnectUI::OnCreate() {
    Object().KeepAcrossScenes();
    Hide();
}

void ConnectUI::Show() {
    SetActive(true);
    ShowSpinner();
}

// Server selection covers its connecting with the busy overlay as well, and character selection with its entry
// banner: a second spinner would turn out of step with the first, or over the hero.
void ConnectUI::ShowSpinner() {
    const bool isBusy = WaitUI::Instance && WaitUI::Instance->IsActive();
    _spinner->SetActive(!isBusy && !CharacterSelectUI::IsEntering());
}

}  // namespace vosk
