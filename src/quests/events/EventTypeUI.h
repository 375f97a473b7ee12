#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class EventTypeUI : public Component {
    VOSK_COMPONENT(EventTypeUI, Component)

public:
    static inline Ref<EventTypeUI> Instance;
    void Send_Event_PlayTime_Info(int32_t eventID, bool check) { VOSK_UNBUILT(); }
    void Send_C2S_Event_Level_Info(int32_t eventID, bool check) { VOSK_UNBUILT(); }
};

inline void EventTypeUI::Declare(ClassInfo&) {}

}  // namespace vosk
