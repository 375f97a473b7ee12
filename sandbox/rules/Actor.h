#pragma once

#include "sandbox/rules/Cell.h"

namespace vosk {
struct NPCTableData;
}

namespace vosk::sandbox {

class Map;
struct Npc;
struct Player;

inline constexpr int64_t kNoUID = -1;

/// Whoever stands on a map. Times are those of `Clock::Now`.
struct Actor {
    int64_t uid = 0;
    /// Null for a player who is away or whose client is still loading.
    Map* map = nullptr;
    Cell cell;
    /// Whom it is attacking.
    int64_t target = kNoUID;
    double nextSwingTime = 0;
    double nextStepTime = 0;
    double deathTime = 0;

    virtual ~Actor() = default;
    virtual bool IsDead() const = 0;
    virtual Player* AsPlayer() { return nullptr; }
    virtual Npc* AsNpc() { return nullptr; }

    bool CanAct() const { return map && !IsDead(); }
};

struct Destination {
    int32_t mapID = 0;
    Cell cell;
};

/// A monster, a townsperson or a portal.
struct Npc : Actor {
    const NPCTableData* row = nullptr;
    int32_t hp = 1;
    /// It strolls within `range` cells of `home`.
    Cell home;
    int range = 0;
    Cell strollGoal;
    double nextSkillTime = 0;
    /// Where it returns after its death; null when it does not.
    Map* homeMap = nullptr;
    /// Where a portal leads.
    Destination portal;

    bool IsDead() const override { return hp <= 0; }
    Npc* AsNpc() override { return this; }
    bool IsMonster() const;
    bool IsBoss() const;
};

}  // namespace vosk::sandbox
