#include "engine/scene/Registry.h"
#include "ui/popups/PopupMessageNormal.h"

namespace vosk {

VOSK_FEATURE(ui_popups) { registry.Add<PopupMessageNormal>(); }

}  // namespace vosk
