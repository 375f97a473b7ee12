/*
 * Expands the key list into two parallel arrays, codes and names, so that a position found in one
 * serves as the index into the other.
 */
#include "platform/KeyCode.h"

namespace vosk {
namespace {

#define VOSK_KEY_CODE(name, number, systemName) KeyCode::name,
#define VOSK_KEY_NAME(name, number, systemName) #name,
constexpr KeyCode kCodes[] = {VOSK_KEYS(VOSK_KEY_CODE)};
constexpr std::string_view kNames[] = {VOSK_KEYS(VOSK_KEY_NAME)};

}  // namespace

std::span<const KeyCode> AllKeyCodes() { return kCodes; }

std::string_view KeyCodeName(KeyCode key) {
    const KeyCode* found = std::ranges::find(kCodes, key);
    // An unlisted code falls back to index 0, the row of None, and so reads "None".
    return kNames[found == std::end(kCodes) ? 0 : found - kCodes];
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    const std::string_view* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return kCodes[found - kNames];
}

}  // namespace vosk
