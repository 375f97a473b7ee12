#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

using ByteSpan = std::span<const uint8_t>;

/// The most that a packet or a list can hold: sizes travel as 16 bits.
inline constexpr size_t kMaxPacketSize = 65535;

/// A read or a write beyond the limits of the format.
class PacketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept WireNumber = std::is_arithmetic_v<T>;

template <class T>
concept WireRecord = requires { T::kPackedSize; };

template <class T>
inline constexpr uint16_t kPackedSizeOf = sizeof(T);
template <WireRecord T>
inline constexpr uint16_t kPackedSizeOf<T> = T::kPackedSize;

/// As much of the `size` bytes at `offset` as `bytes` holds.
inline ByteSpan HeldBytes(ByteSpan bytes, size_t offset, size_t size) {
    if (offset >= bytes.size()) return {};
    return bytes.subspan(offset, std::min(size, bytes.size() - offset));
}

/// Appends values without padding.
class PackedWriter {
public:
    explicit PackedWriter(std::vector<uint8_t>& bytes) : _bytes(bytes) {}

    template <WireNumber T>
    void Put(T value) {
        PutBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }

    template <WireRecord T>
    void Put(const T& record) {
        record.Pack(*this);
    }

    template <class T, size_t N>
    void Put(const std::array<T, N>& values) {
        for (const T& value : values) Put(value);
    }

    /// Exactly `units` UTF-16 units, the terminator included; a longer text is cut.
    void Put(std::string_view text, size_t units);

    /// Throws, and appends nothing, when the whole would outgrow a packet.
    void PutBytes(ByteSpan bytes);

private:
    std::vector<uint8_t>& _bytes;
};

/// Takes values from bytes that it does not own. What lies past their end reads as zeros.
class PackedReader {
public:
    explicit PackedReader(ByteSpan bytes) : _bytes(bytes) {}

    template <WireNumber T>
    void Get(T& value) {
        if (_bytes.size() < sizeof value) return GetBytes({reinterpret_cast<uint8_t*>(&value), sizeof value});
        std::memcpy(&value, _bytes.data(), sizeof value);
        _bytes = _bytes.subspan(sizeof value);
    }

    void Get(bool& value);

    template <WireRecord T>
    void Get(T& record) {
        record.Unpack(*this);
    }

    template <class T, size_t N>
    void Get(std::array<T, N>& values) {
        for (T& value : values) Get(value);
    }

    /// Takes `units` UTF-16 units; the text ends at the first zero among them.
    void Get(std::string& text, size_t units);

    /// Takes `units` UTF-16 units, zeros included.
    std::u16string GetUnits(size_t units);

    void GetBytes(std::span<uint8_t> bytes);

private:
    ByteSpan _bytes;
};

/// The packed bytes of a record or a number.
template <class T>
std::vector<uint8_t> ToPackedBytes(const T& value) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kPackedSizeOf<T>);
    PackedWriter(bytes).Put(value);
    return bytes;
}

}  // namespace vosk
