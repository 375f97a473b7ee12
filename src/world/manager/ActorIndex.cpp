/*
 * Keeps actors in a hash table whose look-ups, insertions and removals all walk from a uid's home
 * slot to its entry or the first free slot. That walk ends only because free slots remain. Growth,
 * Erase and Refill move entries, so a pointer or reference to one must not be kept across changes.
 */
#include "world/manager/ActorIndex.h"

#include <algorithm>
#include <bit>

namespace vosk {
namespace {

constexpr size_t kLeastSlots = 16;
/// Spreads uids that follow a pattern, such as runs of numbers or multiples of a power of two, over the slots.
constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;

}  // namespace

size_t ActorIndex::Home(int64_t uid) const {
    const int bits = std::countr_zero(_slots.size());
    // The top bits of the product choose the slot: 16 slots give 4 bits and a shift of 60, so 0 to
    // 15. The array must not be empty here.
    return static_cast<size_t>((static_cast<uint64_t>(uid) * kSpread) >> (64 - bits));
}

size_t ActorIndex::SlotOf(int64_t uid) const {
    const size_t mask = _slots.size() - 1;
    size_t at = Home(uid);
    while (_slots[at]._isUsed && _slots[at]._uid != uid) at = (at + 1) & mask;
    return at;
}

ActorIndex::Entry* ActorIndex::Find(int64_t uid) {
    if (_count == 0) return nullptr;
    Entry& slot = _slots[SlotOf(uid)];
    return slot._isUsed ? &slot : nullptr;
}

const ActorIndex::Entry* ActorIndex::Find(int64_t uid) const {
    if (_count == 0) return nullptr;
    const Entry& slot = _slots[SlotOf(uid)];
    return slot._isUsed ? &slot : nullptr;
}

ActorIndex::Entry& ActorIndex::operator[](int64_t uid) {
    if (Entry* found = Find(uid)) return *found;
    // With 16 slots the eighth entry still fits, as 2 * 8 is not above 16, and the ninth doubles
    // the array. An empty array grows here too, before SlotOf needs it.
    if (2 * (_count + 1) > _slots.size()) Grow();
    Entry& slot = _slots[SlotOf(uid)];
    slot = {};
    slot._isUsed = true;
    slot._uid = uid;
    ++_count;
    return slot;
}

void ActorIndex::Erase(int64_t uid) {
    if (_count == 0) return;
    size_t hole = SlotOf(uid);
    if (!_slots[hole]._isUsed) return;
    const size_t mask = _slots.size() - 1;
    // Each entry after the hole, up to the next free slot, moves into it unless that would put it before its home.
    for (size_t at = (hole + 1) & mask; _slots[at]._isUsed; at = (at + 1) & mask) {
        const size_t home = Home(_slots[at]._uid);
        // Distances are taken around the ring. With 16 slots and the hole at 14, an entry at 1
        // with home 15 stays, since 1 <= 3; with home 13 it moves, since 15 > 3.
        const bool homeIsAfterHole = ((home - hole) & mask) <= ((at - hole) & mask) && home != hole;
        if (homeIsAfterHole) continue;
        _slots[hole] = std::move(_slots[at]);
        hole = at;
    }
    _slots[hole] = {};
    --_count;
}

void ActorIndex::Clear() {
    _slots.clear();
    _count = 0;
}

void ActorIndex::Grow() {
    // The entries are copied out first, because assign wipes the slots and each home depends on
    // their number.
    std::vector<Entry> entries;
    entries.reserve(_count);
    for (const Entry& slot : _slots) {
        if (slot._isUsed) entries.push_back(slot);
    }
    _slots.assign(std::max(kLeastSlots, 2 * _slots.size()), Entry{});
    for (const Entry& entry : entries) Place(entry);
}

void ActorIndex::Place(const Entry& entry) { _slots[SlotOf(entry._uid)] = entry; }

void ActorIndex::Refill(const std::vector<Entry>& entries) {
    // All entries are placed anew, as merely blanking the dropped ones would cut the walks that
    // pass through them. The array keeps its size.
    std::ranges::fill(_slots, Entry{});
    for (const Entry& entry : entries) Place(entry);
    _count = entries.size();
}

}  // namespace vosk
