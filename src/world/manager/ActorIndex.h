#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"

namespace vosk {

class Character;

/// The actors of the world by uid, in one array of slots that a look-up reads one or two neighbouring slots of, however
/// many actors there are: combat messages look up both sides of every blow, and a look-up that wandered through
/// scattered nodes would touch more memory the bigger the crowd.
///
/// Open addressing with linear probing. The size is a power of two, at least half of the slots are free, and a slot
/// that is emptied pulls the ones after it back, so that no marks of removed entries pile up.
class ActorIndex {
public:
    struct alignas(32) Entry {
        Ref<Character> actor;
        bool isShared = false;

        int64_t Uid() const { return _uid; }

    private:
        friend class ActorIndex;
        bool _isUsed = false;
        int64_t _uid = 0;
    };
    static_assert(sizeof(Entry) == 32, "two entries to a cache line");

    Entry* Find(int64_t uid);
    const Entry* Find(int64_t uid) const;
    /// The entry of `uid`, added empty when there is none.
    Entry& operator[](int64_t uid);
    void Erase(int64_t uid);
    void Clear();

    size_t Size() const { return _count; }

    template <class Predicate>
    bool AnyOf(Predicate matches) const {
        for (const Entry& slot : _slots) {
            if (slot._isUsed && matches(slot)) return true;
        }
        return false;
    }

    /// Drops the entries that match.
    template <class Predicate>
    void EraseIf(Predicate matches) {
        if (!AnyOf(matches)) return;
        std::vector<Entry> kept;
        kept.reserve(_count);
        for (const Entry& slot : _slots) {
            if (slot._isUsed && !matches(slot)) kept.push_back(slot);
        }
        Refill(kept);
    }

private:
    size_t Home(int64_t uid) const;
    size_t SlotOf(int64_t uid) const;
    void Grow();
    /// Puts an entry whose uid is not in the index into its slot.
    void Place(const Entry& entry);
    /// Empties the slots, then places these.
    void Refill(const std::vector<Entry>& entries);

    std::vector<Entry> _slots;
    size_t _count = 0;
};

}  // namespace vosk
