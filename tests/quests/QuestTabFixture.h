#pragma once

#include <fmt/format.h>

#include <string>

#include "quests/quest/QuestEnums.h"
#include "tests/support/game/GameTest.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {

/// A tab of the quest window against a test's server, with the character on the first quest of the line.
class QuestTabFixture : public ScriptedGameTest {
protected:
    void SetUp() override {
        EnterAsListed();
        MyCharacterInfo::Instance->_questInfo = {101, kQuestState_Progress, 0};
    }

    /// Opens the quest window from the HUD on that main tab.
    void OpenMainTab(int tab) {
        ui.Tap("Btn_Quest");
        Settle();
        ui.Tap(fmt::format("QuestUI/Toggles_MainTab[{}]", tab));
        Settle();
    }

    /// The toasts shown since the last call, a line each; a reward's toast stands longer than most.
    std::string TakeToasts() { return ScriptedGameTest::TakeToasts(200 * GameHarness::kFrameSeconds); }
};

}  // namespace vosk::test
