#pragma once

#include <string>
#include <string_view>

namespace vosk {

struct BuffTableData;

/// The shown options of a guild's buff, one line each, each line led by `linePrefix` ("* " for the siege's steps), with
/// no line break after the last. Options whose description is missing or "pass" are left out; a buff with none shows
/// an empty text.
std::string GuildBuffLines(const BuffTableData& buff, std::string_view linePrefix = {});

}  // namespace vosk
