/*
 * Turns boxes, opened as items or bought in the shop, into dolls and cards. Draw boxes pick at
 * random from their listed rows, while item boxes give fixed contents. `OpenDrawBox` adds lower
 * grades to the player's stacks at once and parks high ones in the list behind `PendingOf`, where
 * `Reroll` can swap them for a price and `KeepPending` finally gives them. `OpenCompanionBox` and
 * `DrawFromShop` wrap the opening functions and send the results. Dolls and cards share this path,
 * with `CompanionKind` choosing the tables, notes, lists and messages.
 */
#include "sandbox/rules/CompanionDraws.h"

#include <algorithm>
#include <charconv>

#include "companions/data/CompanionTables.h"
#include "items/data/ItemBoxTables.h"
#include "items/data/ItemTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Inventory.h"
#include "social/chat/WorldNotifyUI.h"
#include "wire/CompanionMessages.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// The most cards that one box draws: as many as the result window shows.
constexpr int32_t kMostDraws = 10;

bool IsDoll(CompanionKind kind) { return kind == CompanionKind::kDoll; }

/// The grade of a doll or card row; 0 when the table lacks it.
int32_t GradeOf(const World& world, CompanionKind kind, int32_t tableID) {
    if (IsDoll(kind)) {
        const MagicDollTableData* row = world.data.Find<MagicDollTableData>(tableID);
        return row ? row->Grade : 0;
    }
    const TransformTableData* row = world.data.Find<TransformTableData>(tableID);
    return row ? row->Grade : 0;
}

int32_t NoticeGrade(const World& world, CompanionKind kind) {
    return world.data.Note(IsDoll(kind) ? "MagicDollGetNotiGrade" : "TransformGetNotiGrade");
}

int32_t PendingGrade(const World& world, CompanionKind kind) {
    return world.data.Note(IsDoll(kind) ? "MagicDollRetryGradeMin" : "TransformRetryGradeMin");
}

/// A doll or card of a high grade is news for everyone in the world.
void Announce(World& world, const Player& player, CompanionKind kind, int32_t tableID) {
    if (GradeOf(world, kind, tableID) < NoticeGrade(world, kind)) return;
    const uint8_t type = IsDoll(kind) ? kItemGetTypeEnum_MagicDollCard : kItemGetTypeEnum_TransformCard;
    for (const Player* someone : world.Players()) {
        someone->Send(S2C_WorldNotify_Item_Get_Send, player.info._nickName, type, tableID, 0);
    }
}

/// The rows that a box can give, of the grades in [minGrade, maxGrade].
std::vector<int32_t> Prizes(const World& world, CompanionKind kind, int32_t boxTID, int32_t minGrade = 0,
                            int32_t maxGrade = 99) {
    std::vector<int32_t> prizes;
    for (const ItemRandomBoxClientTableData& line : world.data.Rows<ItemRandomBoxClientTableData>()) {
        if (line.ItemTableID != boxTID) continue;
        const int32_t grade = GradeOf(world, kind, line.RandomItemTableID);
        // Grade 0, as for a row absent from this kind's table, is left out. A row that the box
        // lists twice enters twice, and `Pick` draws from entries, not from distinct rows.
        if (grade > 0 && grade >= minGrade && grade <= maxGrade) prizes.push_back(line.RandomItemTableID);
    }
    return prizes;
}

int32_t Pick(RandomSource& dice, const std::vector<int32_t>& prizes) {
    // The list must not be empty, as an index is taken without a test; the callers check first.
    return prizes[dice.Range(0, static_cast<int>(prizes.size()))];
}

