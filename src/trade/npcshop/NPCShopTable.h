#pragma once

#include <algorithm>

#include "foundation/tables/Cells.h"
#include "foundation/tables/Table.h"

namespace vosk {

/// One line of one shop.
struct NPCShopTableData : BaseProperty {
    /// The shop: an NPC row's `NPCShopTableID`, not its id.
    int32_t NPCTableID = 0;
    int32_t ItemTableID = 0;
    int32_t CostItem = 0;
    int32_t Price = 0;
    /// 0 is any level.
    int32_t BuyMaxLevel = 0;
    bool AutoBuy = false;
    /// The most that one entry of the buy list may hold.
    int32_t AutoMax = 0;
    /// "0" for every class, or class ids separated by commas.
    std::string UseCharacter;
    /// The skill that the item teaches; 0 for none.
    int32_t SkillID = 0;

    bool CheckUseCharacter(int32_t classID) const {
        return UseCharacter == "0" || std::ranges::count(NumbersOrZero(UseCharacter), classID) > 0;
    }

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, NPCTableID, ItemTableID, CostItem, Price, BuyMaxLevel, AutoBuy, AutoMax, UseCharacter,
                     SkillID);
    }
};

struct NPCShopTable : Table<NPCShopTableData> {
    static List GetItemList(int32_t npcTableID) { return AllWith(&Row::NPCTableID, npcTableID); }
};

}  // namespace vosk
