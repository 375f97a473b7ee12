#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The guild window's buff shop.
class GuildShopAndBuffUI : public Component {
    VOSK_COMPONENT(GuildShopAndBuffUI, Component)

public:
    static inline Ref<GuildShopAndBuffUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void GuildShopAndBuffUI::Declare(ClassInfo&) {}

}  // namespace vosk
