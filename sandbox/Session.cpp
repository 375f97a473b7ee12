/*
 * Turns the bytes of one connection into handled requests. `Step` polls the connection and passes
 * each packet to `Handle`, which dispatches it by the session's current stage and sees that its
 * sequence number goes back to the client. An exception from a packet or a handler closes this
 * session and goes no further.
 */
#include "sandbox/Session.h"

#include "platform/Log.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Unplayed.h"
#include "wire/Catalogue.h"
#include "wire/ConnectionMessages.h"

namespace vosk::sandbox {
namespace {

/// A client this far behind has stopped reading.
constexpr size_t kMaxUnsentBytes = 16 << 20;

}  // namespace

// Taking the number also clears it, so only the first reply to a request carries it; a second one
// goes out with 0.
void Session::Reply(CPacket packet) {
    packet.SetSequenceNumber(std::exchange(_unansweredNumber, 0));
    Send(std::move(packet));
}

World& Session::GetWorld() const { return sandbox.GetWorld(); }

void Session::Step() {
    _connection.Poll();
    try {
        // Checked before each packet, because a handler may close the session while more requests
        // are waiting.
        while (_open) {
            auto request = _connection.Next();
            if (!request) break;
            Handle(*request);
        }
    } catch (const PacketError& error) {
        Debug::LogWarning("Sandbox: dropped a client: {}", error.what());
        Close();
    } catch (const std::exception& error) {
        Debug::LogError("Sandbox: a handler failed: {}", error.what());
        Close();
    }
    if (_connection.HasEnded() || _connection.Socket().UnsentBytes() > kMaxUnsentBytes) Close();
}

void Session::Close() {
    _open = false;
    _connection.Socket().Close();
}

void Session::Handle(CPacket& request) {
    const MessageInfo* message = FindMessage(request.getType());
    if (!message || !message->name.starts_with("C2S_")) {
        throw PacketError(MessageName(request.getType()) + " is no request");
    }
    // Stored before dispatch, so that a handler's `Reply` finds it.
    _unansweredNumber = request.GetSequenceNumber();
    if (sandbox.onRequest) sandbox.onRequest(*this, request);
    if (!sandbox.GetRoutes().Dispatch(*this, request)) {
        Debug::Log("Sandbox: {} is not played", message->name);
        if (auto answer = UnplayedAnswer(*message)) Reply(std::move(*answer));
    }
    // The client's queue waits for the number, whatever message brings it back.
    if (_unansweredNumber != 0) Reply(PacketHelper::S2C_Ping_Send);
}

}  // namespace vosk::sandbox
