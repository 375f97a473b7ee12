/*
 * Keeps a weekly siege cycle for each castle, driven by two times per castle, `startAt` and
 * `endAt`. The phase is not stored but worked out from these times on each request, so whoever
 * changes them moves the castle. `StepSieges` compares them with the clock and calls `Start` and
 * `End`; `End` settles lord, tax and counters, then schedules the next round. The state lives in
 * `world.sieges` and is seeded by the first call to `Castles`, which the lookups go through.
 * Declarations and tax changes check everything first and write last, so a refusal leaves guild
 * and castle as they were.
 */
#include "sandbox/rules/Siege.h"

#include <charconv>

#include "guild/siege/SiegeTables.h"
#include "platform/Clock.h"
#include "sandbox/rules/Guild.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Unix time 0 was a Thursday at midnight, so the remainder of a Unix time by this length counts
// from Thursday 00:00 UTC.
constexpr int64_t kWeek = 7 * 86'400;
/// Saturday 20:00 UTC, counted from the first Thursday of 1970.
constexpr int64_t kSiegeInWeek = 2 * 86'400 + 20 * 3'600;
/// How long the lord guild may change the tax after a siege.
constexpr int64_t kTaxChangeSeconds = 86'400;
constexpr uint8_t kSubMaster = 2;
constexpr uint8_t kNotiStart = 0, kNotiEnd = 1, kNotiChangeGuild = 2;

// Returns the first weekly hour at or after `now`, which may be `now` itself. The difference is
// usually negative and `%` keeps the sign, so a week is added and the remainder taken again to
// land between 0 and a week less a second. With `now` 300,000: 244,800 - 300,000 = -55,200, plus
// 604,800 is 549,600, which gives 849,600, the hour one week after 244,800.
int64_t NextWeeklySiege(int64_t now) { return now + ((kSiegeInWeek - now) % kWeek + kWeek) % kWeek; }

/// The length of a siege, from the castle's row; an hour without it.
int64_t SiegeLength(World& world, const Castle& castle) {
    const auto* row = world.data.Find<SiegeTableData>(castle.info._tid);
    int64_t seconds = 0;
    // Only leading digits are needed here, so "90x" reads as 90, unlike in `DeclareWindow`. Text
    // that does not start with a number leaves `seconds` at 0 and falls to the default below.
    if (row) std::from_chars(row->SiegeEndTime.data(), row->SiegeEndTime.data() + row->SiegeEndTime.size(), seconds);
    return seconds > 0 ? seconds : 3'600;
}

// Sets both times together and clears the start flag; with the flag left set, `StepSieges` would
// pass over the start of the new siege without telling the players.
void Schedule(World& world, Castle& castle, int64_t startAt) {
    castle.startAt = startAt;
    castle.endAt = startAt + SiegeLength(world, castle);
    castle.isStartTold = false;
}

// Rewrites all the lord fields of the record. They are cleared first so that a guild that cannot
// be found leaves empty names beside its uid rather than those of the former lord.
void SetLord(World& world, SiegeInfo& info, int64_t guildUID) {
    info._guildUID = guildUID;
    info._guildName.clear();
    info._guildMasterNickname.clear();
    info._guildMark = 0;
    if (guildUID == kMonsterLord) {
        // The garrison's name stands in the record, as a guild's would.
        info._guildName = "Garrison";
        info._guildMasterNickname = "Captain Hald";
        return;
    }
    StoredGuild* guild = FindGuild(world, guildUID);
    if (!guild) return;
    info._guildName = guild->info.guildName;
    info._guildMark = guild->info.guildmark;
    for (const GuildMember& member : guild->members) {
        // The member of grade 3 supplies the master's name; if there were several, the last one
        // would stand.
        if (member.grade == 3) info._guildMasterNickname = member.nickname;
    }
}

SiegeEntryGuildInfo EntryOf(const StoredGuild& guild) {
    return {._guildUID = guild.info.uid, ._guildName = guild.info.guildName, ._guildMark = guild.info.guildmark};
}

