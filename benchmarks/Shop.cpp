#include "benchmarks/Ratio.h"
#include "engine/scene/Layouts.h"
#include "network/Network.h"
#include "tests/support/game/InterfaceTest.h"
#include "trade/goods/ShopUI.h"

namespace vosk::bench {
namespace {

/// The interface, with the goods shop open on its first tab or closed.
struct Interface : test::InterfaceTest {
    Interface() {
        SetUp();
        // The shop asks for the buy counts as it opens; with no server the request just waits.
        Layouts::LoadText("<Canvas><Network/></Canvas>");
        game.RunFrames();
        Network::Instance->StopAllRoutines();
    }

    void TestBody() override {}
    using InterfaceTest::game;
};

void ShopFrame(benchmark::State& state, bool open) {
    Interface ui;
    ShopUI::Instance->Show();
    ui.game.RunFrames(2);
    if (!open) ShopUI::Instance->Hide();
    ui.game.RunFrames(2);
    for (auto _ : state) ui.game.RunFrames();
}

const Ratio kOpenShop("Frame with the goods shop open on an unchanged tab / with it closed", With(ShopFrame, true),
                      With(ShopFrame, false), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
