#include "benchmarks/Ratio.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"
#include "maps/teleport/TeleportUI.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/TableText.h"
#include "tests/widgets/drawing/RecordingPainter.h"
#include "widgets/ScrollView.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk::bench {
namespace {

/// The interface with the teleport window open on a world of that many listed maps, spread over the picture.
struct OpenWorldMap : test::InterfaceTest {
    explicit OpenWorldMap(int mapCount) {
        SetUp();
        std::vector<std::string> rows;
        for (int id = 1; id <= mapCount; ++id) {
            rows.push_back(
                fmt::format("ID='{0}' Name='Map {0}' TownName='Map {0}' GroupID='{0}' MapSize_X='64' "
                            "MapSize_Y='64' IsMapView='true' FieldType='{1}' Map_PosX='{2}' Map_PosY='{3}'",
                            id, id % 4 + 1, id * 37 % 1100 - 550, id * 53 % 800 - 400));
        }
        if (!TableCatalog::Load(TableSet::Client(), "WorldMapTable", test::TableText("WorldMapTable", rows))) {
            throw std::runtime_error("the map rows were refused");
        }
        TeleportUI::Instance->Show();
        game.RunFrames(3);
    }

    void TestBody() override {}
    using InterfaceTest::game;
};

/// Frames of the world picture dragged to and fro, up to the quads that the renderer would get.
void DraggedWorldMap(benchmark::State& state, int mapCount) {
    OpenWorldMap open(mapCount);
    ScrollView& view = *test::Ui::Find("ScrollView_Map")->Get<ScrollView>();
    // The view keeps the picture within its reach, which lies about the chosen label: a drag goes from end to end.
    view.SetOffset(Vec2(-1e6f));
    const Vec2 low = view.Offset();
    view.SetOffset(Vec2(1e6f));
    const Vec2 high = view.Offset();
    const auto sweep = [](int step, int steps) {
        return static_cast<float>(std::abs(step % (2 * steps) - steps)) / steps;
    };
    int frame = 0;
    const auto runFrame = [&] {
        view.SetOffset(glm::mix(low, high, Vec2(sweep(frame, 40), sweep(frame, 30))));
        ++frame;
        open.game.RunFrames();
        test::RecordingPainter painter;
        DrawWidgets(painter);
    };
    runFrame();
    for (auto _ : state) runFrame();
}

const Ratio kDraggedWorldMap("Frame of a dragged world map of 500 maps / of 50", With(DraggedWorldMap, 500),
                             With(DraggedWorldMap, 50), AtMost(2));

}  // namespace
}  // namespace vosk::bench
