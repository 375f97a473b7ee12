#include "ui/loading/LoginLoadingUI.h"

#include "engine/scene/Scenes.h"
#include "network/Network.h"
#include "widgets/Slider.h"

namespace vosk {

void LoginLoadingUI::Declare(ClassInfo& type) { VOSK_FIELDS(_progressBar); }

void LoginLoadingUI::Show() {
    _progressBar->SetValue(0);
    SetActive(true);
}

// It stays until the scene replaces it, so that the download screen does not show through for a frame.
void LoginLoadingUI::OnUpdate() {
    if (const auto& load = Network::Instance->_asyncOperation) _progressBar->SetValue(load->progress);
}

}  // namespace vosk