MagicDollTempInfo& AddPending(World& world, Player& player, CompanionKind kind, int32_t tableID) {
    // The deadline is absolute, while `_retryEndSeconds` is a countdown as of now and has to be
    // worked out again whenever it is shown.
    const int64_t end = Clock::UnixSeconds() + kPendingSeconds;
    // The reference points into the vector, so the next addition or removal can invalidate it.
    return PendingOf(player, kind)
        .emplace_back(MagicDollTempInfo{._uid = world.NewUID(),
                                        ._tableID = tableID,
                                        ._retryCount = kPendingRetries,
                                        ._retryEndTime = end,
                                        ._retryEndSeconds = kPendingSeconds});
}

int64_t SecondsLeft(const MagicDollTempInfo& draw) {
    return std::max<int64_t>(draw._retryEndTime - Clock::UnixSeconds(), 0);
}

MagicDollTempInfo* FindPending(Player& player, CompanionKind kind, int64_t uid) {
    auto& pending = PendingOf(player, kind);
    const auto found = std::ranges::find(pending, uid, &MagicDollTempInfo::_uid);
    return found == pending.end() ? nullptr : &*found;
}

/// A draw box's first data code is how many cards it draws; one when it names none.
int32_t DrawsOf(const ItemTableData& box) {
    int32_t draws = 0;
    const std::string& code = box.DataCode[0];
    // Text without a leading number, or with one too large for the type, leaves `draws` at 0, and
    // the clamp then makes it 1; "3" gives 3 and "25" gives 10.
    std::from_chars(code.data(), code.data() + code.size(), draws);
    return std::clamp(draws, 1, kMostDraws);
}

}  // namespace

std::optional<CompanionKind> DrawBoxKind(const World& world, int32_t boxTID) {
    const ItemTableData* box = world.data.Find<ItemTableData>(boxTID);
    if (!box) return std::nullopt;
    if (box->ItemSubType == kItemSubType_MagicDollRandomBox) return CompanionKind::kDoll;
    if (box->ItemSubType == kItemSubType_TransformRandomBox) return CompanionKind::kCard;
    return std::nullopt;
}

std::optional<CompanionKind> ItemBoxKind(const World& world, int32_t boxTID) {
    const ItemTableData* box = world.data.Find<ItemTableData>(boxTID);
    if (!box) return std::nullopt;
    if (box->ItemSubType == kItemSubType_MagicDollBox) return CompanionKind::kDoll;
    if (box->ItemSubType == kItemSubType_TransformBox) return CompanionKind::kCard;
    return std::nullopt;
}

std::vector<MagicDollTempInfo>& PendingOf(Player& player, CompanionKind kind) {
    return IsDoll(kind) ? player.pendingDolls : player.pendingCards;
}

DrawResult OpenDrawBox(World& world, Player& player, CompanionKind kind, int32_t boxTID) {
    DrawResult result;
    const ItemTableData* box = world.data.Find<ItemTableData>(boxTID);
    const std::vector<int32_t> prizes = Prizes(world, kind, boxTID);
    if (!box || prizes.empty()) return result;
    const int32_t draws = DrawsOf(*box);
    RandomSource dice = CompanionDice(world, player);
    std::vector<int32_t> drawn;
    for (int32_t i = 0; i < draws; ++i) drawn.push_back(Pick(dice, prizes));
    // A bundle holds at least one of the announced grade.
    const std::vector<int32_t> high = Prizes(world, kind, boxTID, NoticeGrade(world, kind));
    const bool hasHigh =
        std::ranges::any_of(drawn, [&](int32_t id) { return GradeOf(world, kind, id) >= NoticeGrade(world, kind); });
    // The last card is drawn again from the high grades when a bundle has none, so ten draws stay
    // ten. A single draw gets no such help, and neither does a box without high grades.
    if (draws > 1 && !hasHigh && !high.empty()) drawn.back() = Pick(dice, high);

    for (const int32_t tableID : drawn) {
        // From this grade on the card is not yet the player's: it waits under a new UID until
        // `KeepPending`.
        if (GradeOf(world, kind, tableID) >= PendingGrade(world, kind)) {
            result.pending.push_back(AddPending(world, player, kind, tableID));
        } else {
            // The copy freezes the stack as it stands now; a second draw of the same card would
            // leave it behind, which is why the records are read again below.
            result.stacks.push_back(GiveCompanion(world, player, kind, tableID, 1));
        }
        Announce(world, player, kind, tableID);
    }
    // One record a card; a kind drawn twice is listed twice, each time as its stack now stands.
    for (MagicDollInfo& listed : result.stacks) listed = GiveCompanion(world, player, kind, listed._tableID, 0);
    return result;
}

