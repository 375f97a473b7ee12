#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

/// The languages that have a folder of tables.
inline constexpr std::string_view kLanguages[] = {"English", "Korean", "Chinese", "Thai", "Indonesian", "Vietnamese"};

/// Turns content/texts into each language's message table and the packaged system messages.
void PackTexts(Pack& pack);

}  // namespace vosk::content
