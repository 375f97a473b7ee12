#pragma once

#include <optional>
#include <vector>

#include "sandbox/rules/Companions.h"
#include "trade/goods/ShopTables.h"
#include "wire/MagicDollTempInfo.h"

namespace vosk::sandbox {

/// How long a pending draw may be redrawn, and how often.
inline constexpr int64_t kPendingSeconds = 3 * 3600;
inline constexpr uint8_t kPendingRetries = 5;

/// What one draw gave: the stacks as they now stand, and the new pending draws.
struct DrawResult {
    std::vector<MagicDollInfo> stacks;
    std::vector<MagicDollTempInfo> pending;
};

/// Whether the item template is a doll or card box that the draws open, and of which kind.
std::optional<CompanionKind> DrawBoxKind(const World& world, int32_t boxTID);
/// Whether it is a chest that gives fixed dolls or cards, without a draw.
std::optional<CompanionKind> ItemBoxKind(const World& world, int32_t boxTID);
/// Draws the box's cards, as many as its first data code says: those from the "...RetryGradeMin" grade up wait as
/// pending draws, the others join the stacks. A box that draws several gives at least one of the announced grade.
/// High ones are announced to the world.
DrawResult OpenDrawBox(World& world, Player& player, CompanionKind kind, int32_t boxTID);
/// Gives a chest's dolls or cards; returns the stacks as they now stand.
std::vector<MagicDollInfo> OpenItemBox(World& world, Player& player, CompanionKind kind, int32_t boxTID);

std::vector<MagicDollTempInfo>& PendingOf(Player& player, CompanionKind kind);
/// The pending draws with their seconds left.
std::vector<MagicDollTempInfo> ListPending(Player& player, CompanionKind kind);

enum class RerollResult : uint8_t { kSuccess, kNotEnoughCostItem, kTimeOver, kRetryCountOver, kCantGrade };
/// Pays the retry price and draws another of the same grade in place of the pending draw. Null without that draw.
std::optional<RerollResult> Reroll(World& world, Player& player, CompanionKind kind, int64_t uid);
/// Keeps a pending draw: it joins the stacks. Null without that draw.
const MagicDollInfo* KeepPending(World& world, Player& player, CompanionKind kind, int64_t uid);

}  // namespace vosk::sandbox

namespace vosk::sandbox {

/// Opens a doll or card box or chest that was just used up, and tells the player what it gave. False for any other
/// item.
bool OpenCompanionBox(World& world, Player& player, int32_t boxTID, int64_t boxUID, int64_t boxCountLeft);
/// Draws what a shop row of dolls or cards sells, `count` times its boxes, and tells the player. False for any other
/// row.
bool DrawFromShop(World& world, Player& player, const ShopItemData& row, int32_t count);

}  // namespace vosk::sandbox
