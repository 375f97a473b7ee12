#include "ui/shell/TopInfoUI.h"

namespace vosk {

void TopInfoUI::Declare(ClassInfo&) {}

void TopInfoUI::ChangeState(State, bool) { VOSK_UNBUILT(); }

}  // namespace vosk