std::vector<MagicDollInfo> OpenItemBox(World& world, Player& player, CompanionKind kind, int32_t boxTID) {
    std::vector<MagicDollInfo> stacks;
    for (const ItemBoxTableData& line : world.data.Rows<ItemBoxTableData>()) {
        if (line.ItemTID != boxTID || GradeOf(world, kind, line.GetItem_TableID) <= 0) continue;
        const MagicDollInfo& stack = GiveCompanion(world, player, kind, line.GetItem_TableID, line.Count);
        // Drops the older record of the same stack, so two lines for one doll are listed once with
        // the final count.
        std::erase_if(stacks, [&](const MagicDollInfo& listed) { return listed._uid == stack._uid; });
        stacks.push_back(stack);
        Announce(world, player, kind, line.GetItem_TableID);
    }
    return stacks;
}

std::vector<MagicDollTempInfo> ListPending(Player& player, CompanionKind kind) {
    std::vector<MagicDollTempInfo> listed = PendingOf(player, kind);
    // Refreshes the countdown in the copy alone. Expired draws are listed too, with 0 seconds.
    for (MagicDollTempInfo& draw : listed) draw._retryEndSeconds = SecondsLeft(draw);
    return listed;
}

std::optional<RerollResult> Reroll(World& world, Player& player, CompanionKind kind, int64_t uid) {
    MagicDollTempInfo* draw = FindPending(player, kind, uid);
    if (!draw) return std::nullopt;
    // An expired draw loses its rerolls but remains in the list, and `KeepPending` can still give
    // it.
    if (SecondsLeft(*draw) <= 0) return RerollResult::kTimeOver;
    if (draw->_retryCount == 0) return RerollResult::kRetryCountOver;
    const int32_t grade = GradeOf(world, kind, draw->_tableID);
    const RetryContentsType content =
        IsDoll(kind) ? kRetryContentsType_MagicDollCard : kRetryContentsType_TransformCard;
    const RetryTableData* price = nullptr;
    for (const RetryTableData& row : world.data.Rows<RetryTableData>()) {
        // The price depends on the retries left, not on those used: with 2 left, the row whose
        // `RetryCount` is 2 applies.
        if (row.RetryContentsType == content && row.Grade == grade && row.RetryCount == draw->_retryCount) {
            price = &row;
            break;
        }
    }
    if (!price) return RerollResult::kCantGrade;
    // Another of the same grade, from the box that the price names.
    std::vector<int32_t> prizes = Prizes(world, kind, price->UseItemTableID, grade, grade);
    // Tested before the present row is removed below. With 7 drawn, {7, 7, 9} then shrinks to {9},
    // while {7, 7} stays whole and gives 7 again.
    if (prizes.empty()) return RerollResult::kCantGrade;
    // Another row when the grade has one.
    if (std::ranges::count(prizes, draw->_tableID) < std::ssize(prizes)) std::erase(prizes, draw->_tableID);
    // Paid after the refusals above, so a failed reroll costs nothing. A price with a count of 0
    // is free.
    if (price->CostItem_Count > 0 && !Pay(player, price->CostItem_Id, price->CostItem_Count)) {
        return RerollResult::kNotEnoughCostItem;
    }
    RandomSource dice = CompanionDice(world, player);
    // Changed in place: the UID and the deadline stay, so a reroll buys no extra time.
    draw->_tableID = Pick(dice, prizes);
    --draw->_retryCount;
    draw->_retryEndSeconds = SecondsLeft(*draw);
    Announce(world, player, kind, draw->_tableID);
    return RerollResult::kSuccess;
}

