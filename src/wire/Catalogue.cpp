/*
 * Looks up message descriptions by number or by name, and answers questions about a type through
 * the same lookup. An unknown type is an ordinary case here, not an error.
 */
#include "wire/Catalogue.h"

namespace vosk {

const MessageInfo* FindMessage(PacketType type) {
    const auto messages = AllMessages();
    // The binary search relies on the ascending order of `AllMessages`. It returns the first entry
    // not below `type`, hence the equality test.
    const auto found = std::ranges::lower_bound(messages, type, {}, &MessageInfo::type);
    return found != messages.end() && found->type == type ? &*found : nullptr;
}

const MessageInfo* FindMessage(std::string_view name) {
    const auto messages = AllMessages();
    // The entries are sorted by number, not name, so this search is linear.
    const auto found = std::ranges::find(messages, name, &MessageInfo::name);
    return found != messages.end() ? &*found : nullptr;
}

bool CarriesSecret(PacketType type) {
    const MessageInfo* message = FindMessage(type);
    return message && message->carriesSecret;
}

std::string MessageName(PacketType type) {
    const MessageInfo* message = FindMessage(type);
    return message ? std::string(message->name) : fmt::format("message {}", static_cast<int>(type));
}

}  // namespace vosk
