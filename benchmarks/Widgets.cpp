/*
 * Times frames of a grid of slots, from the engine's update to the quads handed to a painter that
 * records them. One ratio checks that scrolling cost hardly depends on the length of the list, the
 * other that unchanged slots are cheaper than slots laid out again.
 */
#include "benchmarks/Ratio.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "tests/widgets/drawing/RecordingPainter.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk::bench {
namespace {

// What happens before each frame: the view is scrolled, nothing is touched, or the whole table is
// repositioned.
enum class Activity { kScroll, kRest, kLayOut };

/// Frames of a full-screen grid of slots, up to the quads that the renderer would get.
void SlotGrid(benchmark::State& state, int slotCount, Activity activity) {
    Assets::SetPackageFolder(Files::ProgramFolder().parent_path() / "package");
    Registry registry;
    RegisterEngineFeatures(registry);
    RegisterWidgetFeatures(registry);
    // A manual clock makes each frame advance by exactly a thirtieth of a second, however long it
    // takes to compute.
    Clock::UseManual(0);
    Engine engine(std::move(registry));
    const SceneObject& canvas = Layouts::LoadText(fmt::format(R"(<Canvas><List columns="auto">
        <Sprite repeat="{}" class="Toggle" sprite="Slot_Grade_3" size="80">
          <Sprite sprite="Icon_Lock"/><Label style="count" caption="$n" anchor="bottom-right"/>
        </Sprite></List></Canvas>)",
                                                              slotCount));
    ScrollView& view = *canvas.GetInChildren<ScrollView>();
    TableLayout& table = *canvas.GetInChildren<TableLayout>();
    int frame = 0;
    const auto runFrame = [&] {
        // The offset moves 8 units a frame and starts over every 100 frames: frame 1 gives 8,
        // frame 99 gives 792, frame 100 gives 0.
        if (activity == Activity::kScroll) view.SetOffset({0, ++frame % 100 * 8});
        if (activity == Activity::kLayOut) table.Reposition();
        Clock::Advance(1.0 / 30);
        engine.RunFrame();
        // A new painter for each frame keeps the recorded quads from piling up over the
        // iterations.
        test::RecordingPainter painter;
        DrawWidgets(painter);
    };
    // The first frame decodes the atlas and makes the glyphs.
    runFrame();
    for (auto _ : state) runFrame();
}

const Ratio kScrolling("Frame of a scrolling list of 3,000 slots / of 300", With(SlotGrid, 3000, Activity::kScroll),
                       With(SlotGrid, 300, Activity::kScroll), AtMost(2));
// Resting frames must take at most three quarters of the time of those that reposition the table.
const Ratio kResting("Frame of 3,000 unchanged slots / laid out anew", With(SlotGrid, 3000, Activity::kRest),
                     With(SlotGrid, 3000, Activity::kLayOut), AtMost(0.75));

}  // namespace
}  // namespace vosk::bench
