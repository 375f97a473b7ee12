#include "quests/events/DailyAttendanceUI.h"

#include "network/Network.h"
#include "wire/QuestMessages.h"

namespace vosk {

void DailyAttendanceUI::Show() {
    Network::Request(PacketHelper::C2S_DailyAttendance_Send);
    VOSK_UNBUILT();
}

}  // namespace vosk
