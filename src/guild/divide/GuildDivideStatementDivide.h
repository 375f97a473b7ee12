#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The statements of the guild's ruby distributions.
class GuildDivideStatementDivide : public Component {
    VOSK_COMPONENT(GuildDivideStatementDivide, Component)

public:
    static inline Ref<GuildDivideStatementDivide> Instance;
    void AwakeAddPackets() { VOSK_UNBUILT(); }
    void Send_GuildRuby_Distribution_HistoryIdxList() { VOSK_UNBUILT(); }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

inline void GuildDivideStatementDivide::Declare(ClassInfo&) {}

}  // namespace vosk
