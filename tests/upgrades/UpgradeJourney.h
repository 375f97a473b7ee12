#pragma once

#include <memory>
#include <vector>

#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"

namespace vosk::test {

/// A new character in the sandbox, with gold to pay for upgrades, and the requests it sends.
class UpgradeJourney : public SandboxGameTest {
protected:
    static constexpr int32_t kGold = 1001;

    void SetUp() override {
        HearGameRequests(heard);
        EnterWorld();
        PutQuestsAside();
        director = std::make_unique<sandbox::Director>(game.GetSandbox());
        director->Give(kGold, 1'000'000);
        game.RunFrames(2);
    }

    sandbox::World& World() { return game.GetSandbox().GetWorld(); }
    sandbox::ItemBag& Bag() { return director->player.bag; }

    std::unique_ptr<sandbox::Director> director;
    std::vector<CPacket> heard;
};

}  // namespace vosk::test
