#include "network/ConnectUI.h"

#include "network/ConnectionReport.h"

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
    const auto& isCovered = TheConnectionShell().isSpinnerCovered;
    _spinner->SetActive(!isCovered || !isCovered());
}

}  // namespace vosk
