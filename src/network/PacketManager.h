#pragma once

#include <deque>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "wire/CPacket.h"
#include "wire/PacketType.h"

namespace vosk {

using EventHandler = std::function<void(CPacket&)>;

/// Hands each received message to its one handler, and sends the requests that wait for a reply one at a time.
class PacketManager : public Component {
    VOSK_COMPONENT(PacketManager, Component)

public:
    static inline Ref<PacketManager> Instance;

    void OnCreate() override;

    /// The first registration for a type wins, for as long as its owner lives. Usually reached through `VOSK_HANDLE`.
    /// Another registration while that owner lives is logged as an error, since its handler would never run.
    void AddPacket(PacketType type, Component& owner, EventHandler handler) {
        Add(type, owner, std::move(handler), false);
    }
    /// The same for a type that two features handle on purpose: whichever registers first still wins, and the other
    /// registration is passed over without an error. Usually reached through `VOSK_HANDLE_SHARED`.
    void AddSharedPacket(PacketType type, Component& owner, EventHandler handler) {
        Add(type, owner, std::move(handler), true);
    }

    /// `method` takes the packet, or the fields that `reader` reads from it.
    template <class... Fields, class Owner, class Method>
    void AddPacket(PacketType type, void (*reader)(CPacket&, Fields&...), Owner* owner, Method method) {
        AddPacket(type, *owner, Bind(reader, owner, method));
    }
    template <class... Fields, class Owner, class Method>
    void AddSharedPacket(PacketType type, void (*reader)(CPacket&, Fields&...), Owner* owner, Method method) {
        AddSharedPacket(type, *owner, Bind(reader, owner, method));
    }

    void RemovePacket(PacketType type) { _packetEvent.erase(type); }
    void ClearHandler() { _packetEvent.clear(); }
    /// The types whose handler's owner still lives, in ascending order.
    std::vector<PacketType> HandledTypes() const;

    /// Releases the request with the packet's sequence number, then runs the handler, if there is one.
    void PushPacket(CPacket packet);

    /// Queues a request that has its sequence number.
    void AddRecvWaitPacket(CPacket packet);
    /// Whether a request of this type is in flight or waits for its turn.
    bool IsWaitPacketType(PacketType type) const;
    /// Stops sending. The requests stay, and the next one queued starts the sending again.
    void StopWaitPacket();
    /// Forgets every request and hides the busy overlay.
    void ClearWaitPacket();
    /// Forgets the requests that carry a typed secret, sent or not, so that no later connection carries them.
    void DropSecretRequests();

private:
    struct Registration {
        Ref<Component> owner;
        EventHandler handler;
        bool shared = false;
    };

    template <class... Fields, class Owner, class Method>
    static EventHandler Bind(void (*reader)(CPacket&, Fields&...), Owner* owner, Method method) {
        return [=](CPacket& packet) {
            if constexpr (std::is_invocable_v<Method, Owner*, CPacket&>) {
                (owner->*method)(packet);
            } else {
                std::apply([&](Fields&&... field) { (owner->*method)(std::move(field)...); }, Decode(reader, packet));
            }
        };
    }
    void Add(PacketType type, Component& owner, EventHandler handler, bool shared);

    Routine SendAndWait();
    bool IsQueued(int32_t sequenceNumber) const;

    std::unordered_map<PacketType, Registration> _packetEvent;
    /// In sending order.
    std::deque<CPacket> _recvWaitPacket;
    bool _isWait = false;
};

}  // namespace vosk

/// In a component, `VOSK_HANDLE(S2C_Item_Lock);` registers its method `Recv_S2C_Item_Lock`, which takes either
/// `(CPacket& packet)` or the message's fields: `(int16_t result, int64_t itemUID, bool isLock)`.
#define VOSK_HANDLE(Message) VOSK_HANDLE_WITH(Message, Recv_##Message)
/// The same for a method of another name, such as one that serves several messages.
#define VOSK_HANDLE_WITH(Message, method)                                                                         \
    PacketManager::Instance->AddPacket(PacketType::protocol_##Message##_Recv, PacketHelper::Message##_Recv, this, \
                                       &Self::method)
/// `VOSK_HANDLE` for a message that another feature handles too, on purpose; the first registration stays in effect.
#define VOSK_HANDLE_SHARED(Message)                                                                               \
    PacketManager::Instance->AddSharedPacket(PacketType::protocol_##Message##_Recv, PacketHelper::Message##_Recv, \
                                             this, &Self::Recv_##Message)
