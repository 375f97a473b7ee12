#include <cstdlib>

#include "wire/Catalogue.h"

// Reads the input as the body of every message. What a reader accepted must then survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vosk;
    std::vector<uint8_t> bytes(CPacket::_headerSize);
    bytes.insert(bytes.end(), data, data + std::min(size, kMaxPacketSize - bytes.size()));
    for (const MessageInfo& message : AllMessages()) {
        CPacket received(bytes), written;
        try {
            written = message.transcribe(received);
        } catch (const PacketError&) {
            continue;
        }
        if (!std::ranges::equal(message.transcribe(written).getBuffer(), written.getBuffer())) std::abort();
    }
    return 0;
}
