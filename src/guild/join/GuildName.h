#pragma once

#include <string>
#include <string_view>

namespace vosk {

/// Whether a guild name may be used: no word of the slang list, and only ASCII letters and digits, the hyphen, Hangul
/// syllables and CJK ideographs. With `trims` the blanks around the typed text are taken off first. `name` is given
/// the text that was checked, which is the one to send. An empty name passes.
bool IsUsableGuildName(std::string_view typed, bool trims, std::string& name);

}  // namespace vosk
