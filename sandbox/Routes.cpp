/*
 * Keeps one handler for each pair of stage and packet type: `Insert` throws on a second handler
 * instead of replacing the first, and `Dispatch` returns false for an unknown pair.
 */
#include "sandbox/Routes.h"

#include "wire/Catalogue.h"

namespace vosk::sandbox {

bool Routes::Dispatch(Session& session, CPacket& request) const {
    const auto found = _routes.find({session.stage, request.getType()});
    if (found == _routes.end()) return false;
    found->second(session, request);
    return true;
}

void Routes::Insert(Stage stage, PacketType type, Route route) {
    if (!_routes.try_emplace({stage, type}, std::move(route)).second) {
        throw std::logic_error(MessageName(type) + " has two handlers");
    }
}

}  // namespace vosk::sandbox
