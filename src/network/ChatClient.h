#pragma once

#include "engine/scene/Component.h"
#include "network/ServerConnection.h"

namespace vosk {

/// The connection to the chat server. Nothing on it waits for a reply, and it reconnects while the player is logged in.
class ChatClient : public Component {
    VOSK_COMPONENT(ChatClient, Component)

public:
    static inline Ref<ChatClient> Instance;

    /// Builds a message and sends it: `ChatClient::Send(PacketHelper::C2S_Chat_Send, channel, text);`. Nothing is sent
    /// before the connection exists.
    template <class... Fields>
    static void Send(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
        if (Instance) Instance->SendPacket(Encode(writer, fields...));
    }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnResume() override;
    void OnQuit() override { Close(); }

    /// Does nothing while connected or connecting.
    void ConnectChattingServer();
    void SendPacket(const CPacket& packet);
    /// Closes the connection, and opens it again while the player is logged in.
    void OnDisconnect();
    bool IsConnected() const { return _bConnect; }

private:
    void Close();
    void CheckAttempt();
    void ReportPosition();
    void Recv_S2C_Connect_ChattingServer(uint8_t result);

    ServerConnection _connection{"chat connection"};
    bool _bConnect = false;
    bool _bConnecting = false;
    double _lastSendCharacterMoveTime = 0;
};

}  // namespace vosk
