#include "engine/scene/Registry.h"
#include "ui/hud/MainUI.h"
#include "ui/pad/VignettingUI.h"
#include "ui/pad/VirtualPadUI.h"

namespace vosk {

VOSK_FEATURE(ui_hud) { registry.Add<MainUI, VirtualPadUI, VignettingUI>(); }

}  // namespace vosk
