#include "benchmarks/Ratio.h"
#include "benchmarks/Town.h"
#include "quests/events/EventTypeUI.h"
#include "quests/events/EventUI.h"
#include "tests/support/Ui.h"
#include "tests/support/game/GameHarness.h"
#include "widgets/Toggle.h"

namespace vosk::bench {
namespace {

/// The real client in the town against the sandbox, after the event window has shown the level event with its pass
/// track; left open with its progress unchanged, or closed again.
void TownFrame(benchmark::State& state, bool isOpen) {
    test::GameHarness game;
    EnterTown(game);
    game.RunSeconds(5);
    EventUI::Instance->Show();
    SceneObject* tab = test::Ui::Find("EventUI/Toggles_MainTab[1]");
    if (!tab) throw std::runtime_error("the event window has no second tab");
    tab->Get<Toggle>()->SetValue(true);
    const auto isListed = [] {
        return EventTypeUI::Instance->SlotType() == EventTypeUI::kEventAttendanceSlotType_Special &&
               !EventTypeUI::Instance->Slots().empty() && !test::Ui::IsShown("WaitUI");
    };
    if (!game.RunUntil(isListed, 10)) throw std::runtime_error("the event window shows no steps");
    if (!isOpen) EventUI::Instance->Hide();
    game.RunSeconds(1);
    for (auto _ : state) game.RunFrames();
}

const Ratio kOpenEvents("Town frame with the event window open on unchanged progress / closed", With(TownFrame, true),
                        With(TownFrame, false), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
