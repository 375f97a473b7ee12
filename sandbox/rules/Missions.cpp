/*
 * Keeps each player's mission progress in player.missions and renews it lazily, with no timer at
 * the turn of a period. Listing, counting, rewarding and instant clearing all go through Entry,
 * which compares the stored period with PeriodNow and starts over when they differ. A deed raises
 * actionCount up to the row's Count, after which TakeMissionReward may be called once per period.
 */
#include "sandbox/rules/Missions.h"

#include <ctime>

#include "platform/Clock.h"
#include "quests/quest/SubQuestTable.h"
#include "sandbox/rules/GuildManagement.h"
#include "sandbox/rules/Inventory.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int64_t kDay = 24 * 60 * 60;

// Accepts null, so callers can pass a failed lookup straight in. Groups 1 to 3 are the day, week
// and month kinds of PeriodNow.
bool IsPersonal(const SubQuestTableData* row) {
    return row && !row->IsGuildQuest && row->GroupID >= 1 && row->GroupID <= 3;
}

/// A guild's mission is its members'; those of the event group never turn over.
bool IsMembers(const SubQuestTableData* row, const Player& player) {
    return row && row->IsGuildQuest && row->GroupID >= 1 && row->GroupID <= 4 && player.info._guildUID != -1;
}

bool IsPlayers(const SubQuestTableData* row, const Player& player) { return IsPersonal(row) || IsMembers(row, player); }

/// The entry of a mission, renewed when its period has turned.
MissionInfo& Entry(Player& player, const SubQuestTableData& row) {
    // The lookup creates a blank entry for a mission not met before; its tableID or period then
    // differs from the row's, and the next test fills it in.
    Player::MissionEntry& held = player.missions[row.ID];
    const int64_t period = PeriodNow(row.GroupID);
    if (held.info.tableID != row.ID || held.period != period) held = {{row.ID, 0, false}, period};
    return held.info;
}

// A row without a wanted template takes any subject, and a subject of 0 fits any row of the same
// deed.
bool AsksFor(const SubQuestTableData& row, MissionClearType deed, int32_t subject) {
    if (row.missionClearType != deed) return false;
    const int32_t wanted = row.ActionTableID_1;
    return wanted <= 0 || subject == 0 || wanted == subject;
}

}  // namespace

// Only equality between two results matters to Entry. For weeks, day 3 is a Sunday and gives (3 +
// 3) / 7 = 0, while day 4, the Monday, gives 1.
int64_t PeriodNow(int32_t kind) {
    const int64_t now = Clock::UnixSeconds();
    const int64_t day = now / kDay;
    switch (kind) {
        case 1:
            return day;
        case 2:
            // 1970-01-01 was a Thursday.
            return (day + 3) / 7;
        case 3: {
            const std::time_t seconds = now;
            std::tm utc{};
            gmtime_r(&seconds, &utc);
            // Months are numbered without a gap across the new year: tm_year 124 with tm_mon 11
            // gives 1499, and 125 with 0 gives 1500.
            return int64_t{utc.tm_year} * 12 + utc.tm_mon;
        }
        default:
            return 0;
    }
}

std::vector<MissionInfo> Missions(const World& world, Player& player) {
    std::vector<MissionInfo> missions;
    for (const SubQuestTableData& row : world.data.Rows<SubQuestTableData>()) {
        if (IsPlayers(&row, player)) missions.push_back(Entry(player, row));
    }
    return missions;
}

// Sends the entries that moved in one message, and none when nothing did. Finished or rewarded
// missions are passed over, so further deeds cause no traffic for them.
void CountMissions(const World& world, Player& player, MissionClearType deed, int32_t subject, int32_t amount) {
    std::vector<MissionInfo> changed;
    for (const SubQuestTableData& row : world.data.Rows<SubQuestTableData>()) {
        if (!IsPlayers(&row, player) || !AsksFor(row, deed, subject)) continue;
        MissionInfo& entry = Entry(player, row);
        if (entry.isGetReward || entry.actionCount >= row.Count) continue;
        // Capped at the goal: 9 of 10 with an amount of 3 becomes 10.
        entry.actionCount = std::min(entry.actionCount + amount, row.Count);
        changed.push_back(entry);
    }
    if (!changed.empty()) player.Send(S2C_Mission_List_Send, changed);
}

MissionRewardResult TakeMissionReward(World& world, Player& player, int32_t missionID) {
    const auto* row = world.data.Find<SubQuestTableData>(missionID);
    // Tested ahead of the general check, which would answer kNotFound for a guild mission the
    // player has no part in.
    if (row && row->IsGuildQuest && !IsMembers(row, player)) return MissionRewardResult::kNotGuildMember;
    if (!IsPlayers(row, player)) return MissionRewardResult::kNotFound;
    // Renewal comes first, so a reward left uncollected when the period turned is lost and the
    // answer is kNotComplete.
    MissionInfo& entry = Entry(player, *row);
    if (entry.isGetReward) return MissionRewardResult::kAlreadyGet;
    if (entry.actionCount < row->Count) return MissionRewardResult::kNotComplete;
    entry.isGetReward = true;
    if (row->IsGuildQuest) RewardGuild(world, player, row->RewardGuildExp, row->RewardGuildPoint);
    // A row whose reward item is not in the item table still succeeds, and gives no item.
    if (world.data.Find<ItemTableData>(row->RewardItemTableID)) {
        Give(world, player, row->RewardItemTableID, row->RewardItemCount);
    }
    return MissionRewardResult::kSuccess;
}

// Finishes a personal mission without rewarding it; TakeMissionReward is still needed. `cleared`
// is written only on success, and guild missions are refused.
MissionClearResult ClearMissionNow(const World& world, Player& player, int32_t missionID, MissionInfo& cleared) {
    const auto* row = world.data.Find<SubQuestTableData>(missionID);
    if (!IsPersonal(row) || !world.data.Find<ItemTableData>(row->ImmediatelyCostItemID)) {
        return MissionClearResult::kInvalidAccess;
    }
    MissionInfo& entry = Entry(player, *row);
    if (entry.isGetReward || entry.actionCount >= row->Count) return MissionClearResult::kAlreadyClear;
    if (!Pay(player, row->ImmediatelyCostItemID, row->ImmediatelyCost)) return MissionClearResult::kNotEnoughCostItem;
    entry.actionCount = row->Count;
    cleared = entry;
    return MissionClearResult::kSuccess;
}

}  // namespace vosk::sandbox
