// The inventory, the warehouse and the shops.

#include "items/warehouse/WarehouseTable.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/ItemUse.h"
#include "sandbox/rules/Trade.h"
#include "trade/npcshop/NPCShopTable.h"
#include "wire/ItemMessages.h"
#include "wire/TradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// For the replies whose rule has no result enumeration of its own: TakeOff and Lock choose between
// these two. The other handlers convert their rule's result with Code.
constexpr int16_t kSuccess = 0, kNotFound = 1;

void TellInventory(Session& session) { session.Reply(S2C_ItemInven_Send, session.player->bag.items); }

void PutOn(Session& session, int64_t uid) {
    const Equipped equipped = Equip(session.GetWorld(), *session.player, uid);
    session.Reply(S2C_Item_Equip_Send, Code(equipped.result), uid, equipped.slot, equipped.takenOff);
}

// Unequip returns an optional slot. If it holds 3, the reply says kSuccess with slot 3; if it is
// empty, the reply says kNotFound with slot -1.
void TakeOff(Session& session, int64_t uid) {
    const auto slot = Unequip(session.GetWorld(), *session.player, uid);
    session.Reply(S2C_Item_UnEquip_Send, slot ? kSuccess : kNotFound, slot.value_or(-1), uid);
}

void Use(Session& session, int64_t uid) {
    const UseResult result = CheckUse(session.GetWorld(), *session.player, uid);
    // The lambda captures locals by reference, so UseItem must call it before Use returns and must
    // not keep it for later.
    const auto reply = [&](int64_t left) { session.Reply(S2C_Item_Use_Send, Code(result), uid, left); };
    // On success UseItem takes over the answer and passes the amount left to the callback.
    // Replying here as well would answer the request twice.
    if (result == UseResult::kSuccess) return UseItem(session.GetWorld(), *session.player, uid, reply);
    const ItemInfo* item = session.player->bag.Find(uid);
    // A refused use reports the stack as it stands: 5 potions stay 5. An item that isn't in the
    // bag counts as 0.
    reply(item ? item->_itemCount : 0);
}

// The flag is set to the requested value, not toggled, so repeating a request changes nothing. A
// UID that isn't in the bag gets kNotFound and leaves the bag alone.
void Lock(Session& session, int64_t uid, bool isLock) {
    ItemInfo* item = session.player->bag.Find(uid);
    if (item) item->_isLock = isLock;
    session.Reply(S2C_Item_Lock_Send, item ? kSuccess : kNotFound, uid, isLock);
}

// UID and count are echoed as requested even when the deletion is refused, so the client must go
// by the result code.
void Delete(Session& session, int64_t uid, int64_t count) {
    session.Reply(S2C_Item_Delete_Send, Code(DeleteItem(session.GetWorld(), *session.player, uid, count)), uid, count);
}

// There is no result code: the whole bag is sent again, and the client takes its order from that.
// Sort answers the same way.
void Swap(Session& session, int64_t movedUID, int64_t targetUID) {
    SwapItems(session.player->bag, movedUID, targetUID);
    TellInventory(session);
}

void Sort(Session& session) {
    SortBag(session.GetWorld(), session.player->bag);
    TellInventory(session);
}

void ExpandInventory(Session& session) {
    const GameData& data = session.GetWorld().data;
    // This must stay a reference: Expand changes the size in the player's info through it, and the
    // reply then sends the new value. A copy would lose the expansion.
    int16_t& size = session.player->info._itemInvenSize;
    const auto result =
        Expand(*session.player, size, data.Note("ItemInven_Expand_Slot"), data.Note("ItemInven_Expand_Ruby"));
    session.Reply(S2C_ItemInven_Expand_Send, Code(result), size);
}

void TellWarehouse(Session& session) {
    // The warehouse belongs to the account, while the bag and the auto-keep marks belong to the
    // player.
    const Warehouse& warehouse = session.account->warehouse;
    session.Reply(S2C_Warehouse_ItemList_Send, warehouse.size, warehouse.bag.items);
}

void StoreItems(Session& session, const WarehouseLines& lines) {
    const auto result = Deposit(session.GetWorld(), *session.player, session.account->warehouse, lines);
    // The lines are confirmed only on success. A refusal sends an empty list, so the client has
    // nothing to move.
    session.Reply(S2C_Warehouse_ItemIn_Send, Code(result),
                  result == DepositResult::kSuccess ? lines : WarehouseLines());
}

void FetchItems(Session& session, const WarehouseLines& lines) {
    const auto result = Withdraw(session.GetWorld(), *session.player, session.account->warehouse, lines);
    session.Reply(S2C_Warehouse_ItemOut_Send, Code(result));
}

void ExpandWarehouse(Session& session) {
    const GameData& data = session.GetWorld().data;
    // Again a reference, this time into the account's warehouse, although the player is the one
    // passed to Expand. The ruby balance is read after the call, so it reflects the payment.
    int16_t& size = session.account->warehouse.size;
    const auto result =
        Expand(*session.player, size, data.Note("WarehouseExpand_Slot"), data.Note("WarehouseExpand_Ruby"));
    session.Reply(S2C_Warehouse_Expand_Send, Code(result), size, session.player->info._ruby);
}

