#include "network/ConnectUI.h"

namespace vosk {

void ConnectUI::Declare(ClassInfo& type) { VOSK_METHODS(Show, Hide); }

}  // namespace vosk
