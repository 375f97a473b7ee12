#include "engine/scene/Registry.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/VirtualPadUI.h"

namespace vosk {

VOSK_FEATURE(ui_hud) { registry.Add<MainUI, VirtualPadUI>(); }

}  // namespace vosk
