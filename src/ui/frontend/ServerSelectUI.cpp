#include "ui/frontend/ServerSelectUI.h"

namespace vosk {

void ServerSelectUI::Declare(ClassInfo&) {}

const LoginServerInfo* ServerSelectUI::GetConnectServerInfo() const {
    VOSK_UNBUILT();
    return nullptr;
}

}  // namespace vosk
