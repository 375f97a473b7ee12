#pragma once

#include <stdexcept>

#include "tests/support/game/GameHarness.h"
#include "tests/support/game/Journey.h"
#include "ui/loading/LoadingUI.h"

namespace vosk::bench {

/// Starts the sandbox in this process and walks a new character into the town, returning once the town has loaded.
inline void EnterTown(test::GameHarness& game) {
    game.StartSandbox();
    test::EnterWorld(game);
    const auto isInWorld = [] { return !(LoadingUI::Instance && LoadingUI::Instance->IsActiveInHierarchy()); };
    if (!game.RunUntil(isInWorld, 60)) throw std::runtime_error("the town did not load");
}

}  // namespace vosk::bench
