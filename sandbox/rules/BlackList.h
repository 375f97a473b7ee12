#pragma once

#include <string>

namespace vosk::sandbox {

class Accounts;
class GameData;
struct Player;

enum class BlockResult : uint8_t { kSuccess, kNotFoundCharacter, kBlackListFull, kAlreadyRegistered };
/// Adds a character that exists, up to the game's "BanCharacterCount" names.
BlockResult Block(const GameData& data, Accounts& accounts, Player& player, const std::string& nickname);

enum class UnblockResult : uint8_t { kSuccess, kNotListed };
UnblockResult Unblock(Player& player, const std::string& nickname);

}  // namespace vosk::sandbox
