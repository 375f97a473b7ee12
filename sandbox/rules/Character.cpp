/*
 * Builds a new character and then keeps its level, stat points, HP and MP in step. `Outfit` sets
 * up the player on whom the rest work. Experience flows through `GainExp` into `SetLevel`, which
 * grants points that `SpendStatPoints` turns into stats and `ResetStats` hands back. `SetHp` and
 * `SetMp` clamp against maxima that `FillUp` or `Refresh` must have computed beforehand.
 */
#include "sandbox/rules/Character.h"

#include "platform/Clock.h"
#include "sandbox/rules/Achievements.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/ItemUse.h"
#include "sandbox/rules/Mail.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Quests.h"
#include "sandbox/rules/Skills.h"
#include "sandbox/rules/Stats.h"
#include "wire/WorldMessages.h"
#include "world/player/CharacterInfoEnum.h"
#include "world/player/CharacterTable.h"
#include "world/player/LevelTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int32_t kStarterKit = 10401;
constexpr double kRecoverySeconds = 4;
constexpr int kTownRecoveryFactor = 6;
// The order must match the values in `SetClassStats` and the points passed to `SpendStatPoints`,
// since both pair them by index.
constexpr std::array kStats = {&CharacterStatsInfo::_str, &CharacterStatsInfo::_dex, &CharacterStatsInfo::_con,
                               &CharacterStatsInfo::_int, &CharacterStatsInfo::_wiz};

void SetClassStats(const World& world, Player& player) {
    const auto& row = world.data.Get<CharacterTableData>(player.info._tableID);
    const std::array values = {row.Str, row.Dex, row.Con, row.Int, row.Wiz};
    for (size_t i = 0; i < kStats.size(); ++i) player.stats.*kStats[i] = values[i];
    // One point for each level above the first: 9 at level 10. As the class values overwrite the
    // stats as well, spent points come back through this line.
    player.stats._bonusStat = player.info._chrLevel - 1;
}

void FillUp(const World& world, Player& player) {
    player.stats._hp = player.stats._maxHp = MaxHp(world, player);
    player.stats._mp = player.stats._maxMp = MaxMp(world, player);
}

/// Wears the kit's gear, reads its books, and lays out the quick bar. Healing potions have a slot of their own. Gems
/// stay in the bag, for the player to set in the gem panel.
void Unpack(World& world, Player& player) {
    std::vector<QuickSlotInfo> bar;
    // Walks a copy, because removing a used book changes the bag's own list.
    for (const ItemInfo& item : std::vector(player.bag.items)) {
        const auto& row = world.data.Get<ItemTableData>(item._tableID);
        if (row.IsEquipment() && !row.IsGemStone()) {
            Equip(world, player, item._uid);
        } else if (const int skill = OptionOf(row, eOption_LearnSkill)) {
            Learn(player, skill);
            player.bag.Remove(item._uid, item._itemCount);
            // Skills go to the front, so books A and B followed by an item C give B, A, C.
            bar.insert(bar.begin(), {._slotType = kQuickSlotSkill, ._slotValue = skill});
        } else if (!OptionOf(row, eOption_HpRecovery)) {
            bar.push_back({._slotType = kQuickSlotItem, ._slotValue = item._uid});
        }
    }
    ClearQuickSlots(player);
    for (uint8_t i = 0; i < bar.size(); ++i) SetQuickSlot(player, {i, bar[i]._slotType, bar[i]._slotValue});
}

}  // namespace

void Outfit(World& world, Player& player) {
    UserCharacterInfo& info = player.info;
    const Cell start = world.GetMap(World::kStartMap).start;
    player.uid = info._chrUID;
    info._chrLevel = 1;
    info._mapNum = World::kStartMap;
    info._x = start.x;
    info._z = start.z;
    info._itemInvenSize = kStartInventorySize;
    info._equipItem.fill(kNoUID);
    info._guildUID = kNoUID;
    // Needs the level set above, from which it derives the free points.
    SetClassStats(world, player);
    for (const auto& [tid, count] : BoxContents(world, player, kStarterKit)) Give(world, player, tid, count);
    Unpack(world, player);
    // Comes after `Unpack`, so that the maxima take in the gear just worn.
    FillUp(world, player);
    BeginQuestLine(world, player);
    PostWelcomeMail(player);
}

void Refresh(World& world, Player& player) {
    player.stats._maxHp = MaxHp(world, player);
    player.stats._maxMp = MaxMp(world, player);
    // Setting the present value again clamps it to the new maximum: 90 HP under a maximum lowered
    // to 80 becomes 80.
    SetHp(player, player.stats._hp);
    SetMp(player, player.stats._mp);
    player.Send(S2C_Character_AttackSpeed_Send, SwingMilliseconds(world, player));
    if (player.map) world.Announce(player);
}

