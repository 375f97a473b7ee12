/*
 * Decides whether a typed guild name is acceptable: the slang list is asked first, then the name
 * is walked one code point at a time.
 */
#include "guild/join/GuildName.h"

#include "engine/text/Utf.h"
#include "social/chat/SlangTextTable.h"

namespace vosk {
namespace {

bool IsNameCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'-' ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x4E00 && c <= 0x9FA5);
}

}  // namespace

bool IsUsableGuildName(std::string_view typed, bool trims, std::string& name) {
    name = trims ? Trim(typed) : std::string(typed);
    std::string slang;
    if (CheckSlangText(name, slang)) return false;
    // Has no step of its own: `NextCodePoint` moves `offset` past the character it reads.
    for (size_t offset = 0; offset < name.size();) {
        if (!IsNameCharacter(NextCodePoint(name, offset))) return false;
    }
    return true;
}

}  // namespace vosk
