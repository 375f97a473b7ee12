#pragma once

#include <functional>
#include <map>

#include "sandbox/Session.h"
#include "wire/PacketType.h"

namespace vosk::sandbox {

/// The handler of each request.
class Routes {
public:
    /// `handler` takes the session and the request's fields. Use it through `VOSK_ROUTE`.
    template <class... Fields, class Handler>
    void Add(Stage stage, PacketType type, void (*reader)(CPacket&, Fields&...), Handler handler) {
        Insert(stage, type, [reader, handler](Session& session, CPacket& request) {
            std::apply([&](const Fields&... field) { handler(session, field...); }, Decode(reader, request));
        });
    }

    /// False when the session's stage has no handler for the request.
    bool Dispatch(Session& session, CPacket& request) const;

private:
    using Route = std::function<void(Session&, CPacket&)>;
    void Insert(Stage stage, PacketType type, Route route);

    std::map<std::pair<Stage, PacketType>, Route> _routes;
};

}  // namespace vosk::sandbox

/// `VOSK_ROUTE(kLobby, C2S_Character_Delete, DeleteCharacter);` with `void DeleteCharacter(Session&, int64_t chrUID)`.
#define VOSK_ROUTE(stage, Message, ...) \
    routes.Add(Stage::stage, PacketType::protocol_##Message##_Recv, PacketHelper::Message##_Recv, __VA_ARGS__)
