#include "ui/notices/WaitUI.h"

#include "widgets/Tween.h"

namespace vosk {

void WaitUI::Declare(ClassInfo& type) { VOSK_FIELDS(_spinner); }

void WaitUI::Show() {
    if (!Instance || Instance->IsActive()) return;
    Instance->SetActive(true);
    Instance->_spinner->Play();
}

void WaitUI::Hide() {
    if (Instance) Instance->SetActive(false);
}

}  // namespace vosk
