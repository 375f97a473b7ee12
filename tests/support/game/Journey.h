#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/game/GameHarness.h"
#include "wire/CPacket.h"

namespace vosk {
class Character;
}

namespace vosk::test {

/// The character that is created when the account has none.
struct NewCharacter {
    /// 1 knight, 2 archer, 3 sorcerer.
    int classID = 1;
    std::string nickname = "Aldric";
};

// These play the front end by taps, from wherever the client stands. They start the client, and the sandbox when no
// configuration host is set, and throw with what the screen shows when the way is blocked.

/// True when the title screen, signed in, waits for the player.
bool IsAtTitle();
/// Accepts the terms and the download, and signs in as a guest.
void ReachTitle(GameHarness& game);
/// Goes on until the HUD is up. `serve` runs before each step, for a peer that the test plays.
void EnterWorld(GameHarness& game, const NewCharacter& character = {}, const std::function<void()>& serve = {});

/// Sets aside the quest line's greeting, which meets a new character and again on a new map: skips its dialogue and
/// declines the offer, so that the HUD takes the next tap.
void PutQuestsAside(GameHarness& game);

/// Does what a tap on the NPC of that table id does, as the HUD hands on a touch of the world, and returns it; with
/// none of them in the world, does nothing and returns nullptr.
Character* TapNpc(int32_t npcID);

/// The text of the toast that shows, or "" when none does; when one shows, runs `seconds` so that it has gone.
std::string TakeToasts(GameHarness& game, double seconds = 2.2);

/// Takes from `heard` the requests of that type, in order, each checked to carry `bodySize` bytes when it is given.
std::vector<CPacket> TakeRequests(std::vector<CPacket>& heard, PacketType type,
                                  std::optional<size_t> bodySize = std::nullopt);

/// Lets the next start find the terms accepted and the sample content downloaded, as on a second start.
void SkipFirstStart(GameHarness& game);

}  // namespace vosk::test
