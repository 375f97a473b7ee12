#include "foundation/tables/RowSet.h"

#include <atomic>
#include <bit>

#include "platform/Log.h"

namespace vosk {

void RowIndex::Log() const {
    for (const BaseProperty* row : _rows) Debug::Log("ID : {0} Name : {1}", row->ID, row->Name);
    Debug::Log("TotalCount : {0}", _rows.size());
}

uint64_t RowIndex::NextStamp() {
    // Outlasts a run, so that what was found in one is never taken for the same rows in the next.
    static std::atomic<uint64_t> count;
    return ++count;
}

void RowIndex::Index(std::vector<const BaseProperty*> rows) {
    _rows = std::move(rows);
    _stamp = NextStamp();
    _byName.clear();
    _byId.assign(std::bit_ceil(2 * _rows.size() + 2), Slot());
    for (int32_t position = 0; position < std::ssize(_rows); ++position) {
        Slot& slot = _byId[SlotOf(_rows[position]->ID)];
        if (slot.position < 0) slot = {_rows[position]->ID, position};
    }
}

size_t RowIndex::SlotOf(int32_t id) const {
    // Fibonacci hashing spreads the runs and strides that ids come in.
    const size_t mask = _byId.size() - 1;
    size_t slot = (static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15) >> std::countl_zero(uint64_t{mask});
    while (_byId[slot].position >= 0 && _byId[slot].id != id) slot = (slot + 1) & mask;
    return slot;
}

int32_t RowIndex::Position(int32_t id) const { return _byId.empty() ? -1 : _byId[SlotOf(id)].position; }

int32_t RowIndex::Position(std::string_view name) const {
    if (_byName.empty()) {
        for (int32_t position = 0; position < std::ssize(_rows); ++position) {
            _byName.try_emplace(_rows[position]->Name, position);
        }
    }
    const auto found = _byName.find(name);
    return found == _byName.end() ? -1 : found->second;
}

}  // namespace vosk
