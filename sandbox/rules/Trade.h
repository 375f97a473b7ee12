#pragma once

#include "sandbox/rules/World.h"
#include "wire/BuyItemInfo.h"
#include "wire/SellItemInfo.h"
#include "wire/WarehouseInOutItemInfo.h"

// Dealings with the townspeople. Each takes a list of lines, and carries out all of them or none.

namespace vosk::sandbox {

enum class BuyResult : int16_t { kSuccess, kCannotPay, kTooHeavy, kInventoryFull, kNotSoldHere, kNoSuchNpc };
struct Purchase {
    BuyResult result = BuyResult::kSuccess;
    /// The entries that are new or have grown.
    std::vector<ItemInfo> items;
};
Purchase Buy(World& world, Player& player, int64_t npcUID, const std::vector<BuyItemInfo>& lines);

enum class SellResult : uint8_t { kSuccess, kNotSellable, kBadCount, kNoSuchNpc, kNotABuyer };
SellResult Sell(World& world, Player& player, int64_t npcUID, const std::vector<SellItemInfo>& lines);

using WarehouseLines = std::vector<WarehouseInOutItemInfo>;

/// Whether the player is on a map that has a warehouse keeper.
bool IsAtWarehouse(const World& world, const Player& player);

enum class DepositResult : int16_t { kSuccess, kWarehouseFull, kInvalid };
DepositResult Deposit(World& world, Player& player, Warehouse& warehouse, const WarehouseLines& lines);

enum class WithdrawResult : int16_t { kSuccess, kInventoryFull, kNotEnoughGold, kInvalid };
WithdrawResult Withdraw(World& world, Player& player, Warehouse& warehouse, const WarehouseLines& lines);

}  // namespace vosk::sandbox
