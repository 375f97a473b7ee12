#pragma once

#include "tests/network/NetworkFixture.h"
#include "tests/support/game/Arena.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/SettingUI.h"
#include "wire/AttackInfo.h"
#include "world/manager/WorldManager.h"

namespace vosk::test {

/// The player's knight in the middle of the arena, with a slime to the east.
class ActorFixture : public NetworkFixture {
protected:
    using enum CharacterStateType;
    static constexpr int32_t kSlime = 1001, kGoblinArcher = 1006, kElder = 101, kPortal = 151;

    void SetUp() override {
        NetworkFixture::SetUp();
        arena::Open();
        me = arena::AddPlayer(arena::MoveRecord(7, "Ann", 0, 0), true);
        slime = arena::AddFromRow(kSlime, 100, 1, 0);
        game.RunFrames(2);
    }

    static GameSettingUI& Settings() { return *SettingUI::Instance->_gameSettingUI; }
    static AttackInfo Blow(const Character& attacker) { return {.attackerUID = attacker.GetUID(), .attackSpeed = 500}; }

    /// The game time until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(game.RunUntil(condition, 100));
        return Time::Now() - start;
    }

    Ref<Character> me, slime;
};

}  // namespace vosk::test
