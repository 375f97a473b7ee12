/*
 * Keeps a list as a count, an element size and bytes that may fall short of their product. Reading
 * tolerates the shortfall, and appending first fills it.
 */
#include "wire/PacketBuffer.h"

namespace vosk {

PacketBuffer::PacketBuffer(uint16_t totalCount, uint16_t dataSize, ByteSpan bytes)
    : _totalCount(totalCount), _dataSize(dataSize), _buffer(bytes.begin(), bytes.end()) {}

void PacketBuffer::AddBuffer(ByteSpan element) {
    if (element.size() < _dataSize) throw PacketError("The element is shorter than the list's element size");
    if (_totalCount == UINT16_MAX) throw PacketError("A list holds at most 65,535 elements");
    // Drops bytes left behind by `Clear` and pads missing ones with zeros, so the new element
    // lands exactly at its index.
    _buffer.resize(GetTotalBufferSize());
    PackedWriter(_buffer).PutBytes(element.first(_dataSize));
    ++_totalCount;
}

uint16_t PacketBuffer::GetTotalBufferSize() const {
    // Widened first, since 65,535 times 65,535 overflows an `int`.
    const size_t size = size_t{_totalCount} * _dataSize;
    if (size > kMaxPacketSize) throw PacketError("A list holds at most 65,535 bytes");
    return static_cast<uint16_t>(size);
}

int PacketBuffer::GetHeldCount() const {
    if (_dataSize == 0) return 0;
    // Rounds up to count a partly held element: 10 bytes of size 4 give 13 / 4 = 3.
    return static_cast<int>(std::min<size_t>(_totalCount, (_buffer.size() + _dataSize - 1) / _dataSize));
}

ByteSpan PacketBuffer::Element(int index) const {
    if (index < 0 || index >= _totalCount) {
        throw PacketError(fmt::format("No element {} in a list of {}", index, _totalCount));
    }
    // May be short or empty for an element that was not fully received; `PackedReader` supplies
    // the zeros.
    return HeldBytes(_buffer, static_cast<size_t>(index) * _dataSize, _dataSize);
}

}  // namespace vosk
