#include "ui/popups/PopupMessageNormal.h"

namespace vosk {

void PopupMessageNormal::Declare(ClassInfo&) {}

void PopupMessageNormal::ShowMessagePopup(std::string_view, std::string_view, std::function<void()>) { VOSK_UNBUILT(); }

}  // namespace vosk
