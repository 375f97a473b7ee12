#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// `Name` is one forbidden word.
struct SlangTextData : BaseProperty {};

using SlangTextTable = Table<SlangTextData>;

/// Whether `text` contains a word of the slang table, in any letter case. Only then is `slangText` set to it.
bool CheckSlangText(std::string_view text, std::string& slangText);

}  // namespace vosk
