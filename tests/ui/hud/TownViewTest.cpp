#include "tests/support/game/GameTest.h"

namespace vosk::test {
namespace {

using TownView = SandboxGameTest;

TEST_F(TownView, NoPartOfTheHudCoversATownspersonsNameSeenFromTheArrivalCell) {
    EnterWorld();
    // The first quest greets a new character; it can wait.
    if (Ui::IsShown("QuestProgressUI/Btn_Skip")) ui.Tap("QuestProgressUI/Btn_Skip");
    if (Ui::IsShown("QuestAcceptUI/Btn_Refuse")) ui.Tap("QuestAcceptUI/Btn_Refuse");
    EXPECT_EQ(ui.LayoutFaults("MainUI", [this] { game.RunFrames(1); }), "");
}

}  // namespace
}  // namespace vosk::test
