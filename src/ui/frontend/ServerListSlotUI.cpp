/*
 * Fills a server list row and reports the row's server to the title screen when it is picked.
 */
#include "ui/frontend/ServerListSlotUI.h"

#include "foundation/util/ColorString.h"
#include "ui/frontend/ServerSelectUI.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace vosk {

void ServerListSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Slot, Label_ServerName, Label_ServerCheck, Label_New, Label_ServerType);
    VOSK_METHODS(OnChangeToggle);
}

void ServerListSlotUI::SetSlot(const LoginServerInfo& server, bool isSelected) {
    _serverInfo = server;
    Label_ServerName->SetText(server.ServerName());
    // This label marks a server that is not in use, so it appears when isUse is false.
    Label_ServerCheck->SetActive(!server.isUse);
    Label_New->SetActive(server.isNew);
    Label_ServerType->SetText(server.isPVP ? "PVP" : "Non-PVP");
    Label_ServerType->SetColor(server.isPVP ? ColorString::RedColorA : ColorString::PossibleColor);
    // Comes after the server is stored, so a change event raised here would already report the
    // right one.
    Toggle_Slot->SetValue(isSelected);
}

void ServerListSlotUI::OnChangeToggle() {
    // A row being switched off stays silent; otherwise it could overwrite the choice of the row
    // just switched on.
    if (Toggle_Slot->Value()) ServerSelectUI::Instance->SetChangeServerNumber(_serverInfo);
}

}  // namespace vosk
