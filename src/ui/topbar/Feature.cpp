/*
 * Registers TopBarUI as a component in the feature's set-up.
 */
#include "engine/scene/Registry.h"
#include "ui/topbar/TopBarUI.h"

namespace vosk {

VOSK_FEATURE(ui_topbar) { registry.Add<TopBarUI>(); }

}  // namespace vosk
