#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>

#include "sandbox/Player.h"
#include "sandbox/rules/Tokens.h"

namespace vosk::sandbox {

struct Account {
    int64_t uid = 0;
    std::string id;
    /// The token of the latest login. The game and chat servers admit no other.
    std::string sign;
    uint8_t characterSlots = 3;
    /// A list, so that sessions can point at its elements.
    std::list<Player> players;
    Warehouse warehouse;
    /// The goods shop's rows with a limit per account.
    std::map<int32_t, ShopBought> shopBought;
    /// Crafts made under a limit per account, by recipe.
    std::map<int32_t, int32_t> crafts;
    /// Its external wallet, which it links in the token exchange.
    Wallet wallet;

    Player* FindPlayer(int64_t chrUID);
};

/// The accounts and their characters. There is no identity provider to ask, so any id is a valid account.
class Accounts {
public:
    explicit Accounts(World& world) : _world(world) {}

    Account* Find(std::string_view id);
    Account& FindOrCreate(const std::string& id);
    /// The account, when `sign` is the token of its latest login.
    Account* Authenticate(std::string_view id, std::string_view sign);

    /// Ignores letter case.
    Player* FindPlayer(std::string_view nickname);
    Player* FindPlayer(int64_t chrUID);
    /// The characters made on one of the listed servers.
    std::vector<Player*> Players(size_t server);
    Player& CreatePlayer(Account& account, size_t server, int32_t classID, std::string nickname);
    /// Carries out the deletions that have fallen due.
    void RemoveDeletedPlayers();

private:
    World& _world;
    std::map<std::string, Account, std::less<>> _accounts;
    int64_t _lastUID = 0;
};

}  // namespace vosk::sandbox