const MagicDollInfo* KeepPending(World& world, Player& player, CompanionKind kind, int64_t uid) {
    auto& pending = PendingOf(player, kind);
    const auto found = std::ranges::find(pending, uid, &MagicDollTempInfo::_uid);
    if (found == pending.end()) return nullptr;
    const int32_t tableID = found->_tableID;
    // Removed before the card is given, so one draw cannot be collected twice.
    pending.erase(found);
    return &GiveCompanion(world, player, kind, tableID, 1);
}

// Returns false for an item that is neither kind of box, with nothing given or sent, so the caller
// can treat it otherwise. True means the answer went out, even when the box turned out empty.
bool OpenCompanionBox(World& world, Player& player, int32_t boxTID, int64_t boxUID, int64_t boxCountLeft) {
    if (const std::optional<CompanionKind> kind = DrawBoxKind(world, boxTID)) {
        const DrawResult drawn = OpenDrawBox(world, player, *kind, boxTID);
        if (IsDoll(*kind)) {
            player.Send(S2C_MagicDoll_Get_RandomBox_UseItem_Send, boxUID, boxCountLeft, drawn.stacks, drawn.pending);
        } else {
            player.Send(S2C_TransformCard_Get_RandomBox_UseItem_Send, boxUID, boxCountLeft, drawn.stacks,
                        drawn.pending);
        }
        return true;
    }
    if (const std::optional<CompanionKind> kind = ItemBoxKind(world, boxTID)) {
        const std::vector<MagicDollInfo> stacks = OpenItemBox(world, player, *kind, boxTID);
        if (IsDoll(*kind)) {
            player.Send(S2C_MagicDoll_Get_ItemBox_Send, stacks);
        } else {
            player.Send(S2C_TransformCard_Get_ItemBox_Send, stacks);
        }
        return true;
    }
    return false;
}

bool DrawFromShop(World& world, Player& player, const ShopItemData& row, int32_t count) {
    const bool isDoll = row.ItemType == kShop_MagicDollRandomBox;
    if (!isDoll && row.ItemType != kShop_TransformCardRandomBox) return false;
    const CompanionKind kind = isDoll ? CompanionKind::kDoll : CompanionKind::kCard;
    DrawResult all;
    const ShopPackageTableData* package = world.data.Find<ShopPackageTableData>(row.ID);
    // A missing package skips the loop, and the client still gets its answer with empty lists.
    for (int32_t time = 0; package && time < count; ++time) {
        for (const ShopPackagePresent& present : package->PresentList) {
            // Other presents in the package are passed over here, since `DrawBoxKind` gives them
            // the other kind or no value.
            if (DrawBoxKind(world, present.PresentItemID) != kind) continue;
            // Buying 2 packages with 5 boxes each opens 10, and the high-grade rule for bundles
            // applies to each box separately.
            for (int32_t box = 0; box < present.PresentItemCount; ++box) {
                DrawResult drawn = OpenDrawBox(world, player, kind, present.PresentItemID);
                all.stacks.insert(all.stacks.end(), drawn.stacks.begin(), drawn.stacks.end());
                all.pending.insert(all.pending.end(), drawn.pending.begin(), drawn.pending.end());
            }
        }
    }
    // Each box refreshed its own records, but later boxes may have added to the same stacks, so
    // the records are read again with a count of 0.
    for (MagicDollInfo& listed : all.stacks) listed = GiveCompanion(world, player, kind, listed._tableID, 0);
    if (isDoll) {
        player.Send(S2C_MagicDoll_Get_RandomBox_ShopBuy_Send, row.ID, all.stacks, all.pending);
    } else {
        player.Send(S2C_TransformCard_Get_RandomBox_ShopBuy_Send, row.ID, all.stacks, all.pending);
    }
    return true;
}

}  // namespace vosk::sandbox
