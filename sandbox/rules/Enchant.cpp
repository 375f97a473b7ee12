/*
 * Improves, lowers or changes the element of equipment with a scroll. EnchantItem and EnchantItems
 * look up the scroll with StoneRow and hand each item to EnchantOne, which lets Attempt work on a
 * copy of it. Attempt checks, takes the price, rolls and returns a result code; that code alone
 * decides whether the scroll is spent, the item destroyed or the copy written back. A new result
 * code must therefore be weighed in UsesStone as well.
 */
#include "sandbox/rules/Enchant.h"

#include "items/data/ItemEnums.h"
#include "sandbox/rules/Inventory.h"
#include "upgrades/enchant/EnchantResults.h"
#include "upgrades/enchant/EnchantTables.h"
#include "upgrades/shared/EnchantStone.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

int64_t LeftOf(Player& player, int64_t stoneUID) {
    const ItemInfo* stone = player.bag.Find(stoneUID);
    return stone ? stone->_itemCount : 0;
}

bool Roll(World& world, double odds) {
    // A world setting of 0 or more replaces the odds of every scroll; a negative one leaves them
    // in force.
    const double chance = world.enchantOdds >= 0 ? world.enchantOdds : odds;
    return world.random.Value() < chance;
}

/// Pays the row's price; a missing row costs nothing.
bool PayCost(World& world, Player& player, int32_t costRow) {
    const ItemEnchantCostTableData* cost = world.data.Find<ItemEnchantCostTableData>(costRow);
    // The tests run from left to right, so Pay is reached only with a row that has a positive
    // price.
    return !cost || cost->CostItemCount_1 <= 0 || Pay(player, cost->CostItemId_1, cost->CostItemCount_1);
}

void Announce(World& world, const Player& player, int32_t tableID) {
    for (const Player* someone : world.Players()) {
        someone->Send(S2C_WorldNotify_Item_Enchant_Send, player.info._nickName, tableID);
    }
}

// Works on the caller's copy of the item. An element stone either swaps the element and keeps its
// level, without a roll, or tries to raise the level by one.
int16_t ChangeElement(World& world, Player& player, ItemInfo& item, const ItemTableData& stone, StoneKind kind) {
    const OptionInfo* element = stone.GetOptionInfo(eOption_WeaponAttribute);
    // A stone without the option counts as element 0.
    const uint8_t attribute = static_cast<uint8_t>(element ? element->OptionValue : 0);
    const int32_t base = world.data.Note("GemEnchantTID_Start");
    const int level = item._attributeEnchant;
    if (kind == StoneKind::kAttributeChange) {
        if (level == 0) return kItem_Enchant_Result_DontChange_NotAttributeItem;
        if (item._attributeType == attribute) return kItem_Enchant_Result_DontChange_SameAttribute;
        // Changing costs the row that was paid to reach the present level: at level 3 that is base
        // + 2, while raising to level 4 below costs base + 3.
        if (!PayCost(world, player, std::max(base, base + level - 1))) return kItem_Enchant_Result_NotEnoughCostItem;
        item._attributeType = attribute;
        return kItem_Enchant_Result_Success_AttributeChange;
    }
    // A weapon at level 0 takes any element; from level 1 on it can be raised only with its own.
    if (level > 0 && item._attributeType != attribute) return kItem_Enchant_Result_NotSameAttribute;
    if (level >= world.data.Note("MaxAttributeEnchant_Enchant9_Over")) return kItem_Enchant_Result_AttributeMax;
    if (!PayCost(world, player, base + level)) return kItem_Enchant_Result_NotEnoughCostItem;
    // The price is already paid here, so a failed roll costs it, but the element and its level
    // stay.
    if (!Roll(world, kAttributeOdds)) return kItem_Enchant_Result_AttributeEnchant_Fail;
    item._attributeType = attribute;
    ++item._attributeEnchant;
    return kItem_Enchant_Result_AttributeEnchant_Success;
}

