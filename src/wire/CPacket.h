#pragma once

#include <tuple>

#include "wire/PacketBuffer.h"
#include "wire/PlayerText.h"

namespace vosk {

enum class PacketType : int32_t;

/// One message: a 10-byte header and its fields. Reads past the bytes it holds give zeros; a read or a write past
/// 65,535 bytes throws `PacketError`.
class CPacket {
public:
    static constexpr size_t _headerSize = 10;
    static constexpr size_t _typeOffset = 2;
    static constexpr size_t PACKET_SEQUENCE_INDEX = 4;

    CPacket() : _buffer(_headerSize) {}
    explicit CPacket(ByteSpan received) { SetBuffer(received); }

    void setType(PacketType type);
    PacketType getType() const;
    void SetSequenceNumber(int32_t number);
    int32_t GetSequenceNumber() const;
    /// Writes the total size into the header; the connection does so when it sends.
    void setSize();
    uint16_t getSize() const { return static_cast<uint16_t>(_buffer.size()); }
    ByteSpan getBuffer() const { return _buffer; }

    /// Drops the fields and keeps the header.
    void Clear();
    /// Loads a received packet, header included.
    void SetBuffer(ByteSpan received);

    template <WireNumber T>
    void write(T value) {
        PackedWriter(_buffer).Put(value);
    }

    template <WireRecord T>
    void write(const T& record) {
        write(T::kPackedSize);
        PackedWriter(_buffer).Put(record);
    }

    template <class T>
    void write(const std::vector<T>& list) {
        write(PacketBuffer(list));
    }

    void write(std::string_view text);
    /// Only for a `PlayerText` itself, which a plain text would otherwise also turn into.
    template <std::same_as<PlayerText> T>
    void write(const T& text) {
        write(std::string_view(text._written));
    }
    void write(const PacketBuffer& list);
    /// A count and then the bytes.
    void write(ByteSpan bytes);
    /// The bytes alone.
    void writePacketBuffer(ByteSpan bytes);

    template <WireNumber T>
    void read(T& value) {
        PackedReader(Take(sizeof value)).Get(value);
    }

    template <WireRecord T>
    void read(T& record) {
        GetData(record);
    }

    template <class T>
    void read(std::vector<T>& list) {
        PacketBuffer elements;
        read(elements);
        const int count = elements.GetTotalCount();
        const int held = elements.GetHeldCount();
        list.resize(count);
        for (int i = 0; i < held; ++i) elements.GetData(i, list[i]);
        // The elements past the received bytes all read as the same zeros, so the first of them is read once. A
        // list of empty elements may count 65,535 of them.
        if (held == count) return;
        elements.GetData(held, list[held]);
        std::fill(list.begin() + held + 1, list.end(), list[held]);
    }

    /// Takes two bytes, of which only the first counts.
    void read(char16_t& character);
    void read(std::string& text);
    void read(PlayerText& text) { read(text._written); }
    void read(PacketBuffer& list);
    /// Reads a count and that many bytes into the front of `bytes`.
    void read(std::span<uint8_t> bytes);

    /// Reads a record field. Bytes beyond the record's size are skipped, and missing ones are zeros.
    template <WireRecord T>
    T& GetData(T& record) {
        PackedReader(Take(TakeCount())).Get(record);
        return record;
    }

private:
    /// Moves on by `size` and returns as many of those bytes as were received.
    ByteSpan Take(size_t size);
    uint16_t TakeCount();

    std::vector<uint8_t> _buffer;
    size_t _readPos = _headerSize;
};

/// A `PacketHelper::..._Send` function.
template <class... Fields>
using MessageWriter = void (*)(CPacket&, Fields...);

/// `CPacket packet = Encode(PacketHelper::C2S_Item_Equip_Send, itemUID);`
template <class... Fields>
CPacket Encode(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
    CPacket packet;
    writer(packet, fields...);
    return packet;
}

/// `auto [result, mailUID] = Decode(PacketHelper::S2C_Mail_Receive_Recv, packet);`
template <class... Fields>
std::tuple<Fields...> Decode(void (*reader)(CPacket&, Fields&...), CPacket& packet) {
    std::tuple<Fields...> fields;
    std::apply([&](Fields&... field) { reader(packet, field...); }, fields);
    return fields;
}

}  // namespace vosk
