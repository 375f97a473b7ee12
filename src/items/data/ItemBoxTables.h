#pragma once

#include "foundation/tables/Table.h"
#include "world/player/CharacterTable.h"

namespace vosk {

/// One line of the fixed contents of the box `ItemTID`.
struct ItemBoxTableData : BaseProperty {
    int32_t ItemTID = 0;
    std::string ItemBoxName;
    int32_t GetItem_TableID = 0;
    std::string GetItemName;
    int32_t Count = 0;
    /// The class that the line is for.
    CharacterIDEnum CharacterID{};

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, ItemTID, ItemBoxName, GetItem_TableID, GetItemName, Count, CharacterID);
    }
};

struct ItemBoxTable : Table<ItemBoxTableData> {
    static List GetDataByItemTID(int32_t tid) { return AllWith(&Row::ItemTID, tid); }
};

/// One thing that may come out of the random box `ItemTableID`.
struct ItemRandomBoxClientTableData : BaseProperty {
    int32_t ItemTableID = 0;
    int32_t RandomItemTableID = 0;
    int32_t Grade = 0;
    int32_t ItemCountStart = 0;
    int32_t ItemCountLast = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, ItemTableID, RandomItemTableID, Grade, ItemCountStart, ItemCountLast);
    }
};

struct ItemRandomBoxClientTable : Table<ItemRandomBoxClientTableData> {
    /// What the box can give.
    static List GetItemList(int32_t boxTID) { return AllWith(&Row::ItemTableID, boxTID); }
    /// The boxes that can give the item.
    static List GetItemListByRandomBoxID(int32_t itemTID) { return AllWith(&Row::RandomItemTableID, itemTID); }
};

}  // namespace vosk
