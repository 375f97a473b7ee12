/*
 * Finds parameters by row name and hands out references, either into the table or into a shared
 * default row.
 */
#include "foundation/tables/GlobalTable.h"

#include "platform/Log.h"
#include "platform/RunState.h"

namespace vosk {

namespace {

const GlobalTableData& Parameter(std::string_view name) {
    // Static, so that a reference to its empty `StringNote` stays valid after the return.
    static const GlobalTableData kMissing;
    static RunState<std::set<std::string>> reported;
    if (const GlobalTableData* row = GlobalTable::GetProperty(name)) return *row;
    // `emplace` succeeds only for a name not yet in the set, which limits the log to one entry per
    // name.
    if (reported->emplace(name).second) Debug::LogError("GlobalTable has no row named \"{}\"", name);
    return kMissing;
}

}  // namespace

int32_t GlobalTable::Note(std::string_view name) { return Parameter(name).Note; }

const std::string& GlobalTable::StringNote(std::string_view name) { return Parameter(name).StringNote; }

const GlobalTableData* GlobalTable::GetData() {
    // `front` on an empty list would be undefined, hence the count first.
    if (Count() > 0) return &TableList().front();
    Debug::Log("Not Found GlobalTable Data ID = 0");
    return nullptr;
}

}  // namespace vosk
