#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/config/LoginServerInfo.h"
#include "network/ServerConnection.h"
#include "wire/ConnectionEnums.h"
#include "wire/ServerInfo.h"

namespace vosk {

struct SceneOperation;

/// The main connection: to a login server first, and then to its game server.
class Network : public Component {
    VOSK_COMPONENT(Network, Component)

public:
    enum class ServerStep {
        eCDNCheck,
        eCDNDownLoad,
        /// Server selection.
        eCDNDownLoadComplete,
        eLoginServerConnectWait,
        eLoginServerConnect,
        eLoginWait,
        eWaitVersionCheck,
        eGameServerConnectWait,
        eGameServerConnect,
        eGameServerConfirmWait,
        /// In the game.
        eGameServerConfirm,
    };
    enum class ConnectServerType { kAlphaServer, kRealServer };

    static inline Ref<Network> Instance;

    /// Builds a message and sends it at once: `Network::Send(PacketHelper::C2S_Item_Use_Send, itemUID);`
    template <class... Fields>
    static void Send(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
        Instance->SendPacket(Encode(writer, fields...));
    }

    /// The same through the wait queue, which shows the busy overlay until the reply has come.
    template <class... Fields>
    static void Request(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
        Instance->SendPacketWaitRequest(Encode(writer, fields...));
    }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnResume() override;
    void OnQuit() override;

    /// Once the tables are there: loads the interface scene and shows server selection.
    void StartLoadUIScene();

    /// To the server chosen in server selection.
    void ConnectLoginServer();
    void ConnectLoginServer(const LoginServerInfo& server);
    /// For the character search. A failure shows nothing and clears `ConnectSearchCharacter`.
    void ConnectLoginServerInfo(const LoginServerInfo& server);
    /// To the game server of the last login.
    void ConnectGameServer();
    /// Whether an attempt has neither succeeded nor failed yet.
    bool IsConnecting() const { return _isConnecting; }

    void SendPacket(const CPacket& packet);
    void SendPacketWaitRequest(CPacket packet);
    /// The servers take a closed connection for the logout, so this sends nothing.
    void Send_LogOut() {}

    /// Server selection's step also closes the connection and forgets the waiting requests.
    void ChangeStep(ServerStep step);
    /// Closes this connection and the chat connection.
    void Shutdown();
    /// Stops reading, and leaves the socket open until the next connection replaces it.
    void OnDisconnect() { _bConnect = false; }
    void ShowNetworkDisconnectionMessageBox();

    /// The entry that the last login connection went to.
    const std::optional<LoginServerInfo>& GetLoginServer() const { return _loginServer; }
    /// -1 when the login reply named no chat server.
    int GetChattingServerPort() const { return FindPort(ServerTypeEnum::eChattingServer); }

    /// Opens the store page.
    void VersionError();
    void ExitGame();

    ServerStep _step = ServerStep::eCDNCheck;
    ConnectServerType _connectServerType = ConnectServerType::kRealServer;
    bool _bConnect = false;
    bool ConnectSearchCharacter = false;
    /// The account was taken over by another device; cleared at logout.
    bool _isLoginOtherDevice = false;
    int64_t _tutorial = -1;
    bool IsUISceneLoaded = false;
    /// While the interface scene loads.
    std::shared_ptr<const SceneOperation> _asyncOperation;

private:
    Routine StartUp();
    Routine AwaitNetwork();
    Routine LoadUIScene();

    void Connect(ServerStep step, const std::string& host, int port);
    void CheckAttempt();
    void CheckHealth(ServerConnection::Health health);
    void LoseConnection();
    /// What the step at the time makes of a send that the system could not deliver.
    void OnSendFailed();
    int FindPort(ServerTypeEnum type) const;

    void RegisterHandlers();
    void Recv_S2C_Connect_LoginServer(CPacket& packet);
    void Recv_S2C_Connect_GameServer(int16_t result, int64_t tutorial);
    void Recv_S2C_Tutorial(int64_t tutorial) { _tutorial = tutorial; }
    void Recv_S2C_LoginOtherDevice();

    ServerConnection _connection{"connection"};
    std::optional<LoginServerInfo> _loginServer;
    std::vector<ServerInfo> _gameServerInfo;
    bool _isConnecting = false;
    bool IsLoadUISceneStart = false;
    int32_t _packetSequenceNumber = 1;
};

}  // namespace vosk
