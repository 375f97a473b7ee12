/*
 * Keeps accounts and their characters in memory and finds them by id, UID, nickname or server.
 * Lookups give pointers into the containers, or null when nothing matches. Accounts sit in a map
 * and characters in lists, so these pointers survive later additions, but one to a character ends
 * when its deletion is carried out.
 */
#include "sandbox/Accounts.h"

#include "engine/text/Utf.h"
#include "platform/Clock.h"
#include "sandbox/rules/Character.h"

namespace vosk::sandbox {

Player* Account::FindPlayer(int64_t chrUID) {
    const auto found = std::ranges::find(players, chrUID, [](const Player& player) { return player.info._chrUID; });
    return found != players.end() ? &*found : nullptr;
}

Account* Accounts::Find(std::string_view id) {
    const auto found = _accounts.find(id);
    return found != _accounts.end() ? &found->second : nullptr;
}

Account& Accounts::FindOrCreate(const std::string& id) {
    if (Account* account = Find(id)) return *account;
    // Accounts and characters draw their UIDs from the same counter, starting at 1, so no two of
    // them share a number.
    return _accounts[id] = Account{.uid = ++_lastUID, .id = id};
}

Account* Accounts::Authenticate(std::string_view id, std::string_view sign) {
    Account* account = Find(id);
    return account && account->sign == sign ? account : nullptr;
}

// Tries each account in turn; as character UIDs are unique across accounts, the first match is the
// only one.
Player* Accounts::FindPlayer(int64_t chrUID) {
    for (auto& [id, account] : _accounts) {
        if (Player* player = account.FindPlayer(chrUID)) return player;
    }
    return nullptr;
}

Player* Accounts::FindPlayer(std::string_view nickname) {
    // Both sides are converted to upper case, the wanted name once and the others as they are
    // compared.
    const std::string wanted = ToUpper(nickname);
    for (auto& [id, account] : _accounts) {
        for (Player& player : account.players) {
            if (ToUpper(player.info._nickName) == wanted) return &player;
        }
    }
    return nullptr;
}

std::vector<Player*> Accounts::Players(size_t server) {
    std::vector<Player*> players;
    for (auto& [id, account] : _accounts) {
        for (Player& player : account.players) {
            if (player.server == server) players.push_back(&player);
        }
    }
    return players;
}

Player& Accounts::CreatePlayer(Account& account, size_t server, int32_t classID, std::string nickname) {
    // The character is built in place in the list, so the returned reference stays valid.
    Player& player = account.players.emplace_back();
    player.server = server;
    UserCharacterInfo& info = player.info;
    info._chrUID = ++_lastUID;
    info._userUID = account.uid;
    info._tableID = classID;
    info._nickName = std::move(nickname);
    info._createTime = info._lastLoginTime = Clock::UnixSeconds();
    // Comes last, when the class and the other details it may need are filled in.
    Outfit(_world, player);
    return player;
}

void Accounts::RemoveDeletedPlayers() {
    const int64_t now = Clock::UnixSeconds();
    for (auto& [id, account] : _accounts) {
        // A character without a delete time is kept; one whose time equals the current second is
        // already due.
        account.players.remove_if([&](const Player& player) { return player.deleteTime && *player.deleteTime <= now; });
    }
}

}  // namespace vosk::sandbox
