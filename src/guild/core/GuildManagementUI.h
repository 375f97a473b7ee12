#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The guild window's management tab.
class GuildManagementUI : public Component {
    VOSK_COMPONENT(GuildManagementUI, Component)

public:
    enum GuildManagementRedDot { Guild_None = -1, Guild_ChangeName, Guild_End };

    static inline Ref<GuildManagementUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    /// Shows the rename button with its dot while the guild holds a rename ticket.
    void ShowChangeName(bool hasTicket) { VOSK_UNBUILT(); }
};

inline void GuildManagementUI::Declare(ClassInfo&) {}

}  // namespace vosk
