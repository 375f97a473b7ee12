#include "foundation/storage/GameSaveDataManager.h"
#include "network/ConnectionReport.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "wire/ConnectionMessages.h"

namespace vosk {

void Network::RegisterHandlers() {
    VOSK_HANDLE(S2C_Connect_LoginServer);
    VOSK_HANDLE(S2C_Connect_GameServer);
    VOSK_HANDLE(S2C_Tutorial);
    VOSK_HANDLE(S2C_LoginOtherDevice);
}

void Network::Recv_S2C_Connect_LoginServer(CPacket& packet) {
    auto [result, id, loginType, servers, characters, chrSlot, blockEndTime] =
        Decode(PacketHelper::S2C_Connect_LoginServer_Recv, packet);
    if (result != 0) {
        return Report({.outcome = ConnectionOutcome::kLoginRefused, .result = result, .blockEndTime = blockEndTime});
    }

    Report(ConnectionOutcome::kLoginAnswered);
    _gameServerInfo = servers;
    if (FindPort(ServerTypeEnum::eGameServer) < 0) return LoseConnection();
    GameSaveDataManager::Instance->SaveMemberInfo(id, loginType);
    Report({.outcome = ConnectionOutcome::kLoginAccepted,
            .id = std::move(id),
            .chrSlot = chrSlot,
            .characters = std::move(characters)});
}

void Network::Recv_S2C_Connect_GameServer(int16_t result, int64_t tutorial) {
    _tutorial = tutorial;
    if (static_cast<GameServerConnectResult>(result) == GameServerConnectResult::eSuccess) {
        return ChangeStep(ServerStep::eGameServerConfirm);
    }
    // Every refusal ends the connection and says why: character selection sees the connection end and returns to
    // server selection, where a new tap starts again. Otherwise the entry would wait for ever behind its cover.
    Shutdown();
    Report({.outcome = ConnectionOutcome::kGameServerRefused, .result = result});
}

void Network::Recv_S2C_LoginOtherDevice() {
    // Told first: once the flag is set, no new box may open. The player counts as logged out before the connections
    // close, so the chat connection does not open again.
    Report(ConnectionOutcome::kLoggedInElsewhere);
    _isLoginOtherDevice = true;
    Shutdown();
}

}  // namespace vosk
