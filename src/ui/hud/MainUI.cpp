#include "ui/hud/MainUI.h"

#include "foundation/app/PlatformHelper.h"
#include "foundation/tables/InGameMessageTable.h"
#include "ui/popups/PopupMessageNormal.h"

namespace vosk {

void MainUI::Declare(ClassInfo&) {}

void MainUI::ShowRestartMessageBoxOnlyOkButton() {
    PopupMessageNormal::Instance->ShowMessagePopup("",
                                                   InGameMessageTable::GetText("Msg_DisconnectServerGotoSelectServer"),
                                                   [] { PlatformHelper::Instance->LogOut(); });
}

}  // namespace vosk
