#pragma once

#include <memory>
#include <vector>

#include "sandbox/Director.h"
#include "tests/support/game/GameTest.h"

namespace vosk::test {

/// A new character in the sandbox, two seconds past its arrival and the quest line's greeting, with the director on it;
/// the test reads its game requests, with their types and sequence numbers, as the sandbox got them.
class EventFixture : public SandboxGameTest {
protected:
    void SetUp() override {
        HearGameRequests(heard);
        EnterWorld();
        game.RunSeconds(2);
        PutQuestsAside();
        director = std::make_unique<sandbox::Director>(game.GetSandbox());
        me = &director->player;
    }

    using Heard = HeardRequest;

    std::vector<Heard> heard;
    std::unique_ptr<sandbox::Director> director;
    sandbox::Player* me = nullptr;
};

}  // namespace vosk::test
