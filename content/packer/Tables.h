#pragma once

#include "content/packer/Generator.h"

namespace vosk::content {

/// Publishes each table of content/tables, followed by the rows of its fragments "<Table>.<feature>.xml", in the
/// folder of every language, and every other table that a feature declares, with its fragments' rows or none. The
/// tables that are needed before the download go into the package instead.
void PackTables(Pack& pack);

}  // namespace vosk::content
