/*
 * Keeps items in a vector, searched from the front. The pointers and references it hands out point
 * into that vector, so they last only until entries are added, removed or reordered.
 */
#include "sandbox/rules/ItemBag.h"

#include "items/data/ItemTable.h"

namespace vosk::sandbox {
namespace {

template <class Items, class Value, class Field>
auto* FindBy(Items& items, Value value, Field field) {
    const auto found = std::ranges::find(items, value, field);
    return found != items.end() ? &*found : nullptr;
}

}  // namespace

ItemInfo* ItemBag::Find(int64_t uid) { return FindBy(items, uid, &ItemInfo::_uid); }

ItemInfo* ItemBag::FindTemplate(int32_t tid) { return FindBy(items, tid, &ItemInfo::_tableID); }

const ItemInfo* ItemBag::FindWorn(int slot) const { return FindBy(items, slot, &ItemInfo::_equipSlot); }

int64_t ItemBag::Count(int32_t tid) const {
    int64_t count = 0;
    for (const ItemInfo& item : items) count += item._tableID == tid ? item._itemCount : 0;
    return count;
}

bool ItemBag::HasRoomFor(const ItemTableData& row, int capacity) const {
    // A full bag still takes a stackable item that it already holds, since that needs no new
    // entry.
    return std::ssize(items) < capacity || (row.IsStack && Count(row.ID) > 0);
}

ItemInfo& ItemBag::Add(const ItemTableData& row, ItemInfo item) {
    if (ItemInfo* stack = row.IsStack ? FindTemplate(row.ID) : nullptr) {
        stack->_itemCount += item._itemCount;
        return *stack;
    }
    // Not the number of entries, because `Remove` leaves gaps: after slots 0, 1, 2 lose 1, the
    // size would give 2 again.
    item._slot = items.empty() ? 0 : items.back()._slot + 1;
    return items.emplace_back(item);
}

int64_t ItemBag::Remove(int64_t uid, int64_t count) {
    ItemInfo* item = Find(uid);
    // From 5, taking 3 leaves 2; taking 5 or more erases the entry. An unknown uid also returns 0.
    if (item && item->_itemCount > count) return item->_itemCount -= count;
    std::erase_if(items, [&](const ItemInfo& entry) { return entry._uid == uid; });
    return 0;
}

}  // namespace vosk::sandbox
