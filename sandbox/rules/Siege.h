#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "wire/SiegeEntryGuildInfo.h"
#include "wire/SiegeInfo.h"
#include "wire/SiegeTaxPaidInfo.h"

// The castles. Each siege has a start and an end in Unix seconds; the records that clients read count down to them.
// Guilds declare on a castle while its start is within the castle's declaration window, and at the end the castle
// falls to the first declared guild that has a player's character among its members; without one its lord holds it.
// The next siege is then due at the weekly hour, and for a day the lord guild's managers may change the castle's
// exchange tax.

namespace vosk::sandbox {

class World;
struct Player;

/// Monsters hold a castle with this guild uid.
inline constexpr int64_t kMonsterLord = -1;

/// One castle, in the order of the castle table: castle n is entry n - 1.
struct Castle {
    /// The record as clients read it, less its countdowns, which `CastleRecord` works out.
    SiegeInfo info;
    /// When the next siege starts and when it ends, in Unix seconds.
    int64_t startAt = 0;
    int64_t endAt = 0;
    /// Whether every player has heard that the siege started.
    bool isStartTold = false;
    /// Until when the lord guild may change the exchange tax; -1 when it may not.
    int64_t taxChangeEndsAt = -1;
    /// The guilds that declared on the next siege, in the order they declared.
    std::vector<SiegeEntryGuildInfo> entries;
    /// The tax paid to the castle's lords, oldest first.
    std::vector<SiegeTaxPaidInfo> taxPaid;
    /// The changes of the exchange tax made in the present change window.
    int32_t taxChanges = 0;
};

struct SiegeState {
    bool isSeeded = false;
    std::vector<Castle> castles;
};

/// The castles, made on first use: monsters hold the first, Ironwood the second.
std::vector<Castle>& Castles(World& world);
/// The castle of that id; null when there is none.
Castle* FindCastle(World& world, int32_t castleTID);
/// The record of a castle as a client reads it now.
SiegeInfo CastleRecord(const Castle& castle);
std::vector<SiegeInfo> CastleRecords(World& world);
/// The length of the castle's declaration window in seconds; 0 without its row or with one that is no number.
int64_t DeclareWindow(World& world, const Castle& castle);

/// Where a castle is in its siege, as the client's phases name it.
enum class CastlePhase { kBeforeDeclaration, kDeclaration, kCombat };
CastlePhase PhaseOf(World& world, const Castle& castle);
/// Whether the player's guild, if any, holds the castle.
bool IsLordOf(World& world, const Player& player, const Castle& castle);

/// The declaration's results, as the client numbers them.
enum class SiegeDeclareResult : uint8_t {
    kSuccess,
    kAlreadyEntryGuild,
    kNotEnoughGuildPoint,
    kNotGuildManager,
    kMaxEntry,
    kOverTime,
    kLowGuildLevel,
};
/// Takes the guild points of the castle's row and enters the player's guild on its next siege.
SiegeDeclareResult DeclareOnCastle(World& world, const Player& player, int32_t castleTID);

/// The exchange-tax change's results, as the client numbers them.
enum class SiegeTaxChangeResult : uint8_t {
    kSuccess,
    kSiegeProgress,
    kNotSiegeOwner,
    kChangeCountOver,
    kSameTaxRate,
    kTimeOver,
};
/// The highest exchange tax, and how often the lord guild may change it in one change window.
inline constexpr uint8_t kMaxExchangeTax = 10;
inline constexpr int32_t kTaxChangesPerWindow = 3;
/// A manager of the lord guild sets the castle's exchange tax, from 1 to `kMaxExchangeTax` percent, while the change
/// window that follows a siege lasts and no siege runs.
SiegeTaxChangeResult ChangeExchangeTax(World& world, const Player& player, int32_t castleTID, uint8_t rate);

/// Moves a castle on to its next phase, which then lasts `seconds`: before the declaration to the declaration, the
/// declaration to the siege, the siege to its end. Every player hears the start and the end.
bool MoveSiegePhase(World& world, int32_t castleTID, int64_t seconds);
/// Starts and ends the sieges whose time has come.
void StepSieges(World& world);

/// "siege N", whispered to the townsperson, moves castle N on to its next phase, for a minute. False for any other
/// line.
bool PlaySiegeCommand(World& world, std::string_view line);

}  // namespace vosk::sandbox
