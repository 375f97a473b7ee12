#include "engine/scene/Registry.h"
#include "ui/loading/LoadingUI.h"
#include "ui/loading/LoginLoadingUI.h"

namespace vosk {

VOSK_FEATURE(ui_loading) { registry.Add<LoadingUI, LoginLoadingUI>(); }

}  // namespace vosk
