/*
 * Sells a guild its shop buffs and house rents and answers what it holds of either. Both purchases
 * check that the buyer is a manager before weighing levels, limits and price, and they change the
 * stored guild only once nothing can refuse any more, apart from the empty state that a first look
 * at a buff leaves. Ends are stored as absolute times, while callers receive seconds left.
 * StepGuildHouses has to run repeatedly for members to hear of an ended rent.
 */
#include "sandbox/rules/GuildBenefits.h"

#include "guild/buffs/GuildBuffShopTable.h"
#include "guild/house/GuildHouseTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Shop.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr uint8_t kSubMaster = 2;
constexpr uint8_t kNoGuildHouse = 13, kGuildHouseEnded = 17;

int64_t Now() { return Clock::UnixSeconds(); }

// An end that has passed gives 0, never a negative number, so 0 can stand for both ended and never
// rented.
int64_t SecondsLeft(int64_t endsAt) { return std::max<int64_t>(endsAt - Now(), 0); }

bool IsManager(StoredGuild& guild, const Player& player) {
    const GuildMember* member = MemberOf(guild, player.info._chrUID);
    return member && member->grade >= kSubMaster;
}

/// The purchases that count against the row's limit now: those of an earlier period no longer do.
int32_t CountedPurchases(const GuildShopTableData& row, const StoredGuild::ShopBuff& buff) {
    // A stale count is not cleared when its period passes; it is only read as 0 here. With 3
    // purchases stored for an earlier period, the result is 0 until BuyGuildBuff writes the
    // current period.
    return buff.period == PeriodOf(row.LimitType) ? buff.buyCount : 0;
}

GuildBuffShopInfo StateOf(const GuildShopTableData& row, const StoredGuild::ShopBuff& buff) {
    return {._tid = row.ID, ._buyCount = CountedPurchases(row, buff), ._endTime = SecondsLeft(buff.endsAt)};
}

}  // namespace

std::vector<GuildBuffShopInfo> ListGuildBuffs(World& world, const Player& player) {
    std::vector<GuildBuffShopInfo> list;
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return list;
    // Walking the table instead of the guild's map gives shop order and leaves out states whose
    // row no longer exists.
    for (const GuildShopTableData& row : world.data.Rows<GuildShopTableData>()) {
        const auto found = guild->shopBuffs.find(row.ID);
        if (found != guild->shopBuffs.end()) list.push_back(StateOf(row, found->second));
    }
    return list;
}

GuildBuffBuyResult BuyGuildBuff(World& world, const Player& player, int32_t shopTID, GuildBuffShopInfo& state,
                                int64_t& guildPoint) {
    // Both outputs are set before the first check, so a refusal still hands back defined values.
    // The points stay -1 until the manager check has passed.
    state = {._tid = shopTID};
    guildPoint = -1;
    StoredGuild* guild = GuildOf(world, player);
    const GuildShopTableData* row = world.data.Find<GuildShopTableData>(shopTID);
    if (!guild || !IsManager(*guild, player)) return GuildBuffBuyResult::kNotGuildManager;
    guildPoint = guild->info.guildPoint;
    if (!row || !row->IsShow) return GuildBuffBuyResult::kNotFound;
    // For a buff the guild never bought, the subscript creates an empty state, which remains even
    // if a check below refuses.
    StoredGuild::ShopBuff& buff = guild->shopBuffs[row->ID];
    state = StateOf(*row, buff);
    if (guild->info.level < row->GuildLv) return GuildBuffBuyResult::kLowGuildLevel;
    // A LimitCount of 0 or less means no limit. With a limit of 3, the third purchase of a period
    // passes at count 2 and the fourth is refused at 3.
    if (row->LimitCount > 0 && state._buyCount >= row->LimitCount) return GuildBuffBuyResult::kBuyCountMax;
    if (guild->info.guildPoint < row->CostCount) return GuildBuffBuyResult::kNotEnoughGuildPoint;
    guild->info.guildPoint -= row->CostCount;
    guildPoint = guild->info.guildPoint;
    // Counting on from the filtered count restarts at 1 in a new period, so count and period must
    // be written together.
    buff.buyCount = state._buyCount + 1;
    buff.period = PeriodOf(row->LimitType);
    // A buff in force runs on from its end; one that has ended starts now.
    buff.endsAt = std::max(buff.endsAt, Now()) + std::max(row->DurationTime, 0);
    // The state taken above is from before the purchase. With 600 seconds left and a DurationTime
    // of 3600, the caller now gets 4200.
    state = StateOf(*row, buff);
    return GuildBuffBuyResult::kSuccess;
}