/// Tries the enchant on the bag's item; the scroll is taken by the caller when the attempt was made.
int16_t Attempt(World& world, Player& player, ItemInfo& item, const ItemTableData& stone, bool isMultiple) {
    const ItemTableData* row = world.data.Find<ItemTableData>(item._tableID);
    if (!row || !row->IsEquipment() || row->IsGemStone()) return kItem_Enchant_Result_CantEnchantNotFoundEquipItem;
    if (item._isLock) return kItem_Enchant_Result_IsLock;
    if (row->EnchantGroup != stone.EnchantGroup) return kItem_Enchant_Result_DontEnchant;
    const StoneKind kind = KindOfStone(stone);
    // Requests for several items refuse protecting and element scrolls before anything is paid.
    if (isMultiple &&
        (kind == StoneKind::kProtect || IsElementStone(kind) || stone.ItemSubType != kItem_EnchantStone)) {
        return kItem_Enchant_Result_DontEnchant;
    }
    if (IsElementStone(kind)) {
        if (!row->IsWeapon()) return kItem_Enchant_Result_DontEnchant;
        return ChangeElement(world, player, item, stone, kind);
    }
    // A cursed scroll takes the item one template back in its chain. There is no roll, but the
    // price is that of the item's present row.
    if (kind == StoneKind::kCursed) {
        if (row->Enchant == 0 || row->PrevID <= 0) return kItem_Enchant_Result_CantCurse;
        if (!PayCost(world, player, row->EnchantTID)) return kItem_Enchant_Result_NotEnoughCostItem;
        item._tableID = row->PrevID;
        return kItem_Enchant_Result_Success;
    }
    // The next template must exist before the price is taken, as the success branch below fetches
    // it without a check.
    if (row->NextID <= 0 || !world.data.Find<ItemTableData>(row->NextID)) return kItem_Enchant_Result_DontEnchant;
    if (kind == StoneKind::kProtect && !row->ProtectEnchant) return kItem_Enchant_Result_ProtectEnchantCantProgress;
    if (!PayCost(world, player, row->EnchantTID)) return kItem_Enchant_Result_NotEnoughCostItem;
    // The present level is compared, not the one to be reached: with SafeEnchant at 3, an item at
    // 3 still rises to 4 without a roll, and an item at 4 has to roll.
    const bool isSafe = row->Enchant <= row->SafeEnchant;
    // Protecting scrolls roll at the normal odds; their advantage lies in the result of a failure.
    if (isSafe || Roll(world, kind == StoneKind::kBlessed ? kBlessedOdds : kNormalOdds)) {
        item._tableID = row->NextID;
        const ItemTableData& next = world.data.Get<ItemTableData>(row->NextID);
        if (next.Enchant >= kNoticeEnchant) Announce(world, player, next.ID);
        return kItem_Enchant_Result_Success;
    }
    // EnchantOne destroys the item on the plain failure and keeps it on the protected one.
    return kind == StoneKind::kProtect ? kItem_Enchant_Result_ProtectEnchantFail : kItem_Enchant_Result_Fail;
}

/// Whether the attempt used the scroll.
bool UsesStone(int16_t result) {
    // Lists the results of attempts that went through, failures included. Refusals fall to the
    // default and leave the scroll in the bag.
    switch (result) {
        case kItem_Enchant_Result_Success:
        case kItem_Enchant_Result_Fail:
        case kItem_Enchant_Result_AttributeEnchant_Success:
        case kItem_Enchant_Result_AttributeEnchant_Fail:
        case kItem_Enchant_Result_ProtectEnchantFail:
        case kItem_Enchant_Result_Success_AttributeChange:
            return true;
        default:
            return false;
    }
}

