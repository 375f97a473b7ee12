#pragma once

#include "wire/Packed.h"

namespace vosk {

/// A list inside a message: a count, an element size and the elements' bytes. `PacketHelper` converts it to and from
/// `std::vector`, so features seldom meet it.
class PacketBuffer {
public:
    PacketBuffer() = default;
    PacketBuffer(uint16_t totalCount, uint16_t dataSize, ByteSpan bytes);

    template <class T>
    explicit PacketBuffer(const std::vector<T>& elements) : _dataSize(kPackedSizeOf<T>) {
        PackedWriter writer(_buffer);
        for (const T& element : elements) writer.Put(element);
        _totalCount = static_cast<uint16_t>(elements.size());
    }

    void SetDataSize(uint16_t dataSize) { _dataSize = dataSize; }
    void SetTotalCount(uint16_t totalCount) { _totalCount = totalCount; }
    /// Appends the first `GetDataSize()` bytes as one element.
    void AddBuffer(ByteSpan element);
    void Clear() { _totalCount = 0; }

    uint16_t GetTotalCount() const { return _totalCount; }
    uint16_t GetDataSize() const { return _dataSize; }
    uint16_t GetTotalBufferSize() const;
    /// The elements of which at least one byte is held; the others read as zeros alone.
    int GetHeldCount() const;
    /// The bytes held. When they are fewer than `GetTotalBufferSize()`, the rest counts as zeros.
    ByteSpan GetBuffer() const { return _buffer; }

    /// Reads a record or a number from the start of an element; an element too short for it is filled with zeros.
    template <class T>
    T& GetData(int index, T& value) const {
        PackedReader(Element(index)).Get(value);
        return value;
    }

    template <WireNumber T>
    T GetDataStruct(int index, T& value) const {
        return GetData(index, value);
    }
    int32_t GetDataInt(int index, int32_t& value) const { return GetData(index, value); }
    int64_t GetDatalong(int index, int64_t& value) const { return GetData(index, value); }

private:
    ByteSpan Element(int index) const;

    uint16_t _totalCount = 0;
    uint16_t _dataSize = 0;
    std::vector<uint8_t> _buffer;
};

}  // namespace vosk
