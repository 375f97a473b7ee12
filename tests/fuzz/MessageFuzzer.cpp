#include <cstdlib>

#include "wire/Catalogue.h"

// The first two bytes choose a message and the rest is its body. What the reader accepts must also survive being
// written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vosk;
    uint16_t choice;
    PackedReader({data, size}).Get(choice);
    const MessageInfo& message = AllMessages()[choice % AllMessages().size()];

    CPacket received, written;
    try {
        received.writePacketBuffer(HeldBytes({data, size}, sizeof choice, size));
        written = message.transcribe(received);
    } catch (const PacketError&) {
        return 0;
    }
    if (!std::ranges::equal(message.transcribe(written).getBuffer(), written.getBuffer())) std::abort();
    return 0;
}
