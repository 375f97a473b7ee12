#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The guild window's page of the level's benefits.
class GuildBuffUI : public Component {
    VOSK_COMPONENT(GuildBuffUI, Component)

public:
    static inline Ref<GuildBuffUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void GuildBuffUI::Declare(ClassInfo&) {}

}  // namespace vosk
