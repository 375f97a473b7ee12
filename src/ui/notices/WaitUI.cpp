#include "ui/notices/WaitUI.h"

namespace vosk {

void WaitUI::Declare(ClassInfo&) {}

void WaitUI::Show() {
    if (Instance) Instance->SetActive(true);
}

void WaitUI::Hide() {
    if (Instance) Instance->SetActive(false);
}

}  // namespace vosk
