#include "ui/frontend/LoginWaitCountUI.h"

namespace vosk {

void LoginWaitCountUI::Declare(ClassInfo&) {}

void LoginWaitCountUI::Hide() { VOSK_UNBUILT(); }

}  // namespace vosk
