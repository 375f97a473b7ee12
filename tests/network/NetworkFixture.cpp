#include "tests/network/NetworkFixture.h"

#include "engine/scene/Layouts.h"
#include "foundation/tables/InGameMessageTable.h"
#include "ui/popups/PopupMessageNormal.h"
#include "widgets/Label.h"

namespace vosk::test {

void NetworkFixture::SetUp() {
    InterfaceTest::SetUp();
    Layouts::LoadText("<Canvas><GameSaveDataManager/><Network/><ChatClient/><ConnectUI/></Canvas>");
    game.RunFrames();
    // The start-up sequence would wait for a configuration host.
    Network::Instance->StopAllRoutines();
    Network::Instance->ChangeStep(Step::eCDNDownLoadComplete);
    game.RunFrames();
}

void NetworkFixture::ConnectToLogin() {
    Network::Instance->ConnectLoginServer(Entry(login.Port()));
    ASSERT_TRUE(game.RunUntil([] { return Network::Instance->_step == Step::eLoginServerConnect; }));
}

void NetworkFixture::LogIn() {
    ConnectToLogin();
    login.Push(PacketHelper::S2C_Connect_LoginServer_Send, 0, "ann", 3,
               {{._eType = 2, ._port = static_cast<int16_t>(chat.Port())},
                {._eType = 1, ._port = static_cast<int16_t>(gameServer.Port())}},
               {{._chrUID = 7, ._nickName = "Ann", ._level = 1, ._tableID = 1, ._worldMapTID = 1}}, 3, 0);
}

void NetworkFixture::EnterGame() {
    LogIn();
    Network::Instance->ConnectGameServer();
    ASSERT_TRUE(game.RunUntil([] { return Network::Instance->_step == Step::eGameServerConnect; }));
    gameServer.Push(PacketHelper::S2C_Connect_GameServer_Send, 0, 5);
    gameServer.Expect(VOSK_MESSAGE(C2S_Ping));
}

bool NetworkFixture::IsPopupOpen() { return PopupMessageNormal::Instance->IsActive(); }

bool NetworkFixture::PopupShows(std::string_view text) {
    return std::ranges::any_of(
        PopupMessageNormal::Instance->Object().GetAllInChildren<Label>(),
        [&](const Label* label) { return label->IsActiveInHierarchy() && label->Text() == text; });
}

bool NetworkFixture::ShowsDisconnectionBox() {
    return PopupShows(InGameMessageTable::GetText("Msg_DisconnectServerGotoSelectServer"));
}

}  // namespace vosk::test
