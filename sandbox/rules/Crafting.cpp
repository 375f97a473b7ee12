/*
 * Crafts items from a recipe and one chosen alternative per material. Craft first judges what
 * holds for the whole request, such as the recipe, the choices, level and period, and a refusal
 * there fills every result. It then runs the crafts one after another: CheckOne looks at limit,
 * materials and room as the earlier crafts left them, Spend takes the materials, and a roll
 * decides between the product and a mailed refund. The caller gets one result code per craft.
 */
#include "sandbox/rules/Crafting.h"

#include "items/data/ItemTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Mail.h"
#include "sandbox/rules/Moments.h"
#include "social/chat/WorldNotifyUI.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "wire/ItemMessages.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr char kNoPeriod[] = "0000-00-00 00:00";
/// Refunds wait in the mail box this long.
constexpr int64_t kRefundKeepSeconds = 3 * 86'400;

// A start equal to kNoPeriod means the recipe has no time limit. Otherwise both ends are
// inclusive, and a time that UtcSeconds yields no value for closes the recipe.
bool IsInPeriod(const ItemCreateTableData& recipe) {
    if (recipe.CreateStartTime == kNoPeriod) return true;
    const auto start = UtcSeconds(recipe.CreateStartTime), end = UtcSeconds(recipe.CreateEndTime);
    const int64_t now = Clock::UnixSeconds();
    return start && end && now >= *start && now <= *end;
}

// Counting and spending share this test, so that a craft never counts on a locked or worn item
// that Spend would then pass over.
bool Spendable(const ItemInfo& item, int32_t tid) { return item._tableID == tid && !item._isLock && !IsWorn(item); }

int64_t SpendableCount(const Player& player, int32_t tid) {
    int64_t count = 0;
    for (const ItemInfo& item : player.bag.items) {
        if (Spendable(item, tid)) count += item._itemCount;
    }
    return count;
}

/// Takes from the spendable stacks of the template in bag order, telling the client of each.
void Spend(Player& player, int32_t tid, int64_t count) {
    while (count > 0) {
        // The search starts afresh each round because Consume changes the bag, and the uid is
        // copied out before that. For 5 from stacks of 3 and 4, the first round takes 3 and the
        // second 2.
        const auto found =
            std::ranges::find_if(player.bag.items, [&](const ItemInfo& item) { return Spendable(item, tid); });
        if (found == player.bag.items.end()) return;
        const int64_t uid = found->_uid, taken = std::min(count, found->_itemCount);
        player.Send(S2C_Item_Count_Send, uid, Consume(player, uid, taken));
        count -= taken;
    }
}

/// Whether the products of one craft fit: a stack joins its own or takes an entry; other items take one each.
bool HasRoomForProducts(const World& world, const Player& player, const ItemTableData& product, int32_t count) {
    const int free = player.info._itemInvenSize - static_cast<int>(player.bag.items.size());
    if (product.IsStack) return player.bag.HasRoomFor(product, player.info._itemInvenSize);
    // An item that does not stack needs a free entry per piece, and at least one even if the
    // recipe's count is 0 or less.
    return free >= std::max(count, 1);
}

// Points at the running count that limits the recipe, shared by a server's players or kept per
// account; null means unlimited. Indexing creates a missing entry at 0, so the caller can raise it
// directly.
int32_t* LimitBook(World& world, Account& account, const Player& player, const ItemCreateTableData& recipe) {
    if (recipe.CreateLimitCount <= 0) return nullptr;
    if (recipe.LimitType == kItemCreateLimitType_Server) return &world.serverCrafts[{player.server, recipe.ID}];
    if (recipe.LimitType == kItemCreateLimitType_Account) return &account.crafts[recipe.ID];
    return nullptr;
}

/// What stops one craft before its roll, or nothing.
std::optional<CraftResult> CheckOne(const World& world, Player& player, const ItemCreateTableData& recipe,
                                    const std::vector<int32_t>& chosen, const ItemTableData& product,
                                    const int32_t* made) {
    if (made && *made >= recipe.CreateLimitCount) return CraftResult::kCreateCountOver;
    for (size_t i = 0; i < chosen.size(); ++i) {
        const int64_t needed = recipe.MaterialItemList[i].ItemTableCount;
        if (SpendableCount(player, chosen[i]) >= needed) continue;
        const int64_t owned = player.bag.Count(chosen[i]);
        // Tells a real shortage from copies that are there but held back. With 3 needed, 5 owned
        // and 4 of them locked, only 1 is spendable and the result is kMaterialItemLock.
        return owned >= needed ? CraftResult::kMaterialItemLock : CraftResult::kNotEnoughMaterialItem;
    }
    // Room is judged before anything is spent, so entries that the materials would free do not
    // count.
    if (!HasRoomForProducts(world, player, product, recipe.ItemCount)) return CraftResult::kInventoryFull;
    return std::nullopt;
}

