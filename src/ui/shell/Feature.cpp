#include "engine/scene/Registry.h"
#include "ui/shell/TopInfoUI.h"
#include "ui/shell/WaitUI.h"

namespace vosk {

VOSK_FEATURE(ui_shell) { registry.Add<WaitUI, TopInfoUI>(); }

}  // namespace vosk
