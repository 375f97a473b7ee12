#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The top bar, the window stack and the screen state.
class TopInfoUI : public Component {
    VOSK_COMPONENT(TopInfoUI, Component)

public:
    enum class State { kStateNone, kServerSelectUI, kCharacterSelectUI, kCreateCharacterUI, kMainUI };

    static inline Ref<TopInfoUI> Instance;

    void ChangeState(State state, bool stateSave);
};

}  // namespace vosk
