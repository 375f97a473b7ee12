#include "ui/frontend/LoginMainUI.h"

namespace vosk {

void LoginMainUI::Declare(ClassInfo&) {}

void LoginMainUI::Send_UnregistCancel() { VOSK_UNBUILT(); }

}  // namespace vosk
