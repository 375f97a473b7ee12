#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The guild window's distribution page, with the guild exchange and the ruby distribution.
class GuildDivideUI : public Component {
    VOSK_COMPONENT(GuildDivideUI, Component)

public:
    static inline Ref<GuildDivideUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void GuildDivideUI::Declare(ClassInfo&) {}

}  // namespace vosk
