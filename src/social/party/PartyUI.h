#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class PartyUI : public Component {
    VOSK_COMPONENT(PartyUI, Component)

public:
    static inline Ref<PartyUI> Instance;
    void OnClick_InviteReject() { VOSK_UNBUILT(); }
};

inline void PartyUI::Declare(ClassInfo&) {}

}  // namespace vosk