/// One attempt on the bag, with the scroll's row already checked.
int16_t EnchantOne(World& world, Player& player, int64_t itemUID, int64_t stoneUID, const ItemTableData& stone,
                   bool isMultiple, ItemInfo& record) {
    ItemInfo* item = player.bag.Find(itemUID);
    if (!item) {
        record = ItemInfo{._uid = itemUID, ._equipSlot = -1};
        return kItem_Enchant_Result_CantEnchantNotFoundEquipItem;
    }
    // The attempt runs on a copy, so a refusal leaves the bag's item as it was, and no reference
    // into the bag has to outlive the payment.
    ItemInfo attempt = *item;
    const int16_t result = Attempt(world, player, attempt, stone, isMultiple);
    record = attempt;
    if (!UsesStone(result)) return result;
    // Must come before the item is looked up again, since removing the last scroll can move the
    // entry.
    Consume(player, stoneUID, 1);
    if (result == kItem_Enchant_Result_Fail) {
        // The scroll may have been spent, which moves entries: look the item up again.
        if (ItemInfo* broken = player.bag.Find(itemUID)) Consume(player, itemUID, broken->_itemCount);
    } else if (ItemInfo* kept = player.bag.Find(itemUID)) {
        *kept = attempt;
    }
    return result;
}

// Null when the scroll is gone, locked, or not a scroll at all. The row belongs to the game's
// tables and not to the bag, so it can still be read after the last scroll is spent.
const ItemTableData* StoneRow(World& world, Player& player, int64_t stoneUID) {
    const ItemInfo* stone = player.bag.Find(stoneUID);
    if (!stone || stone->_isLock || stone->_itemCount < 1) return nullptr;
    const ItemTableData* row = world.data.Find<ItemTableData>(stone->_tableID);
    const bool isStone = row && (row->ItemSubType == kItem_EnchantStone || row->ItemSubType == kItem_AttributeChange);
    return isStone ? row : nullptr;
}

}  // namespace

EnchantOutcome EnchantItem(World& world, Player& player, int64_t itemUID, int64_t stoneUID) {
    EnchantOutcome outcome;
    if (const ItemTableData* stone = StoneRow(world, player, stoneUID)) {
        outcome.result = EnchantOne(world, player, itemUID, stoneUID, *stone, false, outcome.item);
    } else {
        const ItemInfo* item = player.bag.Find(itemUID);
        outcome.item = item ? *item : ItemInfo{._uid = itemUID, ._equipSlot = -1};
        // Without a usable scroll, a locked item is still reported as locked.
        outcome.result = item && item->_isLock ? kItem_Enchant_Result_IsLock : kItem_Enchant_Result_DontEnchant;
    }
    // Read after the attempt, so the count already lacks the scroll that was used.
    outcome.stoneCount = LeftOf(player, stoneUID);
    return outcome;
}

MultipleEnchantOutcome EnchantItems(World& world, Player& player, const std::vector<int64_t>& itemUIDs,
                                    int64_t stoneUID) {
    MultipleEnchantOutcome outcome;
    std::vector<int64_t> seen;
    for (const int64_t uid : itemUIDs) {
        // A repeated UID adds no row of its own, so the reply can be shorter than the request.
        if (std::ranges::count(seen, uid) > 0) continue;
        seen.push_back(uid);
        Item_Enchant_Multiple_Data& row = outcome.rows.emplace_back();
        // Looked up again for each item, as the one before may have used the last scroll; the
        // remaining items are then refused.
        const ItemTableData* stone = StoneRow(world, player, stoneUID);
        // The present item is already in the list, so the maximum itself still passes and the next
        // one is refused.
        if (!stone || seen.size() > kMax_ItmeEnchantMultipleCount) {
            const ItemInfo* item = player.bag.Find(uid);
            row.itemInfo = item ? *item : ItemInfo{._uid = uid, ._equipSlot = -1};
            row.result = kItem_Enchant_Result_DontEnchant;
            continue;
        }
        row.result = static_cast<uint8_t>(EnchantOne(world, player, uid, stoneUID, *stone, true, row.itemInfo));
    }
    outcome.stoneCount = LeftOf(player, stoneUID);
    return outcome;
}

}  // namespace vosk::sandbox
