/*
 * Shows the login queue position and keeps it current. Each reply updates the text and calls Show,
 * which schedules one more request ten seconds later, so polling goes on only as long as replies
 * come.
 */
#include "ui/frontend/LoginWaitCountUI.h"

#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "wire/ConnectionMessages.h"

namespace vosk {

void LoginWaitCountUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Msg2);
    VOSK_METHODS(OnClick_Btn_Close);
}

void LoginWaitCountUI::OnCreate() {
    Hide();
    VOSK_HANDLE(S2C_Connect_LoginWait);
}

void LoginWaitCountUI::Show() {
    constexpr double kPollSeconds = 10;
    SetActive(true);
    RunAfter(kPollSeconds, [] { Network::Request(PacketHelper::C2S_Connect_LoginWait_Send); });
}

void LoginWaitCountUI::Recv_S2C_Connect_LoginWait(int32_t waitCount) {
    Label_Msg2->SetText(GetText("ConnectStandbyOrder", waitCount));
    Show();
}

void LoginWaitCountUI::OnClick_Btn_Close() {
    // Leaving the queue means dropping the connection, not just hiding the window.
    Network::Instance->OnDisconnect();
    Hide();
}

}  // namespace vosk
