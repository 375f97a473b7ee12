#include "tests/support/game/GameTest.h"

namespace vosk::test {
namespace {

using TownView = SandboxGameTest;

TEST_F(TownView, NoPartOfTheHudCoversATownspersonsNameSeenFromTheArrivalCell) {
    EnterWorld();
    // The first quest greets a new character; it can wait.
    PutQuestsAside();
    EXPECT_EQ(ui.LayoutFaults("MainUI", [this] { game.RunFrames(1); }), "");
    // The extended menu is opened for a moment and closes as it is used: it may lie over the names as a window does.
    ui.Tap("MainUI/Btn_ExtendMenu");
    ASSERT_TRUE(Ui::IsShown("Obj_ExtendMenu"));
    EXPECT_EQ(ui.LayoutFaults("Obj_ExtendMenu", [this] { game.RunFrames(1); }), "");
    EXPECT_EQ(ui.LayoutFaults("MainUI", [this] { game.RunFrames(1); }), "");
}

}  // namespace
}  // namespace vosk::test
