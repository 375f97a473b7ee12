#include "engine/scene/Registry.h"
#include "ui/shared/CostView.h"
#include "ui/shared/GuideButton.h"

namespace vosk {

VOSK_FEATURE(ui_shared) { registry.Add<CostView, GuideButton>(); }

}  // namespace vosk
