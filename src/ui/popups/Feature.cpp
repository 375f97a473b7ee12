#include "engine/scene/Registry.h"
#include "ui/popups/PopupMessageLarge.h"

namespace vosk {

VOSK_FEATURE(ui_popups) { registry.Add<PopupMessageLarge>(); }

}  // namespace vosk
