#pragma once

#include "wire/CPacket.h"
#include "wire/WireChecks.h"

namespace vosk {

enum class FieldKind { kNumber, kString, kRecord, kList };

struct WireField {
    std::string_view name;
    FieldKind kind;
    /// The size of the number, of the record or of one element.
    uint16_t size;
    /// The values that a number, or each number of a list, may carry; empty when any value is fine.
    std::span<const WireRange> ranges = {};
};

/// The description of a message, for code that handles any message: the sandbox, the tests and the fuzzer.
struct MessageInfo {
    PacketType type;
    std::string_view name;
    std::span<const WireField> fields;
    /// Runs the message's reader, and its writer on what was read.
    CPacket (*transcribe)(CPacket& packet);
    /// It carries a secret that the player typed (`{secret}` in its declaration): it is sent once, on the connection
    /// of its time, and never again.
    bool carriesSecret = false;
};

/// Every message that the client can write or read, by ascending number.
std::span<const MessageInfo> AllMessages();
const MessageInfo* FindMessage(PacketType type);
const MessageInfo* FindMessage(std::string_view name);
/// Whether a request of this type carries a typed secret; false for a type that is not the client's.
bool CarriesSecret(PacketType type);
/// The name, or the number of a message that is not the client's.
std::string MessageName(PacketType type);

template <class Reader, class Writer>
CPacket Transcribe(CPacket& packet, Reader reader, Writer writer) {
    return std::apply([&](const auto&... field) { return Encode(writer, field...); }, Decode(reader, packet));
}

}  // namespace vosk
