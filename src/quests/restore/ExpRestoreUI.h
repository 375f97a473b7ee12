#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ExpRestoreUI : public Component {
    VOSK_COMPONENT(ExpRestoreUI, Component)

public:
    static inline Ref<ExpRestoreUI> Instance;
    void Send_C2S_Death_Penalty_ExpList(bool isWait) { VOSK_UNBUILT(); }
    void Send_C2S_Death_Penalty_ItemList(bool isWait) { VOSK_UNBUILT(); }
};

inline void ExpRestoreUI::Declare(ClassInfo&) {}

}  // namespace vosk