std::vector<GuildHouseInfo> ListGuildHouses(World& world, const Player& player) {
    std::vector<GuildHouseInfo> list;
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return list;
    for (const auto& [tid, rent] : guild->houses) list.push_back({._tid = tid, ._endTime = SecondsLeft(rent.endsAt)});
    return list;
}

GuildHouseBuyResult RentGuildHouse(World& world, Player& player, int32_t houseTID, int64_t& endTime) {
    endTime = 0;
    StoredGuild* guild = GuildOf(world, player);
    const GuildHouseTableData* house = world.data.Find<GuildHouseTableData>(houseTID);
    if (!guild || !IsManager(*guild, player)) return GuildHouseBuyResult::kNotGuildManager;
    if (!house) return GuildHouseBuyResult::kNotFound;
    const auto found = guild->houses.find(houseTID);
    // An ended rent and a house never rented both leave 0 here, so both take the opening price and
    // time below.
    const int64_t left = found != guild->houses.end() ? SecondsLeft(found->second.endsAt) : 0;
    endTime = left;
    if (guild->info.level < house->GuildLimitLv) return GuildHouseBuyResult::kLowGuildLevel;
    const bool isRented = left > 0;
    // Only an extension is held to the maximum. With 550000 seconds left, an extension of 86400
    // and a maximum of 604800, the sum of 636400 is refused.
    if (isRented && left + house->ExtensionTime > house->RentTimeMax) return GuildHouseBuyResult::kRentalTimeMax;
    const int32_t costTID = isRented ? house->ExtensionCostItemID : house->OpenCostItemID;
    const int32_t cost = isRented ? house->ExtensionCostCount : house->OpenCostCount;
    // Paying is the last step that can refuse, so no earlier refusal costs anything.
    if (!Pay(player, costTID, cost)) return GuildHouseBuyResult::kNotEnoughCostItem;
    const int64_t added = std::max(isRented ? house->ExtensionTime : house->OpenTime, 0);
    // The whole record is replaced. Clearing isEndTold matters after an ended rent: otherwise
    // StepGuildHouses would stay silent about the new end.
    guild->houses[houseTID] = {.endsAt = Now() + left + added, .isEndTold = false};
    endTime = left + added;
    return GuildHouseBuyResult::kSuccess;
}

void StepGuildHouses(World& world) {
    const int64_t now = Now();
    for (auto& [uid, guild] : world.guilds) {
        for (auto& [tid, rent] : guild.houses) {
            if (rent.isEndTold || rent.endsAt > now) continue;
            // Marked even if no member is there to hear it, so a player who arrives later is not
            // told.
            rent.isEndTold = true;
            for (const Player* player : world.Players()) {
                if (player->info._guildUID == uid) player->Send(S2C_Guild_House_Expire_Send);
            }
        }
    }
}

uint8_t FindGuildHouse(const World& world, const Player& player, int32_t& mapID) {
    // A guild that never rented a house may not have been asked about yet, so the guilds are read as they stand.
    const auto guild = world.guilds.find(player.info._guildUID);
    if (guild == world.guilds.end() || guild->second.houses.empty()) return kNoGuildHouse;
    for (const auto& [tid, rent] : guild->second.houses) {
        const GuildHouseTableData* house = world.data.Find<GuildHouseTableData>(tid);
        // A house without a table row is passed over like an ended one; if no rent qualifies, the
        // answer is kGuildHouseEnded and mapID is left untouched.
        if (!house || SecondsLeft(rent.endsAt) <= 0) continue;
        mapID = house->WorldMapTID;
        return 0;
    }
    return kGuildHouseEnded;
}

}  // namespace vosk::sandbox
