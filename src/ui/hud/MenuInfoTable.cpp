/*
 * Finds the sound resource of a menu row by id or by caption; both lookups fall back to
 * MissingMessage when the table has no such row.
 */
#include "ui/hud/MenuInfoTable.h"

#include "foundation/tables/InGameMessageTable.h"

namespace vosk {

std::string MenuInfoTable::GetSoundRes(std::optional<int32_t> id) {
    // No id gives an empty text without a lookup, so MissingMessage is not called for it.
    if (!id) return {};
    const Row* row = GetProperty(*id);
    return row ? row->SoundResource : MissingMessage(std::to_string(*id));
}

std::string MenuInfoTable::GetSoundRes(std::string_view name) {
    const Row* row = GetProperty(name);
    return row ? row->SoundResource : MissingMessage(name);
}

}  // namespace vosk
