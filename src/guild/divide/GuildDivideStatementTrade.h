#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The statement of the guild exchange's trades.
class GuildDivideStatementTrade : public Component {
    VOSK_COMPONENT(GuildDivideStatementTrade, Component)

public:
    static inline Ref<GuildDivideStatementTrade> Instance;
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

inline void GuildDivideStatementTrade::Declare(ClassInfo&) {}

}  // namespace vosk
