/*
 * Formats with the input as both pattern and arguments, then traps if the UTF-16 helpers disagree
 * about its length or cut it too long.
 */
#include "engine/text/Dates.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vosk;
    const std::string text(data, data + size);
    int64_t bits = 0;
    // Inputs shorter than eight bytes leave the rest of the number zero.
    std::memcpy(&bits, text.data(), std::min(size, sizeof bits));
    Format(text, bits, std::bit_cast<double>(bits), 0.5f, text, DateTime::LocalFromSeconds(bits));
    if (Utf16Length(text) != ToUtf16(text).size() || Utf16Length(TruncateUtf16(text, 5)) > 5) __builtin_trap();
    return 0;
}
