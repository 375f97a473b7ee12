#include "engine/scene/Registry.h"
#include "ui/shared/CostView.h"

namespace vosk {

VOSK_FEATURE(ui_shared) { registry.Add<CostView>(); }

}  // namespace vosk