void SetHp(Player& player, int hp) {
    player.stats._hp = std::clamp(hp, 0, player.stats._maxHp);
    player.Send(S2C_Character_Hp_Send, player.stats._hp, player.stats._maxHp);
}

void SetMp(Player& player, int mp) {
    player.stats._mp = std::clamp(mp, 0, player.stats._maxMp);
    player.Send(S2C_Character_Mp_Send, player.stats._mp, player.stats._maxMp);
}

void StepRecovery(World& world, Player& player) {
    if (!player.CanAct() || Clock::Now() < player.nextRecoveryTime) return;
    // Set before the weight test, so an overloaded player who sheds the load still waits out the
    // interval.
    player.nextRecoveryTime = Clock::Now() + kRecoverySeconds;
    if (WeightRate(world, player, player.bag) >= world.data.Note("WeightPenalty_Recovery")) return;

    const int factor = player.map->row.ZoneType == kZoneType_Safety ? kTownRecoveryFactor : 1;
    const CharacterStatsInfo& stats = player.stats;
    if (stats._hp < stats._maxHp) SetHp(player, stats._hp + factor * HpRecovery(world, player));
    if (stats._mp < stats._maxMp) SetMp(player, stats._mp + factor * MpRecovery(world, player));
}

void GainExp(World& world, Player& player, int64_t exp) {
    player.totals.exp += exp;
    int64_t& own = player.info._chrExp;
    own += exp;
    int level = player.info._chrLevel;
    for (;; ++level) {
        const int64_t needed = world.data.Get<LevelTableData>(level).LevelUpExp;
        // The last level has no next row, so experience stops one short of the need; this also
        // guarantees that the loop ends.
        if (!world.data.Find<LevelTableData>(level + 1)) own = std::min(own, needed - 1);
        if (own < needed) break;
        // With needs of 100, 200 and 400, 350 points at level 1 leave 50 at level 3.
        own -= needed;
    }
    if (level != player.info._chrLevel) SetLevel(world, player, level);
}

void SetLevel(World& world, Player& player, int level) {
    CharacterStatsInfo& stats = player.stats;
    const bool wasDead = player.IsDead();
    const int gained = level - player.info._chrLevel;
    // A lowered level takes back free points but no spent ones: 3 free points and a drop of 5
    // levels leave 0.
    stats._bonusStat = std::max(stats._bonusStat + level - player.info._chrLevel, 0);
    player.info._chrLevel = static_cast<int16_t>(level);
    FillUp(world, player);
    // `FillUp` would otherwise bring a dead player back to life.
    if (wasDead) stats._hp = 0;
    player.Send(S2C_LevelExpInfo_Send, player.info._chrLevel, player.info._chrExp, stats._hp, stats._maxHp, stats._mp,
                stats._maxMp, stats._bonusStat);
    CheckQuest(world, player);
    if (gained > 0) CountMissions(world, player, kMissionClearType_LevelUp, 0, gained);
    CountAchievements(world, player, kMissionClearType_LevelUp, 0);
}

StatPlusResult SpendStatPoints(World& world, Player& player, const std::array<int32_t, 5>& points) {
    // Works on a copy, so a refusal at a later stat discards the earlier ones too.
    CharacterStatsInfo stats = player.stats;
    for (size_t i = 0; i < kStats.size(); ++i) {
        // The pool shrinks as it goes: of 5 points, 3 and 3 fail at the second stat, with 2 left.
        if (points[i] < 0 || points[i] > stats._bonusStat) return StatPlusResult::kInvalid;
        stats._bonusStat -= points[i];
        stats.*kStats[i] += points[i];
        if (stats.*kStats[i] > world.data.Note("CharacterBonusStat_InvestMax")) return StatPlusResult::kOverStat;
    }
    player.stats = stats;
    Refresh(world, player);
    return StatPlusResult::kSuccess;
}

StatResetResult ResetStats(World& world, Player& player) {
    if (player.info._chrLevel < eCharacterInfoEnum_BonusStatStartLevel) return StatResetResult::kLowLevel;
    if (player.stats._bonusStat > 0) return StatResetResult::kPointsLeft;
    // Payment is the last test, so a refused reset costs nothing.
    if (!Pay(player, kRubyTID, world.data.Note("StatResetRubyCount"))) return StatResetResult::kNotEnoughRuby;
    SetClassStats(world, player);
    Refresh(world, player);
    return StatResetResult::kSuccess;
}

}  // namespace vosk::sandbox
