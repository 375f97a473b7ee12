/*
 * Builds and reads one message in a single buffer. Writes append at the end, while reads go
 * through `Take`, which moves a separate position that starts behind the header. Fields carry no
 * tags, so they must be read in the order they were written. The header's size is not kept up to
 * date by writes, so `setSize` has to follow the last of them.
 */
#include "wire/CPacket.h"

#include "engine/text/Utf.h"

namespace vosk {
namespace {

template <class T>
T Load(ByteSpan bytes, size_t offset) {
    T value;
    PackedReader(bytes.subspan(offset)).Get(value);
    return value;
}

// Overwrites in place and never grows the buffer. Header offsets are valid because construction,
// `Clear` and `SetBuffer` all leave at least `_headerSize` bytes.
template <class T>
void Store(std::vector<uint8_t>& bytes, size_t offset, T value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
}

}  // namespace

// The enum is 32 bits wide but the header holds 16, so only the low half travels.
void CPacket::setType(PacketType type) { Store(_buffer, _typeOffset, static_cast<uint16_t>(type)); }

PacketType CPacket::getType() const { return static_cast<PacketType>(Load<uint16_t>(_buffer, _typeOffset)); }

void CPacket::SetSequenceNumber(int32_t number) { Store(_buffer, PACKET_SEQUENCE_INDEX, number); }

int32_t CPacket::GetSequenceNumber() const { return Load<int32_t>(_buffer, PACKET_SEQUENCE_INDEX); }

void CPacket::setSize() { Store(_buffer, 0, getSize()); }

void CPacket::Clear() {
    _buffer.resize(_headerSize);
    _readPos = _headerSize;
}

void CPacket::SetBuffer(ByteSpan received) {
    // Checked before the assignment, so a rejected packet leaves the old contents and read
    // position alone.
    if (received.size() < _headerSize || received.size() > kMaxPacketSize) {
        throw PacketError(fmt::format("{} bytes are no packet", received.size()));
    }
    _buffer.assign(received.begin(), received.end());
    _readPos = _headerSize;
}

void CPacket::write(std::string_view text) {
    const std::u16string wide = ToUtf16(text);
    // The count is in bytes, not characters: "abc" is sent as 6 and then six bytes, without a
    // terminator.
    write(ByteSpan(reinterpret_cast<const uint8_t*>(wide.data()), 2 * wide.size()));
}

void CPacket::write(const PacketBuffer& list) {
    // Sized by count times element size, not by the bytes held, so `GetBytes` pads a partly held
    // list with zeros and the receiver finds every announced byte. A list that is too large throws
    // here, before anything is written.
    std::vector<uint8_t> elements(list.GetTotalBufferSize());
    PackedReader(list.GetBuffer()).GetBytes(elements);
    write(list.GetTotalCount());
    write(list.GetDataSize());
    writePacketBuffer(elements);
}

void CPacket::write(ByteSpan bytes) {
    write(static_cast<uint16_t>(bytes.size()));
    writePacketBuffer(bytes);
}

void CPacket::writePacketBuffer(ByteSpan bytes) { PackedWriter(_buffer).PutBytes(bytes); }

// On a little-endian machine the low byte is the first: 41 02 loads as 0x0241 and yields 0x41.
void CPacket::read(char16_t& character) { character = TakeCount() & 0xFF; }

void CPacket::read(std::string& text) {
    const uint16_t size = TakeCount();
    // An odd size loses its last byte but still skips it: 7 gives three units and moves on by 7.
    text = ToUtf8(PackedReader(Take(size)).GetUnits(size / 2));
}

void CPacket::read(PacketBuffer& list) {
    const uint16_t count = TakeCount();
    const uint16_t elementSize = TakeCount();
    list = PacketBuffer(count, elementSize, Take(size_t{count} * elementSize));
}

void CPacket::read(std::span<uint8_t> bytes) {
    const uint16_t size = TakeCount();
    if (size > bytes.size()) throw PacketError("The byte array is longer than its destination");
    PackedReader(Take(size)).GetBytes(bytes.first(size));
}

ByteSpan CPacket::Take(size_t size) {
    // `_readPos` never exceeds the maximum, so the subtraction cannot wrap.
    if (size > kMaxPacketSize - _readPos) {
        throw PacketError(fmt::format("Message {} reaches past 65,535 bytes", static_cast<int>(getType())));
    }
    // The position advances by the full `size` even when fewer bytes are held, so later fields
    // read as zeros instead of sliding into this one's place.
    return HeldBytes(_buffer, std::exchange(_readPos, _readPos + size), size);
}

uint16_t CPacket::TakeCount() { return Load<uint16_t>(Take(sizeof(uint16_t)), 0); }

}  // namespace vosk
