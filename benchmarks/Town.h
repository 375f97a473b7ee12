#pragma once

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "tests/support/Ui.h"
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

/// Times the town's frames once a window, opened by `open`, shows what `isShown` looks for with no wait pending:
/// with the window left open, or closed again by `close`. Throws `failure` when it never shows it.
template <class Open, class Shown, class Close>
void TimeTownFrames(benchmark::State& state, bool isOpen, Open open, Shown isShown, Close close,
                    const std::string& failure) {
    test::GameHarness game;
    EnterTown(game);
    game.RunSeconds(5);
    open();
    if (!game.RunUntil([&] { return isShown() && !test::Ui::IsShown("WaitUI"); }, 10))
        throw std::runtime_error(failure);
    if (!isOpen) close();
    game.RunSeconds(1);
    for (auto _ : state) game.RunFrames();
}

}  // namespace vosk::bench