void TellAutoKeep(Session& session) {
    const std::set<int32_t>& marks = session.player->autoKeep;
    // The marks are kept in a set, so the list goes out in ascending order without duplicates.
    session.Reply(S2C_Warehouse_AutoKeep_List_Send, std::vector(marks.begin(), marks.end()));
}

void SetAutoKeep(Session& session, const std::vector<WarehouseAutoKeepInfo>& changes) {
    for (const auto& [id, isKept] : changes) {
        // Erasing first makes each change replace the old mark, and an ID without a table row ends
        // up unmarked. The last entry for an ID wins: 7 on, then 7 off, leaves 7 unmarked. IDs not
        // mentioned keep their marks, and no reply is sent.
        session.player->autoKeep.erase(id);
        if (isKept && session.GetWorld().data.Find<WarehouseTableData>(id)) session.player->autoKeep.insert(id);
    }
}

void BuyItems(Session& session, int64_t npcUID, const std::vector<BuyItemInfo>& lines) {
    const Purchase purchase = Buy(session.GetWorld(), *session.player, npcUID, lines);
    session.Reply(S2C_NPCShop_Buy_Send, Code(purchase.result), session.player->info._gold, purchase.items);
}

// The lines are taken by value so that they can be emptied on a refusal, which keeps the client
// from removing items that weren't sold. The gold is sent either way.
void SellItems(Session& session, int64_t npcUID, std::vector<SellItemInfo> lines) {
    const SellResult result = Sell(session.GetWorld(), *session.player, npcUID, lines);
    if (result != SellResult::kSuccess) lines.clear();
    session.Reply(S2C_Item_Sell_Send, Code(result), lines, session.player->info._gold);
}

void TellAutoBuy(Session& session) {
    std::vector<ShopAutoBuyInfo> list;
    for (const auto& [lineID, count] : session.player->autoBuy) list.push_back({lineID, count});
    session.Reply(S2C_NPCShop_AutoBuy_List_Send, list);
}

void SetAutoBuy(Session& session, const std::vector<ShopAutoBuyInfo>& changes) {
    for (const auto& [lineID, count] : changes) {
        const auto* line = session.GetWorld().data.Find<NPCShopTableData>(lineID);
        // The old entry goes in every case, so a count of 0 or less, an unknown line or one
        // without AutoBuy just clears it. For a valid line, 50 replaces an earlier 20 instead of
        // adding to it.
        session.player->autoBuy.erase(lineID);
        // A typed amount may pass the line's most for one order; it is kept as typed.
        if (line && line->AutoBuy && count > 0) session.player->autoBuy[lineID] = count;
    }
}

}  // namespace

VOSK_FAMILY(Items) {
    VOSK_ROUTE(kGame, C2S_ItemInven, TellInventory);
    VOSK_ROUTE(kGame, C2S_Item_Equip, PutOn);
    VOSK_ROUTE(kGame, C2S_Item_UnEquip, TakeOff);
    VOSK_ROUTE(kGame, C2S_Item_Use, Use);
    VOSK_ROUTE(kGame, C2S_Item_Lock, Lock);
    VOSK_ROUTE(kGame, C2S_Item_Delete, Delete);
    VOSK_ROUTE(kGame, C2S_ItemInven_MoveSlot, Swap);
    VOSK_ROUTE(kGame, C2S_ItemInven_Alignment, Sort);
    VOSK_ROUTE(kGame, C2S_ItemInven_Expand, ExpandInventory);

    VOSK_ROUTE(kGame, C2S_Warehouse_ItemList, TellWarehouse);
    VOSK_ROUTE(kGame, C2S_Warehouse_ItemIn, StoreItems);
    VOSK_ROUTE(kGame, C2S_Warehouse_ItemOut, FetchItems);
    VOSK_ROUTE(kGame, C2S_Warehouse_Expand, ExpandWarehouse);
    VOSK_ROUTE(kGame, C2S_Warehouse_AutoKeep_List, TellAutoKeep);
    VOSK_ROUTE(kGame, C2S_Warehouse_AutoKeep_Set, SetAutoKeep);
    // Resetting empties the marks and sends no reply, just as SetAutoKeep does. The auto-buy reset
    // below works the same way.
    VOSK_ROUTE(kGame, C2S_Warehouse_AutoKeep_Reset, [](Session& session) { session.player->autoKeep.clear(); });

    VOSK_ROUTE(kGame, C2S_NPCShop_Buy, BuyItems);
    VOSK_ROUTE(kGame, C2S_Item_Sell, SellItems);
    VOSK_ROUTE(kGame, C2S_NPCShop_AutoBuy_List, TellAutoBuy);
    VOSK_ROUTE(kGame, C2S_NPCShop_AutoBuy_Set, SetAutoBuy);
    VOSK_ROUTE(kGame, C2S_NPCShop_AutoBuy_Reset, [](Session& session) { session.player->autoBuy.clear(); });
}

}  // namespace vosk::sandbox
