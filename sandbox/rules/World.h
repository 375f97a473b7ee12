#pragma once

#include <list>
#include <map>

#include "sandbox/Player.h"
#include "sandbox/rules/GameData.h"
#include "sandbox/rules/GuildState.h"
#include "sandbox/rules/Map.h"
#include "sandbox/rules/Market.h"
#include "sandbox/rules/Siege.h"
#include "sandbox/rules/Tokens.h"
#include "wire/DropItemInfo.h"

namespace vosk::sandbox {

struct Drop {
    DropItemInfo info;
    const Map* map = nullptr;
    double time = 0;

    Cell GetCell() const { return {info._x, info._z}; }
};

/// A player that the sandbox plays itself.
struct Extra {
    Player player;
    Cell home;
    /// What it is restocked with, so that its arrows never run out.
    ItemBag supplies;
};

/// A raid's hall: its boss, while it stands, and the last start that raised it.
struct RaidHall {
    int64_t bossUID = kNoUID;
    int64_t lastStartHour = 0;
};

/// The maps with all that stands and lies on them. The rules are the free functions of this folder's other headers;
/// they send the notices, while replies are left to the message families.
class World {
public:
    /// Where characters begin.
    static constexpr int32_t kStartMap = 1;

    World(const std::filesystem::path& site, uint64_t seed);

    void Step();

    /// Throws when there is no such map.
    Map& GetMap(int32_t id) { return _maps.at(id); }
    Map* FindMap(int32_t id);
    /// One series for monsters, items and drops, above the characters' and below the parties'.
    int64_t NewUID() { return ++_lastUID; }

    /// The actor of that UID on the same map as `near`.
    Actor* FindNear(const Actor& near, int64_t uid);
    /// The players who stand on a map, the crowd included.
    const std::vector<Player*>& Players() const { return _players; }

    /// Puts an actor on a map. Those nearby learn of it at the next step.
    void Add(Actor& actor, Map& map, Cell cell);
    /// Takes an actor off its map, and out of everybody's view.
    void Remove(Actor& actor);
    /// Moves an actor, and tells all who see it.
    void Move(Actor& actor, Cell cell);
    /// Tells all who see the actor where it stands and how it looks.
    void Announce(Actor& actor);

    /// Sends a notice to all who see an actor or a drop. A player sees itself.
    template <class... Fields>
    void Tell(int64_t about, MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
        for (const Player* player : _players) {
            if (player->inView.contains(about)) player->Send(writer, fields...);
        }
    }

    const GameData data;
    RandomSource random;
    /// The seed of `random`, from which rules that keep dice of their own make them.
    const uint64_t seed;
    /// The chance, from 0 to 1, that an enchant past the safe range succeeds, whatever the scroll; below 0 the
    /// scroll's own odds hold (`--enchant-odds`, and tests).
    double enchantOdds = -1;
    std::list<Npc> npcs;
    std::map<int64_t, Drop> drops;
    std::list<Extra> crowd;
    /// By raid id.
    std::map<int32_t, RaidHall> raidHalls;
    /// The scripted fighters who wait where players may fight.
    std::list<Extra> duelists;
    /// Crafts made under a limit per server, by listed server and recipe.
    std::map<std::pair<size_t, int32_t>, int32_t> serverCrafts;
    /// By guild uid; the sample guilds come with the first question about guilds.
    std::map<int64_t, StoredGuild> guilds;
    /// The player market; its sample listings come with the first question about it.
    MarketState market;
    /// What the token exchange has left to give today.
    TokenPools tokenPools;
    /// The castles; they come with the first question about them.
    SiegeState sieges;

private:
    void Populate(const XmlNode& place);
    void SetCell(Actor& actor, Cell cell);

    std::map<int32_t, Map> _maps;
    std::map<int64_t, Actor*> _actors;
    std::vector<Player*> _players;
    int64_t _lastUID = 1'000'000;
    double _nextViewTime = 0;
};

}  // namespace vosk::sandbox
