#pragma once

#include <vector>

#include "wire/ItemInfo.h"

namespace vosk {
struct ItemTableData;
}

namespace vosk::sandbox {

/// An inventory or a warehouse. A change of several lines is tried on a copy, so that it happens whole or not at all.
struct ItemBag {
    std::vector<ItemInfo> items;

    ItemInfo* Find(int64_t uid);
    /// The first of that template.
    ItemInfo* FindTemplate(int32_t tid);
    const ItemInfo* FindWorn(int slot) const;
    int64_t Count(int32_t tid) const;

    /// Whether one more of the template fits into `capacity` entries.
    bool HasRoomFor(const ItemTableData& row, int capacity) const;
    /// Joins the template's stack, or else becomes the last entry. Returns that entry.
    ItemInfo& Add(const ItemTableData& row, ItemInfo item);
    /// Returns how many are left; at 0 the entry is gone.
    int64_t Remove(int64_t uid, int64_t count);
};

/// Shared by an account's characters.
struct Warehouse {
    ItemBag bag;
    int16_t size = 50;
};

inline bool IsWorn(const ItemInfo& item) { return item._equipSlot >= 0; }

}  // namespace vosk::sandbox
