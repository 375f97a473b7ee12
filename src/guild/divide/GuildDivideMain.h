#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The managers' distribution of the guild's ruby among its members.
class GuildDivideMain : public Component {
    VOSK_COMPONENT(GuildDivideMain, Component)

public:
    static inline Ref<GuildDivideMain> Instance;
    void AwakeAddPackets() { VOSK_UNBUILT(); }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

inline void GuildDivideMain::Declare(ClassInfo&) {}

}  // namespace vosk