// Fills the castles in table order and then lays sample holdings, entries and payments over the
// first two. It runs once, from `Castles`. The guilds named below have to exist by then, because
// the pointers from `FindGuild` are dereferenced directly.
void Seed(World& world, SiegeState& state) {
    const int64_t now = Clock::UnixSeconds();
    for (const SiegeTableData& row : world.data.Rows<SiegeTableData>()) {
        Castle& castle = state.castles.emplace_back();
        castle.info = {._tid = row.ID, ._prevGuildUID = kMonsterLord};
        SetLord(world, castle.info, kMonsterLord);
        Schedule(world, castle, NextWeeklySiege(now));
    }
    Guilds(world);
    // The second castle is Ironwood's, which has held it twice, and two guilds have declared on it.
    if (state.castles.size() >= 2) {
        Castle& second = state.castles[1];
        SetLord(world, second.info, kIronwood);
        second.info._cwc = 2;
        second.info._roundIdx = 2;
        second.info._exchangeTax = 5;
        second.info._curTax = 12'480;
        // Equals the last payment listed below, as `End` would leave it: it copies the round's tax
        // both to `_prevTax` and to the payment.
        second.info._prevTax = 9'210;
        for (const int64_t guildUID : {kDuskmoor, kWillow})
            second.entries.push_back(EntryOf(*FindGuild(world, guildUID)));
    }
    if (!state.castles.empty()) state.castles[0].entries.push_back(EntryOf(*FindGuild(world, kAshgrove)));
    // What Ironwood's castle paid in its rounds, a week apart.
    if (state.castles.size() >= 2) {
        const int64_t lastSiege = NextWeeklySiege(now) - kWeek;
        const std::tuple<int64_t, int64_t, const char*> payments[] = {
            {0, 6'120, "Tempest"}, {1, 8'450, "Ironwood"}, {2, 9'210, "Ironwood"}};
        for (const auto& [round, ruby, guildName] : payments) {
            // Round 2 is dated an hour after the last weekly start, round 1 a week before that and
            // round 0 two weeks before, which keeps the list oldest first.
            state.castles[1].taxPaid.push_back({._roundIdx = round,
                                                ._paidTime = lastSiege - (2 - round) * kWeek + 3'600,
                                                ._paidTaxDia = ruby,
                                                ._guildName = guildName});
        }
    }
}

void TellEveryone(World& world, uint8_t notiType, const Castle& castle) {
    // Built once before the loop, so all players receive the same countdowns.
    const SiegeInfo record = CastleRecord(castle);
    for (const Player* player : world.Players()) player->Send(S2C_Siege_Noti_Send, notiType, record);
}

// Decides whether a declared guild can win in `End`. A guild that no longer exists counts as
// having no player.
bool HasPlayerMember(World& world, int64_t guildUID) {
    const StoredGuild* guild = FindGuild(world, guildUID);
    return guild && std::ranges::any_of(guild->members, [](const GuildMember& member) { return !member.isScripted; });
}

void Start(World& world, Castle& castle) {
    const int64_t now = Clock::UnixSeconds();
    // Both callers arrive with a start that is already due. These two lines hold the rule that
    // after `Start` the castle reads as being in combat and its end does not lie before its start.
    castle.startAt = std::min(castle.startAt, now);
    castle.endAt = std::max(castle.endAt, castle.startAt);
    castle.isStartTold = true;
    TellEveryone(world, kNotiStart, castle);
}

// Closes the round in a fixed order: the winner is picked while the entries still exist, the old
// lord's values are saved and paid out while the record still names that lord, and only then are
// the lord and the counters replaced.
void End(World& world, Castle& castle) {
    SiegeInfo& info = castle.info;
    // Entries stand in the order of declaration, so the earliest guild with a player wins. Without
    // one, the uid already in the record stays lord.
    const auto winner = std::ranges::find_if(
        castle.entries, [&](const SiegeEntryGuildInfo& entry) { return HasPlayerMember(world, entry._guildUID); });
    const int64_t lord = winner != castle.entries.end() ? winner->_guildUID : info._guildUID;
    info._prevGuildUID = info._guildUID;
    info._prevCWC = info._cwc;
    info._prevTax = info._curTax;
    // The round's tax goes to the guild that held the castle through it.
    if (info._guildUID > 0 && info._curTax > 0) {
        castle.taxPaid.push_back({._roundIdx = info._roundIdx,
                                  ._paidTime = Clock::UnixSeconds(),
                                  ._paidTaxDia = static_cast<int64_t>(info._curTax),
                                  ._guildName = info._guildName});
    }
    info._curTax = 0;
    ++info._roundIdx;
    const bool isChanged = lord != info._guildUID;
    if (isChanged) SetLord(world, info, lord);
    // Counts the rounds held in a row: a lord at 2 that keeps the castle goes to 3, a new lord
    // starts at 1, and monsters stay at 0.
    info._cwc = lord == kMonsterLord ? 0 : isChanged ? 1 : info._cwc + 1;
    castle.entries.clear();
    castle.taxChanges = 0;
    const int64_t now = Clock::UnixSeconds();
    // Monsters get no change window; -1 is never later than the clock, so `CastleRecord` and
    // `ChangeExchangeTax` both treat it as closed.
    castle.taxChangeEndsAt = lord == kMonsterLord ? -1 : now + kTaxChangeSeconds;
    // The next siege is due at the weekly hour, a week on when that hour is now.
    const int64_t next = NextWeeklySiege(now);
    Schedule(world, castle, next > now ? next : next + kWeek);
    // Sent after `Schedule`, so the record already names the new lord and counts down to the next
    // siege.
    TellEveryone(world, kNotiEnd, castle);
    if (isChanged) TellEveryone(world, kNotiChangeGuild, castle);
}

}  // namespace

std::vector<Castle>& Castles(World& world) {
    SiegeState& state = world.sieges;
    // The flag is set before `Seed` runs, so a call back into `Castles` during seeding would not
    // seed a second time.
    if (!std::exchange(state.isSeeded, true)) Seed(world, state);
    return state.castles;
}

// The result points into the vector of castles, so it stays valid only while no castle is added or
// removed.
Castle* FindCastle(World& world, int32_t castleTID) {
    std::vector<Castle>& castles = Castles(world);
    const auto castle = std::ranges::find(castles, castleTID, [](const Castle& each) { return each.info._tid; });
    return castle != castles.end() ? &*castle : nullptr;
}

// Turns stored times into seconds left, with -1 for a countdown that does not apply. At time
// 1,000, a start at 1,600 gives start 600 and end -1; a siege that began at 900 and ends at 1,500
// gives start -1 and end 500.
SiegeInfo CastleRecord(const Castle& castle) {
    const int64_t now = Clock::UnixSeconds();
    SiegeInfo record = castle.info;
    const bool isStarted = now >= castle.startAt;
    record._siegeStartTimeSeconds = isStarted ? -1 : castle.startAt - now;
    record._siegeEndTimeSeconds = isStarted ? std::max<int64_t>(castle.endAt - now, 0) : -1;
    record._changeTaxEndTimeSeconds = castle.taxChangeEndsAt > now ? castle.taxChangeEndsAt - now : -1;
    record._isCanTaxChange = record._changeTaxEndTimeSeconds >= 0;
    return record;
}

std::vector<SiegeInfo> CastleRecords(World& world) {
    std::vector<SiegeInfo> records;
    for (const Castle& castle : Castles(world)) records.push_back(CastleRecord(castle));
    return records;
}

int64_t DeclareWindow(World& world, const Castle& castle) {
    const auto* row = world.data.Find<SiegeTableData>(castle.info._tid);
    if (!row) return 0;
    const std::string& text = row->SiegeStartTime_Declar;
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number, so "3600s" counts as 0. With a window of 0, `PhaseOf` goes
    // from before the declaration straight to combat.
    return error == std::errc{} && end == text.data() + text.size() ? seconds : 0;
}

// The end time plays no part: a castle past its end still reads as in combat until `End` schedules
// the next siege.
CastlePhase PhaseOf(World& world, const Castle& castle) {
    const int64_t now = Clock::UnixSeconds();
    if (now >= castle.startAt) return CastlePhase::kCombat;
    return castle.startAt - now <= DeclareWindow(world, castle) ? CastlePhase::kDeclaration
                                                                : CastlePhase::kBeforeDeclaration;
}

bool IsLordOf(World& world, const Player& player, const Castle& castle) {
    const StoredGuild* guild = GuildOf(world, player);
    // The test for a uid above 0 keeps the monsters' -1 from ever matching a guild.
    return guild && guild->info.uid > 0 && guild->info.uid == castle.info._guildUID;
}

// The order of the checks decides which result the client sees when several apply. An unknown
// castle is answered with `kOverTime`, as the results have no code of their own for it.
SiegeDeclareResult DeclareOnCastle(World& world, const Player& player, int32_t castleTID) {
    Castle* castle = FindCastle(world, castleTID);
    const auto* row = world.data.Find<SiegeTableData>(castleTID);
    if (!castle || !row) return SiegeDeclareResult::kOverTime;
    StoredGuild* guild = GuildOf(world, player);
    const GuildMember* member = guild ? MemberOf(*guild, player.info._chrUID) : nullptr;
    if (!member || member->grade < kSubMaster) return SiegeDeclareResult::kNotGuildManager;
    if (PhaseOf(world, *castle) != CastlePhase::kDeclaration) return SiegeDeclareResult::kOverTime;
    const bool isEntered = std::ranges::any_of(
        castle->entries, [&](const SiegeEntryGuildInfo& entry) { return entry._guildUID == guild->info.uid; });
    // The lord guild defends without declaring, so it is refused like a guild already entered.
    if (isEntered || IsLordOf(world, player, *castle)) return SiegeDeclareResult::kAlreadyEntryGuild;
    if (guild->info.level < row->GuildLevel_Min) return SiegeDeclareResult::kLowGuildLevel;
    if (std::ssize(castle->entries) >= row->GuildCount_Maximum) return SiegeDeclareResult::kMaxEntry;
    // A negative cost is refused because subtracting it would add points. Having exactly the cost
    // is enough: 300 points pay 300 and leave 0.
    if (row->DeclarCost_GuildPoint < 0 || guild->info.guildPoint < row->DeclarCost_GuildPoint) {
        return SiegeDeclareResult::kNotEnoughGuildPoint;
    }
    guild->info.guildPoint -= row->DeclarCost_GuildPoint;
    castle->entries.push_back(EntryOf(*guild));
    return SiegeDeclareResult::kSuccess;
}

SiegeTaxChangeResult ChangeExchangeTax(World& world, const Player& player, int32_t castleTID, uint8_t rate) {
    Castle* castle = FindCastle(world, castleTID);
    StoredGuild* guild = GuildOf(world, player);
    const GuildMember* member = guild ? MemberOf(*guild, player.info._chrUID) : nullptr;
    if (!castle || !member || member->grade < kSubMaster || !IsLordOf(world, player, *castle)) {
        return SiegeTaxChangeResult::kNotSiegeOwner;
    }
    if (PhaseOf(world, *castle) == CastlePhase::kCombat) return SiegeTaxChangeResult::kSiegeProgress;
    if (castle->taxChangeEndsAt <= Clock::UnixSeconds()) return SiegeTaxChangeResult::kTimeOver;
    // The results have no code for a rate out of range, so it shares `kNotSiegeOwner`.
    if (rate < 1 || rate > kMaxExchangeTax) return SiegeTaxChangeResult::kNotSiegeOwner;
    // Tested before the count, so sending the present rate again does not use up one of the
    // window's changes.
    if (rate == castle->info._exchangeTax) return SiegeTaxChangeResult::kSameTaxRate;
    if (castle->taxChanges >= kTaxChangesPerWindow) return SiegeTaxChangeResult::kChangeCountOver;
    castle->info._exchangeTax = rate;
    ++castle->taxChanges;
    return SiegeTaxChangeResult::kSuccess;
}

bool MoveSiegePhase(World& world, int32_t castleTID, int64_t seconds) {
    Castle* castle = FindCastle(world, castleTID);
    if (!castle || seconds < 0) return false;
    const int64_t now = Clock::UnixSeconds();
    switch (PhaseOf(world, *castle)) {
        case CastlePhase::kBeforeDeclaration:
            // The declaration window is open while the start is no further than the window's length.
            Schedule(world, *castle, now + std::min(seconds, DeclareWindow(world, *castle)));
            break;
        case CastlePhase::kDeclaration:
            // Set by hand rather than through `Schedule`, so the siege lasts `seconds` instead of
            // the length in the table.
            castle->startAt = now;
            castle->endAt = now + seconds;
            Start(world, *castle);
            break;
        case CastlePhase::kCombat:
            End(world, *castle);
            break;
    }
    return true;
}

// Does nothing until something has asked for the castles, so stepping the world does not seed
// them.
void StepSieges(World& world) {
    SiegeState& state = world.sieges;
    if (!state.isSeeded) return;
    const int64_t now = Clock::UnixSeconds();
    for (Castle& castle : state.castles) {
        // The end is tested first: a siege whose start and end have both passed is closed without
        // a start message. `End` schedules from the present time, so several missed weeks are
        // settled as one round.
        if (now >= castle.endAt) {
            End(world, castle);
        } else if (now >= castle.startAt && !castle.isStartTold) {
            Start(world, castle);
        }
    }
}

bool PlaySiegeCommand(World& world, std::string_view line) {
    if (!line.starts_with("siege ")) return false;
    const std::string_view number = line.substr(6);
    int32_t castleTID = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), castleTID);
    // The number must fill the rest of the line: "siege 2" moves castle 2, while "siege 2 " with a
    // trailing space is refused.
    if (error != std::errc{} || end != number.data() + number.size()) return false;
    return MoveSiegePhase(world, castleTID, 60);
}

}  // namespace vosk::sandbox
