#include "network/ConnectUI.h"

namespace vosk {

void ConnectUI::Declare(ClassInfo& type) { VOSK_METHODS(Show, Hide); }

void ConnectUI::OnCreate() {
    Object().KeepAcrossScenes();
    Hide();
}

}  // namespace vosk
