#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class GuildMemberList : public Component {
    VOSK_COMPONENT(GuildMemberList, Component)

public:
    static inline Ref<GuildMemberList> Instance;
    void RedDotListClear() { VOSK_UNBUILT(); }
};

inline void GuildMemberList::Declare(ClassInfo&) {}

}  // namespace vosk
