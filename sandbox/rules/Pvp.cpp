/*
 * Settles fights between players and sells one later action on each recorded fight. RecordKill
 * moves honour and stores an entry on both sides, marked 0 for the killer and 1 for the victim.
 * ListHistory shows these entries with the time left, while Mock accepts only a kill and
 * LocateKiller only a death. Both run the shared checks first and take payment last, so a refusal
 * costs nothing. The scripted duelists are players too: a whispered challenge ends in a single
 * blow, and a periodic step puts the fallen ones back at home.
 */
#include "sandbox/rules/Pvp.h"

#include <cmath>

#include "engine/text/Utf.h"
#include "platform/Clock.h"
#include "sandbox/Events.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Inventory.h"
#include "social/pvp/HonorLevelTable.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"
#include "world/player/CharacterTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// What a kill earns besides the honour it takes, so that honour can grow from nothing.
constexpr int32_t kKillHonor = 20;
/// Where the honour levels have no row.
constexpr int32_t kDefaultDropRate = 10;
constexpr int32_t kDefaultAbsorptionRate = 50;
/// What each kill adds to the killer's drop penalty.
constexpr int32_t kPenaltyPerKill = 1;
constexpr double kDuelistReturnSeconds = 2;
constexpr int kDuelistLevel = 3;

// Both bounds belong to the range and the first matching row wins. Null means that no row covers
// this honour, and RecordKill then uses the default rates.
const HonorLevelTableData* LevelOf(const World& world, int32_t honor) {
    for (const HonorLevelTableData& row : world.data.Rows<HonorLevelTableData>()) {
        if (row.Honor_Min <= honor && honor <= row.Honor_Max) return &row;
    }
    return nullptr;
}

// The newest fight comes first, so cutting the list at kPvpHistoryLength drops the oldest.
// Inserting moves the entries, so a pointer from FindEntry must not be kept across this call.
void Remember(Player& player, const PvpEntry& entry) {
    player.pvpHistory.insert(player.pvpHistory.begin(), entry);
    if (player.pvpHistory.size() > kPvpHistoryLength) player.pvpHistory.resize(kPvpHistoryLength);
}

PvpEntry* FindEntry(Player& player, int64_t uid) {
    const auto found = std::ranges::find(player.pvpHistory, uid, [](const PvpEntry& entry) { return entry.info._uid; });
    return found != player.pvpHistory.end() ? &*found : nullptr;
}

// Makes one side's view of a fight. `other` is the opponent of the player who will keep the entry,
// and each entry gets a UID of its own, so the two sides of one fight are looked up separately.
PvpEntry Entry(World& world, const Player& other, uint8_t result, int32_t attackerHonor, int32_t dropped) {
    return {.info = {._uid = world.NewUID(),
                     ._pvpTime = Clock::UnixSeconds(),
                     ._pvpResult = result,
                     ._targetNickname = other.info._nickName,
                     ._guildMark = 0,
                     ._guildName = "",
                     ._targetHonor = attackerHonor,
                     ._dropHonor = dropped},
            .opponentUID = other.uid,
            .actionEndsAt = Clock::Now() + kPvpActionSeconds};
}

/// The checks that the mock and the search share, before anything is paid.
template <class Result>
Result Check(const PvpEntry* entry, uint8_t kind, Result mismatch) {
    // The order decides which reason is given: an entry that is both used and expired reports
    // kAlreadyUsed. The window is closed at the very moment of actionEndsAt.
    if (!entry) return Result::kNotFound;
    if (entry->info._pvpResult != kind) return mismatch;
    if (entry->isActionUsed) return Result::kAlreadyUsed;
    if (Clock::Now() >= entry->actionEndsAt) return Result::kTimeOver;
    return Result::kSuccess;
}

/// The price of action 1 (the mock) or 2 (the search), paid once.
bool PayFor(const World& world, Player& player, PvpEntry& entry, int action) {
    // The number completes the keys of the price, so action 1 reads PVP_FeaturesCostItemTID_1 and
    // PVP_FeaturesCostItemCount_1.
    const int32_t tid = world.data.Note(fmt::format("PVP_FeaturesCostItemTID_{}", action));
    const int32_t count = world.data.Note(fmt::format("PVP_FeaturesCostItemCount_{}", action));
    // The entry is marked only after the payment succeeds, so a player who cannot pay may try
    // again until the time runs out.
    if (!Pay(player, tid, count)) return false;
    entry.isActionUsed = true;
    return true;
}

}  // namespace

void AddDuelist(World& world, Destination place) {
    Extra& extra = world.duelists.emplace_back();
    extra.home = place.cell;
    Player& duelist = extra.player;
    duelist.info._chrUID = world.NewUID();
    duelist.info._tableID = eCharacterID_Knight;
    duelist.info._nickName = std::string(kDuelistName);
    Outfit(world, duelist);
    SetLevel(world, duelist, kDuelistLevel);
    // Whatever the outfit posted stays unread: nobody reads this fighter's mail.
    duelist.mails.clear();
    // StepDuelists reads this number to find the map to return the fighter to.
    duelist.info._mapNum = place.mapID;
    world.Add(duelist, world.GetMap(place.mapID), place.cell);
}

void StepDuelists(World& world) {
    for (Extra& extra : world.duelists) {
        Player& duelist = extra.player;
        // It stands back up where it waits, before a restart could send it to town.
        if (!duelist.IsDead() || Clock::Now() < duelist.deathTime + kDuelistReturnSeconds) continue;
        Map& map = world.GetMap(duelist.info._mapNum);
        world.Remove(duelist);
        // HP and MP are filled between the removal and the return, so the fighter is put back with
        // full values.
        SetHp(duelist, duelist.stats._maxHp);
        SetMp(duelist, duelist.stats._maxMp);
        world.Add(duelist, map, extra.home);
    }
}

