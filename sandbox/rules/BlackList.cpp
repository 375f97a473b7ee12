/*
 * Edits a player's list of blocked nicknames; names match by exact spelling, and a refused call
 * leaves the list unchanged.
 */
#include "sandbox/rules/BlackList.h"

#include <algorithm>

#include "sandbox/Accounts.h"
#include "sandbox/Player.h"
#include "sandbox/rules/GameData.h"

namespace vosk::sandbox {

BlockResult Block(const GameData& data, Accounts& accounts, Player& player, const std::string& nickname) {
    const Player* blocked = accounts.FindPlayer(nickname);
    // Blocking oneself is answered like an unknown name.
    if (!blocked || blocked == &player) return BlockResult::kNotFoundCharacter;
    // Kept as the client spelled it, which is how the client's own list keeps it.
    if (std::ranges::count(player.blackList, nickname) > 0) return BlockResult::kAlreadyRegistered;
    // Tested after the duplicate check, so a name already on a full list counts as registered, not
    // as overflow.
    if (std::ssize(player.blackList) >= data.Note("BanCharacterCount")) return BlockResult::kBlackListFull;
    player.blackList.push_back(nickname);
    return BlockResult::kSuccess;
}

UnblockResult Unblock(Player& player, const std::string& nickname) {
    return std::erase(player.blackList, nickname) > 0 ? UnblockResult::kSuccess : UnblockResult::kNotListed;
}

}  // namespace vosk::sandbox
