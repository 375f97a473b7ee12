#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// `Name` is one forbidden word.
struct SlangTextData : BaseProperty {};

using SlangTextTable = Table<SlangTextData>;

}  // namespace vosk
