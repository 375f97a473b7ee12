/*
 * Converts text and raw bytes to and from the packed form. Both directions end in `PutBytes` or
 * `GetBytes`, which enforce the size limit and the zero filling.
 */
#include "wire/Packed.h"

#include "engine/text/Utf.h"

namespace vosk {

// `units` must be at least 1, as one is kept for the terminator. The resize fills the rest with
// zeros.
void PackedWriter::Put(std::string_view text, size_t units) {
    std::u16string wide = ToUtf16(TruncateUtf16(text, units - 1));
    wide.resize(units);
    PutBytes({reinterpret_cast<const uint8_t*>(wide.data()), 2 * units});
}

void PackedWriter::PutBytes(ByteSpan bytes) {
    if (_bytes.size() + bytes.size() > kMaxPacketSize) throw PacketError("A packet holds at most 65,535 bytes");
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void PackedReader::Get(bool& value) {
    uint8_t byte;
    Get(byte);
    // Read through a byte because a `bool` may only hold 0 or 1, whereas the wire can carry any
    // value.
    value = byte != 0;
}

void PackedReader::Get(std::string& text, size_t units) { text = ToUtf8(std::u16string_view(GetUnits(units).c_str())); }

std::u16string PackedReader::GetUnits(size_t units) {
    std::u16string wide(units, 0);
    GetBytes({reinterpret_cast<uint8_t*>(wide.data()), 2 * units});
    return wide;
}

void PackedReader::GetBytes(std::span<uint8_t> bytes) {
    const size_t held = std::min(bytes.size(), _bytes.size());
    // With one byte left, a request for four yields that byte and three zeros, and the reader is
    // then empty.
    std::fill(std::copy_n(_bytes.begin(), held, bytes.begin()), bytes.end(), 0);
    _bytes = _bytes.subspan(held);
}

}  // namespace vosk
