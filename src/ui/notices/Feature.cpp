#include "engine/scene/Registry.h"
#include "ui/notices/BattleUI.h"
#include "ui/notices/GlobalToastMessageUI.h"
#include "ui/notices/ToastMessageUI.h"
#include "ui/notices/WaitUI.h"

namespace vosk {

VOSK_FEATURE(ui_notices) { registry.Add<BattleStartUI, BattleUI, GlobalToastMessageUI, ToastMessageUI, WaitUI>(); }

}  // namespace vosk
