#include "foundation/config/LoadCDNConfigJSON.h"

namespace vosk {

void LoadCDNConfigJSON::Declare(ClassInfo&) {}

void LoadCDNConfigJSON::OnCreate() { Object().KeepAcrossScenes(); }

const CDNConfig* LoadCDNConfigJSON::GetData() const {
    VOSK_UNBUILT();
    return nullptr;
}

}  // namespace vosk
