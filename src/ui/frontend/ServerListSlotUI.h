/*
 * Declares a list row that pairs a toggle with the server it stands for.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/LoginServerInfo.h"

namespace vosk {

class Label;
class Toggle;

/// One row of the server list.
class ServerListSlotUI : public Component {
    VOSK_COMPONENT(ServerListSlotUI, Component)

public:
    void SetSlot(const LoginServerInfo& server, bool isSelected);

private:
    void OnChangeToggle();

    // A copy, so the row does not depend on the configuration's list staying in place.
    LoginServerInfo _serverInfo;

    Ref<Toggle> Toggle_Slot;
    Ref<Label> Label_ServerName, Label_ServerCheck, Label_New, Label_ServerType;
};

}  // namespace vosk
