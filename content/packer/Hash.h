#pragma once

#include <cstdint>
#include <cstring>

namespace vosk::content {

/// A quick digest for noticing changes. It is no defence against tampering.
class Hash {
public:
    void AddNumber(uint64_t number) {
        _value = (_value ^ number) * 0x9e3779b97f4a7c15;
        _value ^= _value >> 29;
    }

    /// Any contiguous range of bytes or characters.
    template <class Range>
    void Add(const Range& bytes) {
        const size_t size = bytes.size();
        const auto* data = bytes.data();
        AddNumber(size);
        size_t at = 0;
        for (uint64_t word; at + sizeof word <= size; at += sizeof word) {
            std::memcpy(&word, data + at, sizeof word);
            AddNumber(word);
        }
        for (; at < size; ++at) AddNumber(static_cast<uint8_t>(data[at]));
    }

    uint64_t Value() const { return _value; }
    /// As the version of a bundle: never negative, since -1 means "not downloaded".
    int32_t Version() const { return static_cast<int32_t>(_value >> 33); }

private:
    uint64_t _value = 1;
};

}  // namespace vosk::content
