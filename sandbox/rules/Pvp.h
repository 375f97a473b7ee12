#pragma once

#include <span>

#include "sandbox/rules/World.h"

// Fights between players: honour, the history of each side, and the paid actions after a fight.

namespace vosk::sandbox {

/// The scripted fighter who waits in the crypt, past its entrance, so that one person can win a fight and lose one.
inline constexpr Destination kDuelistPlace{3, {33, 17}};
inline constexpr std::string_view kDuelistName = "Duelist";
/// How long after a fight its mock or search may be bought.
inline constexpr double kPvpActionSeconds = 600;
/// How many fights a history keeps.
inline constexpr size_t kPvpHistoryLength = 20;

void AddDuelist(World& world, Destination place = kDuelistPlace);
/// Brings a fallen fighter back to its place.
void StepDuelists(World& world);
/// A fighter of that name, or null.
Player* FindDuelist(World& world, std::string_view nickname);

/// A whisper to a fighter who stands on the challenger's map: "yield" has it fall to the challenger, anything else has
/// it strike the challenger down. Elsewhere nothing happens.
void Challenge(World& world, Player& duelist, Player& challenger, std::string_view words);

/// A fight ends at once: the loser falls to one blow of the winner, as a death in a fight would.
void Duel(World& world, Player& winner, Player& loser);

/// Called for a player killed by a player, with the templates of what the death took: moves honour from the victim to
/// the killer, records the fight on both sides and tells both clients.
void RecordKill(World& world, Player& killer, Player& victim, std::span<const int32_t> taken = {});

/// The history as its client sees it, with the seconds left to act on each fight.
std::vector<PVPHistoryInfo> ListHistory(const Player& player);

enum class MockResult : uint8_t { kSuccess, kAlreadyUsed, kTimeOver, kCannotPay, kNotFound, kNotAKill };
/// Pays for mocking the victim of a kill; the message family announces it.
MockResult Mock(World& world, Player& player, int64_t entryUID, std::string& victim);

enum class LocateResult : uint8_t { kSuccess, kAlreadyUsed, kTimeOver, kCannotPay, kNotFound, kKillerAway, kNotADeath };
/// Pays for the map where the killer of a death stands now.
LocateResult LocateKiller(World& world, Player& player, int64_t entryUID, int32_t& mapID);

}  // namespace vosk::sandbox
