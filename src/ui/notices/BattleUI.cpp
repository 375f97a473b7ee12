/*
 * Shows the battle panel along with its `_uiObj`, and the start banner, which a one-second timer
 * hides.
 */
#include "ui/notices/BattleUI.h"

namespace vosk {

void BattleUI::Declare(ClassInfo& type) { VOSK_FIELDS(_uiObj); }

void BattleUI::Show() {
    SetActive(true);
    _uiObj->SetActive(true);
}

void BattleStartUI::Declare(ClassInfo&) {}

void BattleStartUI::Show() {
    SetActive(true);
    RunAfter(1, [this] { Hide(); });
}

}  // namespace vosk
