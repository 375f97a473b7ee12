/*
 * Compares frames with the goods shop open against frames after it was hidden; both runs show it
 * first, so they start from the same built window.
 */
#include "benchmarks/OfflineInterface.h"
#include "benchmarks/Ratio.h"
#include "trade/goods/ShopUI.h"

namespace vosk::bench {
namespace {

using Interface = OfflineInterface;

void ShopFrame(benchmark::State& state, bool open) {
    Interface ui;
    ShopUI::Instance->Show();
    ui.game.RunFrames(2);
    if (!open) ShopUI::Instance->Hide();
    // Lets the effects of Hide pass before the timing starts.
    ui.game.RunFrames(2);
    for (auto _ : state) ui.game.RunFrames();
}

const Ratio kOpenShop("Frame with the goods shop open on an unchanged tab / with it closed", With(ShopFrame, true),
                      With(ShopFrame, false), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
