#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The statements of the guild's ruby distributions.
class GuildDivideStatementDivide : public Component {
    VOSK_COMPONENT(GuildDivideStatementDivide, Component)

public:
    static inline Ref<GuildDivideStatementDivide> Instance;
    void Send_GuildRuby_Distribution_HistoryIdxList() { VOSK_UNBUILT(); }
};

inline void GuildDivideStatementDivide::Declare(ClassInfo&) {}

}  // namespace vosk
