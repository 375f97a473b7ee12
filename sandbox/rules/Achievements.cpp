/*
 * Keeps one record for each achievement group, which climbs through the group's stages. Every
 * entry point first makes the missing records, so the order of calls does not matter. Deeds raise
 * the counts and push only the records that changed; taking a reward moves the record on to the
 * next stage.
 */
#include "sandbox/rules/Achievements.h"

#include "quests/achievements/AchievementTable.h"
#include "sandbox/rules/Inventory.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// Makes the records of the groups that have none yet, at their first stage in the table.
void Begin(const World& world, Player& player) {
    for (const AchievementTableData& row : world.data.Rows<AchievementTableData>()) {
        // Level stages start from the player's present level, as levels gained earlier would
        // otherwise not count; the others start at 0.
        const int32_t count = row.missionClearType == kMissionClearType_LevelUp ? player.info._chrLevel : 0;
        // An existing record is left alone, so the group's first row in the table wins: with rows
        // 101 and 102 in one group, the record starts at 101.
        player.achievements.try_emplace(row.GroupID, AchievementInfo{row.ID, row.GroupID, count, false});
    }
}

bool AsksFor(const AchievementTableData& stage, MissionClearType deed, int32_t subject) {
    if (stage.missionClearType != deed) return false;
    // A stage without a target takes any subject, and subject 0 fits any stage. A stage for 7
    // takes 7 and 0 but not 8.
    return stage.ActionTableID_1 <= 0 || subject == 0 || stage.ActionTableID_1 == subject;
}

}  // namespace

std::vector<AchievementInfo> Achievements(const World& world, Player& player) {
    Begin(world, player);
    std::vector<AchievementInfo> records;
    for (const auto& [group, record] : player.achievements) records.push_back(record);
    return records;
}

void CountAchievements(const World& world, Player& player, MissionClearType deed, int32_t subject, int32_t amount) {
    Begin(world, player);
    std::vector<AchievementInfo> changed;
    for (auto& [group, record] : player.achievements) {
        const auto* stage = world.data.Find<AchievementTableData>(record.tableID);
        if (record.isGetReward || !stage || !AsksFor(*stage, deed, subject)) continue;
        // A level replaces the count, while other deeds add to it.
        const int32_t count = deed == kMissionClearType_LevelUp ? player.info._chrLevel : record.actionCount + amount;
        if (count == record.actionCount) continue;
        record.actionCount = count;
        changed.push_back(record);
    }
    if (!changed.empty()) player.Send(S2C_Achievement_List_Send, changed);
}

AchievementRewardResult TakeAchievementReward(World& world, Player& player, int32_t stageID) {
    Begin(world, player);
    const auto* stage = world.data.Find<AchievementTableData>(stageID);
    const auto held = stage ? player.achievements.find(stage->GroupID) : player.achievements.end();
    // Only the group's current stage can be claimed; an earlier or later one is kNotFound.
    if (held == player.achievements.end() || held->second.tableID != stageID) return AchievementRewardResult::kNotFound;
    AchievementInfo& record = held->second;
    if (record.isGetReward) return AchievementRewardResult::kAlreadyGet;
    if (record.actionCount < stage->Count) return AchievementRewardResult::kNotComplete;
    if (world.data.Find<AchievementTableData>(stage->NextID)) {
        // The count is kept, so 12 deeds on a stage of 10 carry over to the next.
        record.tableID = stage->NextID;
    } else {
        // The last stage stays in place, marked as taken, and is counted no further.
        record.isGetReward = true;
    }
    // Still the claimed stage's row, although the record has moved on. The shorter list sets the
    // end.
    for (size_t i = 0; i < stage->ItemTIDList.size() && i < stage->ItemCountList.size(); ++i) {
        if (world.data.Find<ItemTableData>(stage->ItemTIDList[i])) {
            Give(world, player, stage->ItemTIDList[i], stage->ItemCountList[i]);
        }
    }
    return AchievementRewardResult::kSuccess;
}

}  // namespace vosk::sandbox
