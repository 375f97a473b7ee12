#pragma once

#include "engine/scene/Component.h"
#include "wire/EventTimeInfo.h"

namespace vosk {

class EventTypeUI : public Component {
    VOSK_COMPONENT(EventTypeUI, Component)

public:
    static inline Ref<EventTypeUI> Instance;
    void Send_Event_PlayTime_Info(int32_t eventID, bool check) { VOSK_UNBUILT(); }
    void Send_C2S_Event_Level_Info(int32_t eventID, bool check) { VOSK_UNBUILT(); }
    void Send_C2S_Event_Time_List(std::function<void()> callBack) { VOSK_UNBUILT(); }
    void Send_C2S_SpecialAttendance_Info(int32_t eventID, bool check) { VOSK_UNBUILT(); }
    void Send_Event_ContinuousAttendance_Info(int32_t eventID, bool check) { VOSK_UNBUILT(); }
    void Send_Event_FirstPayment_Info(int32_t eventID, bool check) { VOSK_UNBUILT(); }
    std::vector<EventTimeInfo> _eventTimeInfo;
};

inline void EventTypeUI::Declare(ClassInfo&) {}

}  // namespace vosk
