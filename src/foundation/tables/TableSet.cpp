#include "foundation/tables/TableSet.h"

#include <atomic>

#include "platform/RunState.h"

namespace vosk {

TableSet& TableSet::Client() {
    static RunState<TableSet> tables;
    return *tables;
}

size_t TableSet::NewSlot() {
    // Numbers row types, not rows, so it outlasts a run.
    static std::atomic<size_t> count;
    return count++;
}

}  // namespace vosk
