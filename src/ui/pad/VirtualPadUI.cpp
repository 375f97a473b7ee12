#include "ui/pad/VirtualPadUI.h"

namespace vosk {

void VirtualPadUI::Declare(ClassInfo&) {}

void VirtualPadUI::SetAutoToggle(bool) { VOSK_UNBUILT(); }

}  // namespace vosk
