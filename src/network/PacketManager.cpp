/*
 * Routes received messages to their registered handlers and works through the queue of requests
 * that need a reply. `AddRecvWaitPacket` fills the queue and starts `SendAndWait`, which sends the
 * front request through `Network` and polls until that request has left the queue. `PushPacket`,
 * called for received packets, is what takes it out, matching by sequence number and not by type.
 * The queue and `_isWait` are shared by both sides, so whatever stops the routine must also reset
 * the flag.
 */
#include "network/PacketManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"
#include "network/ConnectionReport.h"
#include "network/Network.h"
#include "platform/Log.h"
#include "wire/Catalogue.h"

namespace vosk {
namespace {

constexpr std::string_view kWaitRoutine = "SendAndWait";
constexpr double kPollSeconds = 0.1;
// The limit is tested before the pause, so a request gets 599 pauses of 0.1 s, about 60 s, before
// it is given up.
constexpr int kMaxPolls = 600;

bool IsConnectRequest(const CPacket& packet) {
    const PacketType type = packet.getType();
    return type == PacketType::protocol_C2S_Connect_LoginServer_Send ||
           type == PacketType::protocol_C2S_Connect_LoginServer_SearchCharacter_Send ||
           type == PacketType::protocol_C2S_Connect_GameServer_Send;
}

}  // namespace

void PacketManager::Declare(ClassInfo&) {}

void PacketManager::OnCreate() { Object().KeepAcrossScenes(); }

// An entry whose owner is gone counts as free and is overwritten. While the owner lives the new
// handler is dropped, silently if either of the two registrations is shared.
void PacketManager::Add(PacketType type, Component& owner, EventHandler handler, bool shared) {
    Registration& registration = _packetEvent[type];
    if (!registration.owner) {
        registration = {owner, std::move(handler), shared};
    } else if (!shared && !registration.shared) {
        Debug::LogError("{} is handled by {} already, so the handler of {} would never run", MessageName(type),
                        registration.owner->ClassName(), owner.ClassName());
    }
}

std::vector<PacketType> PacketManager::HandledTypes() const {
    std::vector<PacketType> types;
    for (const auto& [type, registration] : _packetEvent) {
        if (registration.owner) types.push_back(type);
    }
    std::ranges::sort(types);
    return types;
}

void PacketManager::PushPacket(CPacket packet) {
    // Many handlers are registered when their window starts, which the previous message may have caused.
    Engine::RunPendingStarts();

    const int32_t number = packet.GetSequenceNumber();
    // With requests 7 and 8 queued, reply 7 leaves 8 for the routine's next poll, and reply 8
    // empties the queue and stops the routine at once. This precedes the handler, which therefore
    // no longer finds its own request waiting.
    std::erase_if(_recvWaitPacket, [&](const CPacket& request) { return request.GetSequenceNumber() == number; });
    if (_recvWaitPacket.empty()) ClearWaitPacket();

    const auto found = _packetEvent.find(packet.getType());
    if (found == _packetEvent.end() || !found->second.owner) return;
    // A copy, since the handler may remove itself.
    const Registration registration = found->second;
    Guarded(registration.owner->ClassName(), [&] { registration.handler(packet); });
}

void PacketManager::AddRecvWaitPacket(CPacket packet) {
    if (IsConnectRequest(packet)) {
        // At most one connect request is queued, and it goes ahead of the rest. If the one
        // replaced was in flight, the routine misses its number at the next poll and sends the new
        // one.
        std::erase_if(_recvWaitPacket, IsConnectRequest);
        _recvWaitPacket.push_front(std::move(packet));
    } else {
        _recvWaitPacket.push_back(std::move(packet));
    }
    if (!_isWait) StartRoutine(SendAndWait(), kWaitRoutine);
}

bool PacketManager::IsWaitPacketType(PacketType type) const {
    return std::ranges::find(_recvWaitPacket, type, &CPacket::getType) != _recvWaitPacket.end();
}

void PacketManager::StopWaitPacket() {
    StopRoutine(kWaitRoutine);
    // A stopped routine does not reach its own last line, so the flag is reset here; left set, it
    // would keep `AddRecvWaitPacket` from starting another.
    _isWait = false;
}

void PacketManager::ClearWaitPacket() {
    StopWaitPacket();
    _recvWaitPacket.clear();
    Report(ConnectionOutcome::kRepliesArrived);
}

void PacketManager::DropSecretRequests() {
    const auto dropped =
        std::erase_if(_recvWaitPacket, [](const CPacket& request) { return CarriesSecret(request.getType()); });
    // Without the `dropped` test, a call on an empty queue would report replies as arrived.
    if (dropped > 0 && _recvWaitPacket.empty()) ClearWaitPacket();
}

Routine PacketManager::SendAndWait() {
    _isWait = true;
    while (!_recvWaitPacket.empty()) {
        // Copied, because the front may be erased or displaced by a connect request during the
        // pauses.
        const int32_t number = _recvWaitPacket.front().GetSequenceNumber();
        // Shown first: a send that fails hides it again, or it would cover the disconnection box.
        Report(ConnectionOutcome::kAwaitingReply);
        Network::Instance->SendPacket(_recvWaitPacket.front());
        for (int polls = 1; IsQueued(number); ++polls) {
            if (polls == kMaxPolls) {
                // One time-out forgets the whole queue, including requests not sent yet, and hides
                // the overlay before the box opens.
                ClearWaitPacket();
                Network::Instance->ShowNetworkDisconnectionMessageBox();
                co_return;
            }
            co_await RealSeconds(kPollSeconds);
        }
    }
    _isWait = false;
}

bool PacketManager::IsQueued(int32_t sequenceNumber) const {
    return std::ranges::find(_recvWaitPacket, sequenceNumber, &CPacket::GetSequenceNumber) != _recvWaitPacket.end();
}

}  // namespace vosk
