#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wire/Packed.h"

namespace vosk {

/// Values that a field may carry, from `low` to `high`; an enumeration is several of them.
struct WireRange {
    int64_t low, high;
};

/// A value that its field's declaration does not allow; the message is not handled.
class WireValueError : public PacketError {
public:
    using PacketError::PacketError;
};

bool Allows(std::span<const WireRange> ranges, int64_t value);
/// "slot 99 is not in 0..22", "kind 3 is not one of 0, 1, 5".
std::string Outside(std::string_view field, int64_t value, std::span<const WireRange> ranges);

[[noreturn]] void RefuseMessage(std::string_view message, std::string_view fault);
/// Logs one error for the elements of a list that were left out.
void ReportSkipped(std::string_view message, std::string_view list, size_t count, std::string_view firstFault);

// The generated readers call these once the fields are read: a single value decides about its message, and an element
// of a list about itself.

template <class T>
void RequireAllowed(std::string_view message, std::string_view field, T value, std::span<const WireRange> ranges) {
    if (!Allows(ranges, static_cast<int64_t>(value))) RefuseMessage(message, Outside(field, value, ranges));
}

template <class Record>
void RequireSound(std::string_view message, std::string_view field, const Record& record) {
    if (const std::string fault = record.Fault(); !fault.empty())
        RefuseMessage(message, std::string(field) + ": " + fault);
}

template <class T, class Fault>
void KeepIf(std::string_view message, std::string_view field, std::vector<T>& list, Fault fault) {
    size_t skipped = 0;
    std::string first;
    std::erase_if(list, [&](const T& element) {
        std::string why = fault(element);
        if (why.empty()) return false;
        if (skipped++ == 0) first = std::move(why);
        return true;
    });
    if (skipped) ReportSkipped(message, field, skipped, first);
}

template <class T>
void KeepAllowed(std::string_view message, std::string_view field, std::vector<T>& list,
                 std::span<const WireRange> ranges) {
    KeepIf(message, field, list, [&](T value) {
        return Allows(ranges, static_cast<int64_t>(value)) ? std::string() : Outside("a value", value, ranges);
    });
}

template <class Record>
void KeepSound(std::string_view message, std::string_view field, std::vector<Record>& list) {
    KeepIf(message, field, list, [](const Record& record) { return record.Fault(); });
}

}  // namespace vosk
