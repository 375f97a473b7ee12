/*
 * Looks up message texts by row name; a miss returns a reference to one static empty string, so it
 * never dangles.
 */
#include "foundation/tables/InGameMessageTable.h"

#include "platform/Log.h"

namespace vosk {

const std::string& InGameMessageTable::GetText(std::string_view key) {
    const GameMessage* row = GetProperty(key);
    return row ? row->text : MissingMessage(key);
}

const std::string& MissingMessage(std::string_view key) {
    static const std::string kEmpty;
    Debug::LogError("GameMessageError : {}", key);
    return kEmpty;
}

}  // namespace vosk