Player* FindDuelist(World& world, std::string_view nickname) {
    for (Extra& extra : world.duelists) {
        if (extra.player.info._nickName == nickname) return &extra.player;
    }
    return nullptr;
}

// Nothing happens if either side is already dead, so repeated whispers to a fallen fighter have no
// effect. The blow is shown first and then dealt with all the HP the loser has left, naming the
// winner as its source.
void Duel(World& world, Player& winner, Player& loser) {
    if (winner.IsDead() || loser.IsDead()) return;
    world.Tell(winner.uid, S2C_Attack_Send,
               {.attackerUID = winner.uid, .attackSpeed = 1000, .targetUID = loser.uid, .isDead = true});
    Hurt(world, loser, loser.stats._hp, &winner);
}

void Challenge(World& world, Player& duelist, Player& challenger, std::string_view words) {
    // The first test matters when both are off the map: two null maps would compare as equal.
    if (!challenger.map || challenger.map != duelist.map) return;
    if (ToLower(words) == "yield") return Duel(world, challenger, duelist);
    Duel(world, duelist, challenger);
}

void RecordKill(World& world, Player& killer, Player& victim, std::span<const int32_t> taken) {
    // Both levels are read before any points move, so the rates follow the honour each side had
    // going into the fight.
    const HonorLevelTableData* victimLevel = LevelOf(world, victim.honorPoint);
    const HonorLevelTableData* killerLevel = LevelOf(world, killer.honorPoint);
    const int32_t rate = victimLevel ? victimLevel->DefaultDropRate : kDefaultDropRate;
    const int32_t percent = std::clamp(rate + victim.honorDropPenaltyRate, 0, 100);
    // Rounds up, so a victim with any honour loses at least 1 whenever the percentage is above 0.
    // With 105 points, a rate of 10 and a penalty of 5, 15 percent is 15.75 and 16 are dropped. As
    // the percentage is at most 100, the loss never exceeds the points held. The 64-bit product
    // keeps large honour from overflowing.
    const auto dropped = static_cast<int32_t>((int64_t{victim.honorPoint} * percent + 99) / 100);
    const int32_t absorption = killerLevel ? killerLevel->HonorAbsorptionRate : kDefaultAbsorptionRate;
    // With 16 dropped and an absorption of 50, the killer gains 20 + 8 = 28. A victim with no
    // honour still brings 20.
    const auto gained = static_cast<int32_t>(kKillHonor + int64_t{dropped} * absorption / 100);

    victim.honorPoint -= dropped;
    killer.honorPoint += gained;
    killer.honorDropPenaltyRate = std::min(killer.honorDropPenaltyRate + kPenaltyPerKill, 100);
    // Built after the points have moved: both entries show the killer's new honour and the
    // victim's loss.
    PvpEntry won = Entry(world, victim, 0, killer.honorPoint, dropped);
    PvpEntry lost = Entry(world, killer, 1, killer.honorPoint, dropped);
    // The entry has a fixed number of item slots; templates beyond it are not recorded. The slots
    // must be filled before Remember stores the entries.
    for (size_t i = 0; i < std::min(taken.size(), won.info._dropItemTID.size()); ++i) {
        won.info._dropItemTID[i] = lost.info._dropItemTID[i] = taken[i];
    }
    Remember(killer, won);
    Remember(victim, lost);

    killer.Send(S2C_Honor_Modify_Send, gained, killer.honorPoint);
    victim.Send(S2C_Honor_Modify_Send, -dropped, victim.honorPoint);
    killer.Send(S2C_RedDot_Pvp_History_Send);
    victim.Send(S2C_RedDot_Pvp_History_Send);
    Events::Say("{} killed {}", killer.info._nickName, victim.info._nickName);
}

std::vector<PVPHistoryInfo> ListHistory(const Player& player) {
    std::vector<PVPHistoryInfo> list;
    for (const PvpEntry& entry : player.pvpHistory) {
        PVPHistoryInfo& info = list.emplace_back(entry.info);
        // Rounded up, so 0.2 seconds left shows as 1 and an action that can still be bought never
        // shows 0. Used and expired entries both show 0.
        const double left = entry.isActionUsed ? 0 : std::ceil(entry.actionEndsAt - Clock::Now());
        info._additionalFeaturesSeconds = static_cast<int32_t>(std::max(left, 0.0));
    }
    return list;
}

// `victim` is written only on success; after any other result it keeps the caller's value.
MockResult Mock(World& world, Player& player, int64_t entryUID, std::string& victim) {
    PvpEntry* entry = FindEntry(player, entryUID);
    const MockResult result = Check(entry, 0, MockResult::kNotAKill);
    if (result != MockResult::kSuccess) return result;
    if (!PayFor(world, player, *entry, 1)) return MockResult::kCannotPay;
    victim = entry->info._targetNickname;
    return MockResult::kSuccess;
}

LocateResult LocateKiller(World& world, Player& player, int64_t entryUID, int32_t& mapID) {
    PvpEntry* entry = FindEntry(player, entryUID);
    const LocateResult result = Check(entry, 1, LocateResult::kNotADeath);
    if (result != LocateResult::kSuccess) return result;
    const auto killer = std::ranges::find(world.Players(), entry->opponentUID, &Player::uid);
    // Checked before the payment, so a search for a killer who is not in the world costs nothing
    // and stays available until its time runs out.
    if (killer == world.Players().end()) return LocateResult::kKillerAway;
    if (!PayFor(world, player, *entry, 2)) return LocateResult::kCannotPay;
    mapID = (*killer)->info._mapNum;
    return LocateResult::kSuccess;
}

}  // namespace vosk::sandbox
