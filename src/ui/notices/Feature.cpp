/*
 * Registers the notice components and, in a set-up step, binds the platform SDK manager's hooks to
 * them.
 */
#include "engine/scene/Registry.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "ui/notices/BattleUI.h"
#include "ui/notices/GlobalToastMessageUI.h"
#include "ui/notices/ToastMessageUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

VOSK_FEATURE(ui_notices) {
    registry.Add<BattleStartUI, BattleUI, GlobalToastMessageUI, ToastMessageUI, WaitUI, WorldToastUI>();
    registry.AddSetUp([] {
        // While the wait overlay is visible, the back key is refused rather than passed on to a
        // window.
        BackKey::Declare(BackRank::kRefusal, 50, BackKey::RefuseWhenVisible<WaitUI>);
        PlatformSdkManager::ShowBusy.Declare(WaitUI::Show);
        PlatformSdkManager::HideBusy.Declare(WaitUI::Hide);
        PlatformSdkManager::ShowToast.Declare(ToastText);
    });
}

}  // namespace vosk
