#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The guild window's page of recommended guilds, with the search and joining.
class GuildRecommendUI : public Component {
    VOSK_COMPONENT(GuildRecommendUI, Component)

public:
    static inline Ref<GuildRecommendUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void GuildRecommendUI::Declare(ClassInfo&) {}

}  // namespace vosk
