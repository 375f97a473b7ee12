#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The guild window's guild house page.
class GuildDominion : public Component {
    VOSK_COMPONENT(GuildDominion, Component)

public:
    static inline Ref<GuildDominion> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void GuildDominion::Declare(ClassInfo&) {}

}  // namespace vosk
