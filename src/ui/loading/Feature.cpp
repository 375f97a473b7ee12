#include "engine/scene/Registry.h"
#include "ui/loading/LoadingUI.h"

namespace vosk {

VOSK_FEATURE(ui_loading) { registry.Add<LoadingUI>(); }

}  // namespace vosk
