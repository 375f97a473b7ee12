#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The guild window's ranking of guilds.
class GuildRankingUI : public Component {
    VOSK_COMPONENT(GuildRankingUI, Component)

public:
    static inline Ref<GuildRankingUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void GuildRankingUI::Declare(ClassInfo&) {}

}  // namespace vosk
