#include "benchmarks/Ratio.h"
#include "benchmarks/Town.h"
#include "quests/events/EventTypeUI.h"
#include "quests/events/EventUI.h"
#include "tests/support/Ui.h"
#include "widgets/Toggle.h"

namespace vosk::bench {
namespace {

/// The real client in the town against the sandbox, after the event window has shown the level event with its pass
/// track; left open with its progress unchanged, or closed again.
void TownFrame(benchmark::State& state, bool isOpen) {
    const auto open = [] {
        EventUI::Instance->Show();
        SceneObject* tab = test::Ui::Find("EventUI/Toggles_MainTab[1]");
        if (!tab) throw std::runtime_error("the event window has no second tab");
        tab->Get<Toggle>()->SetValue(true);
    };
    const auto isListed = [] {
        return EventTypeUI::Instance->SlotType() == EventTypeUI::kEventAttendanceSlotType_Special &&
               !EventTypeUI::Instance->Slots().empty();
    };
    TimeTownFrames(
        state, isOpen, open, isListed, [] { EventUI::Instance->Hide(); }, "the event window shows no steps");
}

const Ratio kOpenEvents("Town frame with the event window open on unchanged progress / closed", With(TownFrame, true),
                        With(TownFrame, false), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