void Announce(World& world, const Player& player, int32_t productTID) {
    for (const Player* someone : world.Players()) {
        someone->Send(S2C_WorldNotify_Item_Get_Send, player.info._nickName, uint8_t{kItemGetTypeEnum_ItemCreate},
                      productTID, player.info._mapNum);
    }
}

}  // namespace

// Reads the same counts as LimitBook, but with find, so that asking adds no entry. Recipes without
// a limit report 0.
int32_t CraftsMade(const World& world, const Account& account, const Player& player, int32_t recipeID) {
    const ItemCreateTableData* recipe = world.data.Find<ItemCreateTableData>(recipeID);
    if (!recipe || recipe->CreateLimitCount <= 0) return 0;
    if (recipe->LimitType == kItemCreateLimitType_Server) {
        const auto found = world.serverCrafts.find({player.server, recipeID});
        return found == world.serverCrafts.end() ? 0 : found->second;
    }
    if (recipe->LimitType == kItemCreateLimitType_Account) {
        const auto found = account.crafts.find(recipeID);
        return found == account.crafts.end() ? 0 : found->second;
    }
    return 0;
}

std::vector<int16_t> Craft(World& world, Account& account, Player& player, int32_t recipeID, int32_t makeCount,
                           std::span<const uint8_t> materialIdxs) {
    const ItemCreateTableData* recipe = world.data.Find<ItemCreateTableData>(recipeID);
    if (!recipe) return {};
    const ItemTableData* product = world.data.Find<ItemTableData>(recipe->ItemTID);
    // At least 1, so that even a makeCount of 0 or less gets a result code, which the check below
    // makes kInvalidAccess.
    const int32_t count = std::clamp(makeCount, 1, kMaxCraftsPerRequest);
    const auto all = [&](CraftResult result) { return std::vector<int16_t>(count, static_cast<int16_t>(result)); };

    // One alternative for every material, each within its list.
    std::vector<int32_t> chosen;
    if (!product || makeCount < 1 || materialIdxs.size() != recipe->MaterialItemList.size())
        return all(CraftResult::kInvalidAccess);
    for (size_t i = 0; i < materialIdxs.size(); ++i) {
        const std::vector<int32_t>& ids = recipe->MaterialItemList[i].ItemTableID;
        if (materialIdxs[i] >= ids.size()) return all(CraftResult::kInvalidAccess);
        // chosen[i] stays paired with MaterialItemList[i], where CheckOne and the spending below
        // look up the amount needed.
        chosen.push_back(ids[materialIdxs[i]]);
    }
    const int32_t level = player.info._chrLevel;
    // A bound of -1 leaves that side open.
    if (recipe->CreateLevelMin != -1 && level < recipe->CreateLevelMin) return all(CraftResult::kLevelLow);
    if (recipe->CreateLevelMax != -1 && level > recipe->CreateLevelMax) return all(CraftResult::kLevelHigh);
    if (!IsInPeriod(*recipe)) return all(CraftResult::kCreateTimeOver);

    int32_t* made = LimitBook(world, account, player, *recipe);
    std::vector<int16_t> results;
    for (int32_t n = 0; n < count; ++n) {
        // Checked anew for each craft. With a limit of 3, 2 already made and 2 asked for, a
        // successful first craft makes the second kCreateCountOver.
        if (const auto refused = CheckOne(world, player, *recipe, chosen, *product, made)) {
            results.push_back(static_cast<int16_t>(*refused));
            continue;
        }
        for (size_t i = 0; i < chosen.size(); ++i) Spend(player, chosen[i], recipe->MaterialItemList[i].ItemTableCount);
        // A rate that reaches Seed succeeds without a roll. Otherwise, with a Seed of 100 and a
        // rate of 30, rolls 0 to 29 succeed.
        const bool succeeds =
            recipe->CreateRate >= recipe->Seed || world.random.Range(0, recipe->Seed) < recipe->CreateRate;
        if (succeeds) {
            Give(world, player, recipe->ItemTID, recipe->ItemCount);
            // Only successes use up the limit; a failed craft costs its materials but leaves the
            // count alone.
            if (made) ++*made;
            if (recipe->IsNoti) Announce(world, player, recipe->ItemTID);
        } else {
            for (const ItemCreateRefundItem& refund : recipe->RefundItemList)
                Post(player, MailKind::kCraftRefund, refund.RefundItemID, refund.RefundItemCount, kRefundKeepSeconds);
        }
        results.push_back(static_cast<int16_t>(succeeds ? CraftResult::kSuccess : CraftResult::kFail));
    }
    return results;
}

}  // namespace vosk::sandbox
