#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The guild window's page for founding a guild.
class GuildCreateUI : public Component {
    VOSK_COMPONENT(GuildCreateUI, Component)

public:
    static inline Ref<GuildCreateUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void GuildCreateUI::Declare(ClassInfo&) {}

}  // namespace vosk
