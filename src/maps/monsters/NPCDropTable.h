#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// One item that one monster can drop.
struct NPCDropTableData : BaseProperty {
    std::string NPCName;
    int32_t NPCTID = 0;
    int32_t DropItemTID = 0;
    int32_t DropItemCount = 0;
    /// Goes straight to the inventory, and is never listed.
    bool IsInvenDrop = false;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, NPCName, NPCTID, DropItemTID, DropItemCount, IsInvenDrop); }
};

struct NPCDropTable : Table<NPCDropTableData> {
    static List GetDropItemListFromNPCTID(int32_t npcTID) {
        return All([&](const Row& row) { return row.NPCTID == npcTID && !row.IsInvenDrop; });
    }
};

}  // namespace vosk
