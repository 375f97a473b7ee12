#pragma once

#include "items/data/ClientItemInfo.h"

namespace vosk {

enum class ItemUseOutcome {
    kRefused,
    /// Refused because the player owns no doll to summon.
    kNoDoll,
    /// The gem or restore window has taken over.
    kHandedOver,
    kUsed,
};

/// Uses a consumable, or opens the window that consumes it. A refusal is toasted, except a cool-down with `isAuto`.
/// The item must have a record and a template.
ItemUseOutcome UseConsumable(const ItemPtr& item, bool isAuto);

/// Opens the enchant window with the item as its stone.
void EnchantWithStone(const ItemPtr& stone);

inline bool IsEnchantStone(const ItemTableData& data) {
    return data.ItemSubType == kItem_EnchantStone || data.ItemSubType == kItem_AttributeChange;
}

}  // namespace vosk
