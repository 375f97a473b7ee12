#include <array>
#include <random>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/text/ShapedText.h"
#include "tests/widgets/WidgetTest.h"
#include "tests/widgets/drawing/RecordingPainter.h"
#include "widgets/Canvas.h"
#include "widgets/Label.h"
#include "widgets/Pointer.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Tween.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk {
namespace {

using WidgetLayout = test::WidgetTest;
using test::ExpectSame;
using test::IsNear;
using test::Shown;
using test::ShownBelow;

class Counting : public Widget {
    VOSK_COMPONENT(Counting, Widget)

public:
    int layouts = 0;

protected:
    Vec2 ContentSize(float) override {
        ++layouts;
        return Vec2(10);
    }
    void ArrangeFlow(const Box&) override { ++layouts; }
};

void Counting::Declare(ClassInfo&) {}

/// Counts the collections that visit what lies below it.
class Visited : public Widget {
    VOSK_COMPONENT(Visited, Widget)

public:
    int visits = 0;

    std::span<SceneObject* const> ChildrenWithin(const Box& clip) override {
        ++visits;
        return Widget::ChildrenWithin(clip);
    }
};

void Visited::Declare(ClassInfo&) {}

/// The collected widgets below `root`, each by its path under it, where it shows and how.
std::vector<std::string> CollectedBelow(const SceneObject& root) {
    std::vector<std::string> found;
    for (const VisibleWidget& visible : CollectVisibleWidgets()) {
        const SceneObject& object = visible.widget->Object();
        if (!object.IsWithin(root)) continue;
        const auto [x, y, origin] = visible.toCanvas;
        found.push_back(fmt::format("{} {} {} {} {} {} {} {} {} {} {}", object.Path().substr(root.Path().size()), x.x,
                                    y.y, origin.x, origin.y, visible.clip.min.x, visible.clip.max.y, visible.alpha,
                                    visible.panelDepth, visible.depth, object.Name()));
    }
    return found;
}

TEST_F(WidgetLayout, PlacesAWidgetByTheRulesOfItsParent) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Widget name='A' size='100 40'/>", "590 340 100 40"},
        {"<Widget name='A' size='100 40' pivot='top-left' position='10 20'/>", "650 340 100 40"},
        {"<Widget name='A' size='100 40' anchor='bottom-right' margin='8' position='-2 0'/>", "1170 672 100 40"},
        {"<Stack padding='10 20'><Row name='A'/></Stack>", "20 10 1240 700"},
        {"<Row anchor='top-left' name='A' gap='5' padding='2'><Widget size='10' repeat='3'/></Row>", "0 0 44 14"},
        {"<Row gap='10'><Widget size='60'/><Stack name='A' grow='1'/><Stack grow='2'/></Row>", "70 0 400 720"},
        {"<Row><Stack grow='1' maxWidth='80'/><Stack name='A' grow='1'/></Row>", "80 0 1200 720"},
        {"<Row justify='between' align='end'><Widget size='9'/><Widget name='A' size='20'/></Row>", "1260 700 20 20"},
        {"<Column justify='end'><Row name='A' height='25%'/><Widget size='9' active='false'/></Column>",
         "0 540 1280 180"},
        {"<Column><Object><Widget name='A' size='10' anchor='right'/></Object></Column>", "1270 355 10 10"},
        {"<Grid gap='10' width='320' anchor='top-left'><Widget size='100' repeat='4'/><Widget name='A' "
         "size='100'/></Grid>",
         "110 110 100 100"},
        {"<Table direction='up'><Row height='30'/><Row name='A' height='50'/></Table>", "0 634 1280 50"},
        {"<Table direction='left' columns='2' align='start'><Widget size='50' repeat='3'/><Widget name='A' "
         "size='50'/></Table>",
         "1174 56 50 50"},
    };
    for (const auto& [elements, box] : cases) {
        Show(elements);
        EXPECT_EQ(BoxOf("A"), box) << elements;
        _root->DestroyNow();
    }
}

TEST_F(WidgetLayout, TableFollowsOrderHidingAndDestruction) {
    Show(
        "<Table name='T' gap='0'><Row name='c' height='10'/><Row name='a' height='20'/><Row name='b' "
        "height='40'/></Table>"
        "<Table gap='0' sortByName='true'><Row name='z' height='10'/><Row name='y' height='20'/></Table>");
    EXPECT_EQ(BoxOf("z"), "0 20 1280 10");
    EXPECT_EQ(BoxOf("b"), "0 30 1280 40");
    Get("a").Object().SetSiblingIndex(2);
    RunFrames();
    EXPECT_EQ(Get("a").Object().LocalPosition().y, 360 - 60);
    Get("c").SetActive(false);
    EXPECT_EQ(BoxOf("a"), "0 40 1280 20");
    Get("b").Object().DestroyNow();
    EXPECT_EQ(BoxOf("a"), "0 0 1280 20");
}

TEST_F(WidgetLayout, NestedContentResizesWhatHoldsItEvenWhileHidden) {
    Show(R"(<Stack name="W" active="false"><Table width="200" anchor="top-left" gap="0">
        <Column><Table gap="0"><Text name="Text" fontSize="20" caption="one"/></Table></Column>
        <Row name="Next" height="10"/></Table></Stack>)");
    EXPECT_EQ(BoxOf("Next"), "0 26 200 10");
    Get<Label>("Text").SetText("one\ntwo\nthree");
    EXPECT_EQ(BoxOf("Next"), "0 78 200 10");
}

TEST_F(WidgetLayout, AStackPlacesAChildThatComesShowsOrGrowsAsAFreshLayoutDoes) {
    const auto boxes = [this] {
        std::vector<std::string> found;
        for (const char* name : {"Old", "Shown", "Grown", "Came", "Edge"}) found.push_back(BoxOf(name));
        return found;
    };
    const std::string old = "<Widget name='Old' size='30' margin='0 6'/>";
    Show("<Stack name='S' padding='10 20'>" + old +
         "<Widget name='Shown' size='50' margin='4'/><Text name='Grown' caption='one two three'/>"
         "<Widget name='Came' size='12 8' margin='3'/><Widget name='Edge' size='20' anchor='top-left'/></Stack>");
    const std::vector<std::string> fresh = boxes();
    _root->DestroyNow();

    Show("<Stack name='S' padding='10 20'>" + old +
         "<Widget name='Shown' size='50' margin='4' active='false'/><Text name='Grown' caption='one'/></Stack>");
    RunFrames();
    Get("Shown").SetActive(true);
    Get<Label>("Grown").SetText("one two three");
    for (const char* child :
         {"<Widget name='Came' size='12 8' margin='3'/>", "<Widget name='Edge' size='20' anchor='top-left'/>"}) {
        Layouts::LoadText(child, &Get("S").Object());
    }
    EXPECT_EQ(boxes(), fresh);
}

TEST_F(WidgetLayout, WhatCodeMovesStaysMovedWhenTheScreenChanges) {
    Show(
        "<Widget name='Free' size='10'/><Widget name='Edge' size='10' anchor='right'/>"
        "<Row><Stack name='Cell' grow='1' margin='40'/></Row>");
    Get("Free").Object().SetLocalPosition({100, 0, 0});
    RunFrames();
    Get("Edge").Object().SetLocalPosition({600, 0, 0});
    Widget& copy = Instantiate(Ref(Get("Cell")), _root);
    copy.Pin();
    copy.Object().SetPosition(Canvas::ScreenToWorld({740, 360}));

    Screen::SetSize(1024, 768);
    RunFrames();
    EXPECT_NEAR(Get("Free").CanvasBox().Center().x, 100, 0.01);
    EXPECT_NEAR(Get("Edge").CanvasBox().Center().x, 440, 0.01);
    EXPECT_NEAR(copy.CanvasBox().Center().x, 100, 0.01);
    EXPECT_EQ(copy.Size(), Vec2(1200, 640));
}

TEST_F(WidgetLayout, AnUnchangedScreenIsNeitherShapedNorLaidOutAgain) {
    Show("<Window frame='full' caption='Title'><List table='T'><Button repeat='40' caption='Row $i'/></List></Window>");
    Counting& probe = SceneObject::Create("Probe", _root->Find("T")).Add<Counting>();
    probe.Object().SetSiblingIndex(0);
    test::RecordingPainter painter;
    const auto work = [&] {
        RunFrames(3);
        DrawWidgets(painter);
        return std::tuple(probe.layouts, ShapedText::ShapeCount(), probe.Object().TransformVersion());
    };
    const auto first = work();
    EXPECT_GT(probe.layouts, 0);
    EXPECT_EQ(work(), first);
    EXPECT_LT(CollectVisibleWidgets().size(), 40u) << "the rows out of view are not visited";
}

TEST_F(WidgetLayout, WidgetsComeBackToFrontByPanelAndDepthAndInTreeOrderAmongEquals) {
    // A few depths, which are counted, nearly as many as are worth counting, and then more, which are compared; and
    // neighbours that share their depth in runs of one, a few and more than a few.
    for (const auto& [depths, run] : {std::pair(5, 1), {10, 1}, {80, 1}, {5, 3}, {7, 6}, {10, 11}}) {
        std::string elements;
        std::vector<std::tuple<int, int, int, std::string>> expected;
        for (int i = 0, panel = 0; i < 200; ++i) {
            const int depth = (i / run * 37) % depths - depths / 2;
            if (i % 50 == 0) {
                panel = (i * 7) % 3;
                elements += fmt::format("{}<Panel depth='{}'>", i ? "</Panel>" : "", panel);
            }
            elements += fmt::format("<Widget name='W{}' size='1' depth='{}'/>", i, depth);
            expected.emplace_back(panel, depth, i, fmt::format("W{}", i));
        }
        Show(elements + "</Panel>");
        std::ranges::sort(expected);
        std::vector<std::string> names;
        for (const VisibleWidget& visible : CollectVisibleWidgets()) {
            if (visible.widget->Object().Name().starts_with('W')) names.push_back(visible.widget->Object().Name());
        }
        std::vector<std::string> wanted;
        for (const auto& entry : expected) wanted.push_back(std::get<3>(entry));
        EXPECT_EQ(names, wanted) << depths << " depths in runs of " << run;
        _root->DestroyNow();
    }
}

TEST_F(WidgetLayout, ChangesBelowAKeptCollectionShowAsInAFreshOne) {
    const std::string plates = R"(<Panel depth='2'><Widget name='Layer' size='600'>
        <Widget repeat='6' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
          <Widget name='Clipped' clip='true' size='10'><Sprite name='Inner' size='40'/></Widget></Widget>
        </Widget></Panel>)";
    const auto change = [](SceneObject& root) {
        root.Find("Plate1")->SetLocalPosition({200, 50, 0});
        root.Find("Plate2/Parts")->SetActive(false);
        root.Find("Plate3/Bar")->Get<Widget>()->SetAlpha(0.25f);
        root.Find("Plate3/Parts")->SetLocalPosition({5, 5, 0});
        root.Find("Plate4")->SetSiblingIndex(0);
        root.Find("Plate5")->DestroyNow();
        root.Find("Plate0/Clipped")->Get<Widget>()->SetClips(false);
        Widget& added = SceneObject::Create("Added", root.Find("Plate4/Parts")).Add<Widget>();
        added.SetSize({5, 5});
        added.SetDepth(3);
    };

    Show(plates);
    SceneObject& kept = *_root;
    // The second collection takes what the first found, once that has laid the plates out.
    CollectVisibleWidgets();
    CollectVisibleWidgets();
    change(kept);
    const std::vector<std::string> afterChanges = CollectedBelow(kept);
    Show(plates);
    change(*_root);
    EXPECT_EQ(afterChanges, CollectedBelow(*_root));
    EXPECT_EQ(CollectedBelow(kept), CollectedBelow(*_root)) << "and again, as kept";
}

/// One change of a random run on the plates of `RandomChangesShowAsInAFreshCollection`.
struct PlateChange {
    int kind, plate;
    float x, y;
};

void Apply(SceneObject& root, const PlateChange& change) {
    SceneObject& plate = *root.Find(fmt::format("Layer/Plate{}", change.plate));
    switch (change.kind) {
        case 0:
            return plate.SetLocalPosition({change.x, change.y, 0});
        case 1:
            return plate.SetLocalPosition(plate.LocalPosition() + Vec3(change.x / 100, change.y / 100, 0));
        case 2:
            return plate.Find("Parts")->SetActive(!plate.Find("Parts")->IsActive());
        case 3:
            return plate.Find("Parts/Bar")->Get<Widget>()->SetAlpha(std::abs(change.x) / 800);
        case 4:
            return plate.Find("Parts/Bar")->Get<Widget>()->SetDepth(static_cast<int>(std::abs(change.y)) % 3);
        case 5:
            return plate.SetSiblingIndex(0);
        case 6:
            return plate.Find("Parts")->SetLocalPosition({change.x / 10, change.y / 10, 0});
        case 7:
            return plate.Find("Frame")->Get<Widget>()->SetSize(Vec2(std::abs(change.x) / 4 + 1));
        case 8: {
            // A leaf right below a widget rises, grows and fades, as a damage number does, or moves across its clip.
            SceneObject& leaf = *plate.Find(change.x < 0 ? "Frame/Icon/Dot" : "Window/Inner");
            leaf.SetLocalPosition({change.x / 8, change.y / 8, 0});
            if (std::abs(change.y) < 200) leaf.SetLocalScale(Vec3(1 + std::abs(change.y) / 100, 1, 1));
            return leaf.Get<Widget>()->SetAlpha(std::abs(change.x) / 800);
        }
        default:
            // A leaf that goes to another depth, and one that moves while hidden.
            if (change.x < 0) return plate.Find("Frame/Icon/Dot")->Get<Widget>()->SetDepth(int(change.y) % 2);
            plate.Find("Window/Inner")->SetActive(false);
            plate.Find("Window/Inner")->SetLocalPosition({change.y / 40, 0, 0});
            if (change.y < 0) plate.Find("Window/Inner")->SetActive(true);
            return;
    }
}

TEST_F(WidgetLayout, RandomChangesShowAsInAFreshCollection) {
    // Plates with parts, a frame that keeps its own collection and one that clips, moved on and off the screen, and
    // leaves right below them that move, fade and change depth.
    const std::string plates = R"(<Panel depth='1'><Widget name='Layer' size='1280 720'>
        <Widget repeat='8' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6'/><Label name='Name' caption='P$i'/></Object>
          <Widget name='Frame' size='30'><Widget name='Icon' size='20'><Sprite name='Dot' size='4'/></Widget></Widget>
          <Widget name='Window' clip='true' size='10'><Sprite name='Inner' size='40'/></Widget></Widget>
        </Widget></Panel>)";
    const auto shownBelow = ShownBelow;

    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-800, 800);
    std::vector<PlateChange> changes;
    Show(plates);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    for (int step = 0; step < 120; ++step) {
        changes.push_back({static_cast<int>(random() % 10), static_cast<int>(random() % 8), coordinate(random),
                           coordinate(random) * 0.6f});
        // Moves come most often, as they do to plates in the field.
        if (random() % 2) changes.back().kind = random() % 2;
        Apply(*kept, changes.back());
        const std::vector<Shown> incremental = shownBelow(*kept);

        Show(plates);
        for (const PlateChange& change : changes) Apply(*_root, change);
        const std::vector<Shown> fresh = shownBelow(*_root);
        _root->DestroyNow();

        ExpectSame(incremental, fresh, step);
        if (HasFatalFailure()) return;
    }
}

TEST_F(WidgetLayout, LeavesThatRiseFadeOrLeaveTheirClipShowAsInAFreshCollection) {
    // Numbers that rise, grow and fade over plates, as damage numbers do, and marks in a clipped window that move
    // in and out of it; now and then one changes its depth, hides or shows, or its plate moves.
    const std::string plates = R"(<Panel depth='1'><Widget name='Layer' size='1280 720'>
        <Widget repeat='6' name='Plate$i' size='80 20' position='$i 0'><Sprite name='Back' size='80 20'/>
          <Widget name='Number' size='60 20'><Label name='Text' caption='12$i' size='60 20'/></Widget>
          <Widget name='Window' clip='true' size='10'><Sprite name='Inner' size='8'/><Sprite name='Edge' size='4'/>
          </Widget></Widget>
        </Widget></Panel>)";
    struct Step {
        int kind, plate;
        float x, y;
    };
    const auto apply = [](SceneObject& root, const Step& step) {
        SceneObject& plate = *root.Find(fmt::format("Layer/Plate{}", step.plate));
        SceneObject& leaf = *plate.Find(step.x < 0 ? "Number/Text" : "Window/Inner");
        switch (step.kind) {
            case 0:
                leaf.SetLocalPosition({step.x / 8, step.y / 8, 0});
                return leaf.SetLocalScale(Vec3(1 + std::abs(step.y) / 400, 1 + std::abs(step.x) / 800, 1));
            case 1:
                return leaf.Get<Widget>()->SetAlpha(std::abs(step.x) / 800);
            case 2:
                return leaf.Get<Widget>()->SetDepth(static_cast<int>(step.y) % 2);
            case 3:
                return leaf.SetActive(!leaf.IsActive());
            case 4:
                // Moved while hidden.
                leaf.SetActive(false);
                leaf.SetLocalPosition({step.y / 8, 0, 0});
                return leaf.SetActive(step.y < 0);
            default:
                return plate.SetLocalPosition(plate.LocalPosition() + Vec3(step.x / 200, step.y / 200, 0));
        }
    };
    std::mt19937 random(17);
    std::uniform_real_distribution<float> coordinate(-800, 800);
    std::vector<std::vector<Step>> steps;
    Show(plates);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    CollectVisibleWidgets();
    for (int i = 0; i < 100; ++i) {
        steps.emplace_back();
        for (int n = static_cast<int>(random() % 4); n >= 0; --n) {
            steps.back().push_back({static_cast<int>(random() % 6), static_cast<int>(random() % 6), coordinate(random),
                                    coordinate(random)});
            // Rising and fading come most often.
            if (random() % 3) steps.back().back().kind = random() % 2;
        }
        // A frame after each, so that those after the first two restate the list that they keep the shape of.
        for (const Step& step : steps.back()) {
            apply(*kept, step);
            CollectVisibleWidgets();
        }
        const std::vector<Shown> incremental = ShownBelow(*kept);

        Show(plates);
        for (const std::vector<Step>& changes : steps) {
            for (const Step& step : changes) apply(*_root, step);
        }
        const std::vector<Shown> fresh = ShownBelow(*_root);
        _root->DestroyNow();
        ExpectSame(incremental, fresh, i);
        if (HasFatalFailure()) return;
    }
}

TEST_F(WidgetLayout, PointsThatCrossTheEdgesOfAClippedMapShowAsInAFreshCollection) {
    // Points on a clipped map, as a minimap's are, that sweep across its edges and back in at the other side: one
    // shows while its box comes within the overhang of the map, and not beyond, and one whose flag lies apart from
    // its dot may show in part.
    const std::string screen = R"(<Panel depth='1'><Widget name='Map' clip='true' size='200 160'>
        <Widget repeat='12' name='Point$i' size='8' position='$i 0'><Sprite name='Dot' size='4'/>
          <Sprite name='Flag' size='6' position='50 0'/></Widget></Widget></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        for (int i = 0; i < 12; ++i) {
            // Steps of a few units, each point at its own pace, over a span that reaches well past the edges.
            const float x = static_cast<float>((number * (5 + i % 4) + i * 37) % 420) - 210;
            const float y = static_cast<float>((number * (3 + i % 3) + i * 53) % 340) - 170;
            root.Find(fmt::format("Map/Point{}", i))->SetLocalPosition({x, y, 0});
        }
    };
    ExpectFramesAsOnAFreshScreen(screen, 90, frame);
}

TEST_F(WidgetLayout, PointsAtTheEdgesOfTinyEmptyOrMisplacedClipsShowAsInAFreshCollection) {
    // Points without size, on maps that clip to a few units, to none, or to where the window around them does not
    // reach, step by fractions of a unit across the band where a point just shows or just does not.
    struct Case {
        const char *map, *point, *window;
        float step;
    };
    for (const Case& c :
         {Case{"0", "0", "size='2000'", 0.25f}, Case{"3 2", "0", "size='2000'", 0.5f},
          Case{"3 2", "4", "size='2000'", 0.25f}, Case{"1 1", "1", "size='2000'", 0.125f},
          Case{"200 160", "0", "size='2000'", 0.5f}, Case{"10", "0", "size='10' position='14 3'", 0.25f},
          Case{"10", "2", "size='10' position='-40 -50'", 0.25f}}) {
        SCOPED_TRACE(fmt::format("map {}, points {}, window {}", c.map, c.point, c.window));
        const std::string screen = fmt::format(R"(<Panel depth='1'><Widget name='Window' clip='true' {}>
            <Widget name='Map' clip='true' size='{}' position='0.5 0.25'>
            <Widget repeat='6' name='Point$i' size='{}' position='$i 0'><Sprite name='Dot' size='{}'/>
              <Sprite name='Flag' size='0' position='3 0'/></Widget></Widget></Widget></Panel>)",
                                               c.window, c.map, c.point, c.point);
        const auto frame = [step = c.step](SceneObject& root, int number) {
            for (int i = 0; i < 6; ++i) {
                const float x = -70 + std::fmod(step * static_cast<float>(number * (1 + i)) + 7.0f * i, 140.0f);
                const float y = -60 + std::fmod(step * static_cast<float>(number * (6 - i)) + 11.0f * i, 120.0f);
                root.Find(fmt::format("Window/Map/Point{}", i))->SetLocalPosition({x, i < 3 ? y : 0.25f, 0});
            }
        };
        ExpectFramesAsOnAFreshScreen(screen, 200, frame);
        if (HasFailure()) return;
    }
}

TEST_F(WidgetLayout, PointsWithPartsThatHaveNoPlaceShowAsInAFreshCollection) {
    // A part whose place is not a number shows nowhere, however its point moves about within the map.
    const std::string screen = R"(<Panel depth='1'><Widget name='Map' clip='true' size='200 160'>
        <Widget repeat='4' name='Point$i' size='8' position='$i 0'><Sprite name='Dot' size='4'/>
          <Sprite name='Flag' size='6' position='5 0'/>
          <Widget name='Tag' size='6' position='0 6'><Sprite name='Text' size='6 2'/></Widget></Widget></Widget></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        if (number == 1) {
            root.Find("Map/Point1/Flag")->SetLocalPosition({std::nanf(""), 0, 0});
            root.Find("Map/Point2/Tag")->SetLocalPosition({0, std::nanf(""), 0});
            root.Find("Map/Point3/Tag/Text")->SetLocalPosition({std::nanf(""), 0, 0});
        }
        for (int i = 0; i < 4; ++i) {
            root.Find(fmt::format("Map/Point{}", i))->SetLocalPosition({static_cast<float>(number % 9 * 3 + i), 0, 0});
        }
    };
    ExpectFramesAsOnAFreshScreen(screen, 12, frame);
}

TEST_F(WidgetLayout, ManyLeavesOfOneWidgetThatChangeAtOnceShowAsInAFreshCollection) {
    // Marks in a clipped window, many of which move, fade, hide or go in the same frame.
    const std::string window = R"(<Panel depth='1'><Widget name='Layer' size='1280 720'>
        <Widget name='Window' clip='true' size='40' position='20 20'>
          <Sprite repeat='10' name='Mark$i' size='6' position='$i 0'/></Widget>
        </Widget></Panel>)";
    struct Step {
        int kind, mark;
        float x, y;
    };
    const auto apply = [](SceneObject& root, const Step& step) {
        SceneObject* mark = root.Find(fmt::format("Layer/Window/Mark{}", step.mark));
        if (!mark) return;
        switch (step.kind) {
            case 0:
                return mark->SetLocalPosition({step.x / 16, step.y / 16, 0});
            case 1:
                return mark->Get<Widget>()->SetAlpha(std::abs(step.x) / 800);
            case 2:
                return mark->SetActive(!mark->IsActive());
            default:
                return mark->DestroyNow();
        }
    };
    std::mt19937 random(23);
    std::uniform_real_distribution<float> coordinate(-800, 800);
    std::vector<std::vector<Step>> steps;
    Show(window);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    CollectVisibleWidgets();
    for (int i = 0; i < 60; ++i) {
        steps.emplace_back();
        for (int n = 3 + static_cast<int>(random() % 8); n >= 0; --n) {
            // Moves and fades come most often: a frame that hides or takes away a mark visits the window anew.
            const unsigned roll = random() % 32;
            const int kind = roll == 0 ? 3 : roll < 3 ? 2 : static_cast<int>(roll % 2);
            steps.back().push_back({kind, static_cast<int>(random() % 10), coordinate(random), coordinate(random)});
        }
        for (const Step& step : steps.back()) apply(*kept, step);
        CollectVisibleWidgets();
        const std::vector<Shown> incremental = ShownBelow(*kept);

        Show(window);
        for (const std::vector<Step>& changes : steps) {
            for (const Step& step : changes) apply(*_root, step);
        }
        const std::vector<Shown> fresh = ShownBelow(*_root);
        _root->DestroyNow();
        ExpectSame(incremental, fresh, i);
        if (HasFatalFailure()) return;
    }
}

/// One change of a random run on the layer of `ALayerOfManyPlatesShowsAsInAFreshCollection`.
struct LayerChange {
    int kind, plate;
    float x, y;
};

/// Plates that come are numbered on from `serial`.
void Apply(SceneObject& root, const LayerChange& change, int& serial) {
    SceneObject& layer = *root.Find("Layer");
    if (change.kind == 5) {
        SceneObject& plate = root.Find("Seed")->Copy(&layer);
        plate.SetName(fmt::format("Plate{}", serial++));
        plate.SetLocalPosition({change.x, change.y, 0});
        return plate.SetActive(true);
    }
    if (change.kind == 6) return layer.SetLocalPosition({change.x / 20, change.y / 20, 0});
    SceneObject* plate = layer.Find(fmt::format("Plate{}", change.plate));
    if (!plate) return;
    switch (change.kind) {
        case 0:
            return plate->SetLocalPosition({change.x, change.y, 0});
        case 1:
            return plate->SetLocalPosition(plate->LocalPosition() + Vec3(change.x / 100, change.y / 100, 0));
        case 2:
            return plate->SetActive(!plate->IsActive());
        case 3:
            return plate->Find("Parts/Bar")->Get<Widget>()->SetDepth(static_cast<int>(std::abs(change.y)) % 3);
        case 4:
            return plate->DestroyNow();
        case 7:
            return plate->SetSiblingIndex(static_cast<int>(std::abs(change.x)) % 50);
        case 8:
            // Hidden and shown again, or shown and hidden, before the next collection.
            plate->SetActive(!plate->IsActive());
            return plate->SetActive(!plate->IsActive());
        default:
            return plate->Find("Parts/Bar")->Get<Widget>()->SetAlpha(std::abs(change.x) / 800);
    }
}

TEST_F(WidgetLayout, ALayerOfManyPlatesShowsAsInAFreshCollection) {
    // A layer of more plates than a collection lists again each time, as the field's are: a few move, change, hide,
    // show, go, come or change places among their siblings between two collections, and now and then the whole layer
    // moves.
    const std::string plates = R"(<Panel depth='1'><Widget name='Seed' active='false' size='80 20'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P'/></Object>
          <Widget name='Mark' size='10'><Sprite name='Dot' size='4' depth='2'/></Widget></Widget>
        <Widget name='Layer' size='1280 720'>
        <Widget repeat='48' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
          <Widget name='Mark' size='10'><Sprite name='Dot' size='4' depth='2'/></Widget></Widget>
        </Widget></Panel>)";
    std::mt19937 random(13);
    std::uniform_real_distribution<float> coordinate(-800, 800);
    std::vector<std::vector<LayerChange>> steps;
    Show(plates);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    const auto apply = [](SceneObject& root, const std::vector<LayerChange>& changes, int& serial) {
        for (const LayerChange& change : changes) Apply(root, change, serial);
    };
    int keptSerial = 48;
    for (int step = 0; step < 60; ++step) {
        steps.emplace_back();
        for (int i = static_cast<int>(random() % 4); i >= 0; --i) {
            steps.back().push_back({static_cast<int>(random() % 9), static_cast<int>(random() % 64), coordinate(random),
                                    coordinate(random) * 0.6f});
            // Moves come most often, as they do to plates in the field.
            if (random() % 2) steps.back().back().kind = random() % 2;
        }
        apply(*kept, steps.back(), keptSerial);
        const std::vector<Shown> incremental = ShownBelow(*kept);

        Show(plates);
        int serial = 48;
        for (const std::vector<LayerChange>& changes : steps) apply(*_root, changes, serial);
        const std::vector<Shown> fresh = ShownBelow(*_root);
        _root->DestroyNow();
        ExpectSame(incremental, fresh, step);
        if (HasFatalFailure()) return;
    }
}

/// What has come to the layers of `NumbersAmongMovingPlatesShowAsInAFreshCollection`, numbered on in each run alike.
struct Arrivals {
    int plates = 40, numbers = 0, firstNumber = 0;
};

void Apply(SceneObject& root, const LayerChange& change, Arrivals& arrivals) {
    SceneObject& layer = *root.Find("Layer");
    SceneObject* plate = layer.Find(fmt::format("Plate{}", change.plate));
    switch (change.kind) {
        case 0:
        case 1:
            if (plate) plate->SetLocalPosition(plate->LocalPosition() + Vec3(change.x / 40, change.y / 40, 0));
            return;
        case 2: {
            // A number rises over a plate, at the depth of the plates' bars or the marks, or one of its own.
            SceneObject& number = root.Find("NumberSeed")->Copy(&layer);
            number.SetName(fmt::format("Number{}", arrivals.numbers++));
            number.SetLocalPosition({change.x, change.y, 0});
            number.Get<Widget>()->SetDepth(static_cast<int>(std::abs(change.x)) % 3);
            if (plate && change.y > 0) number.SetSiblingIndex(plate->SiblingIndex() + 1);
            return number.SetActive(true);
        }
        case 3:
            // The oldest number goes.
            if (arrivals.firstNumber < arrivals.numbers) {
                layer.Find(fmt::format("Number{}", arrivals.firstNumber++))->DestroyNow();
            }
            return;
        case 4:
            if (plate) plate->SetActive(!plate->IsActive());
            return;
        case 5: {
            SceneObject& added = root.Find("Seed")->Copy(&layer);
            added.SetName(fmt::format("Plate{}", arrivals.plates++));
            added.SetLocalPosition({change.x, change.y, 0});
            return added.SetActive(true);
        }
        case 6:
            if (plate) plate->DestroyNow();
            return;
        case 7:
            // Widgets beside the layers, at the depths of what the layers hold, move or change depth.
            if (change.x < 0) return root.Find("Before")->SetLocalPosition({change.y, change.x / 4, 0});
            return root.Find("After")->Get<Widget>()->SetDepth(1 + static_cast<int>(std::abs(change.y)) % 2);
        case 8: {
            SceneObject& point = *root.Find(fmt::format("Map/Points/Point{}", change.plate % 36));
            return point.SetLocalPosition({change.x / 8, change.y / 8, 0});
        }
        default:
            // A bar at a depth that the layer may not have held.
            if (plate) plate->Find("Parts/Bar")->Get<Widget>()->SetDepth(static_cast<int>(std::abs(change.y)) % 4);
            return;
    }
}

TEST_F(WidgetLayout, NumbersAmongMovingPlatesShowAsInAFreshCollection) {
    // Two large layers, the plates' and a map's points, with widgets beside them at the depths of what they hold and
    // a panel below them: numbers come and go among plates that move, plates come, go, hide and show, and now and then
    // what lies beside the layers moves or changes depth.
    const std::string screen = R"(<Panel depth='1'><Sprite name='Before' size='50' depth='1'/>
        <Widget name='Seed' active='false' size='80 20'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P'/></Object>
          <Widget name='Mark' size='10'><Sprite name='Dot' size='4' depth='2'/></Widget></Widget>
        <Widget name='NumberSeed' active='false' size='30 10'><Label name='Text' caption='123' size='30 10'/></Widget>
        <Widget name='Layer' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
          <Widget name='Mark' size='10'><Sprite name='Dot' size='4' depth='2'/></Widget></Widget>
        </Widget><Sprite name='After' size='50' depth='2'/>
        <Widget name='Map' size='200'><Sprite name='Back' size='200' depth='1'/><Widget name='Points' size='200'>
          <Widget repeat='36' name='Point$i' size='4' position='$i $i'><Sprite name='Dot' size='3' depth='1'/></Widget>
        </Widget><Sprite name='Over' size='20' depth='2'/></Widget>
        <Panel name='Under' depth='0'><Sprite name='Shade' size='300' depth='1'/></Panel></Panel>)";
    std::mt19937 random(29);
    std::uniform_real_distribution<float> coordinate(-700, 700);
    std::vector<LayerChange> changes;
    Show(screen);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    CollectVisibleWidgets();
    Arrivals keptArrivals;
    for (int step = 0; step < 60; ++step) {
        // Moves and numbers come most often, as they do in the field; a collection follows each change, as a frame's.
        for (int i = 0; i < 6; ++i) {
            constexpr std::array kOthers{4, 5, 6, 8, 9};
            const uint32_t roll = random() % 20;
            const int kind = roll < 6    ? static_cast<int>(roll % 2)
                             : roll < 12 ? 2 + static_cast<int>(roll % 2)
                             : roll < 15 ? 7
                                         : kOthers[roll - 15];
            changes.push_back({kind, static_cast<int>(random() % 48), coordinate(random), coordinate(random) * 0.6f});
            Apply(*kept, changes.back(), keptArrivals);
            CollectVisibleWidgets();
        }
        const std::vector<Shown> incremental = ShownBelow(*kept);

        Show(screen);
        Arrivals arrivals;
        for (const LayerChange& change : changes) Apply(*_root, change, arrivals);
        const std::vector<Shown> fresh = ShownBelow(*_root);
        _root->DestroyNow();
        ExpectSame(incremental, fresh, step);
        if (HasFatalFailure()) return;
    }
}

TEST_F(WidgetLayout, PlatesThatChangeTheirLookAmongNumbersAndMovesShowAsInAFreshCollection) {
    // A layer of many plates, as the field's: between frames plates move, some across the edge of the screen, their
    // bars fade, their names change, their parts hide and show, numbers come and go among them, plates come and go,
    // and now and then the whole layer moves. Each frame lists what a fresh collection of the same screen does.
    const std::string screen = R"(<Panel depth='1'><Sprite name='Before' size='50' depth='1'/>
        <Widget name='Seed' active='false' size='80 20'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P'/></Object>
          <Sprite name='Mark' size='10' depth='2'/></Widget>
        <Widget name='NumberSeed' active='false' size='30 10'><Label name='Text' caption='123' size='30 10'/></Widget>
        <Widget name='Layer' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
          <Sprite name='Mark' size='10' depth='2'/></Widget>
        </Widget><Sprite name='After' size='50' depth='2'/></Panel>)";
    struct Arrived {
        int plates = 40, numbers = 0, firstNumber = 0;
    };
    const auto apply = [](SceneObject& root, const LayerChange& change, Arrived& arrived) {
        SceneObject& layer = *root.Find("Layer");
        SceneObject* plate = layer.Find(fmt::format("Plate{}", change.plate));
        switch (change.kind) {
            case 0:
                if (plate) plate->SetLocalPosition(plate->LocalPosition() + Vec3(change.x / 40, change.y / 40, 0));
                return;
            case 1:
                // Far enough to leave the screen or come back to it.
                if (plate) plate->SetLocalPosition({change.x, change.y, 0});
                return;
            case 2:
                if (plate) plate->Find("Parts/Bar")->Get<Widget>()->SetAlpha(std::abs(change.x) / 700);
                return;
            case 3:
                if (plate) plate->Find("Parts/Name")->Get<Label>()->SetText(fmt::format("N{}", int(change.y)));
                return;
            case 4:
                if (plate) plate->Find("Parts")->SetActive(!plate->Find("Parts")->IsActive());
                return;
            case 5: {
                SceneObject& number = root.Find("NumberSeed")->Copy(&layer);
                number.SetName(fmt::format("Number{}", arrived.numbers++));
                number.SetLocalPosition({change.x, change.y, 0});
                number.Get<Widget>()->SetDepth(static_cast<int>(std::abs(change.x)) % 3);
                if (plate && change.y > 0) number.SetSiblingIndex(plate->SiblingIndex() + 1);
                return number.SetActive(true);
            }
            case 6:
                if (arrived.firstNumber < arrived.numbers) {
                    layer.Find(fmt::format("Number{}", arrived.firstNumber++))->DestroyNow();
                }
                return;
            case 7: {
                SceneObject& added = root.Find("Seed")->Copy(&layer);
                added.SetName(fmt::format("Plate{}", arrived.plates++));
                added.SetLocalPosition({change.x, change.y, 0});
                return added.SetActive(true);
            }
            case 8:
                if (plate) plate->DestroyNow();
                return;
            default:
                return layer.SetLocalPosition({change.x / 20, change.y / 20, 0});
        }
    };
    std::mt19937 random(41);
    std::uniform_real_distribution<float> coordinate(-700, 700);
    std::vector<LayerChange> changes;
    Show(screen);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    CollectVisibleWidgets();
    Arrived keptArrived;
    for (int step = 0; step < 50; ++step) {
        // Moves and looks come most often, as they do in the field; a collection follows each change, as a frame's.
        for (int i = 0; i < 6; ++i) {
            const uint32_t roll = random() % 24;
            const int kind = roll < 8 ? 0 : roll < 14 ? 1 + static_cast<int>(roll % 4) : static_cast<int>(roll % 6) + 4;
            changes.push_back({kind, static_cast<int>(random() % 48), coordinate(random), coordinate(random) * 0.6f});
            apply(*kept, changes.back(), keptArrived);
            CollectVisibleWidgets();
        }
        const std::vector<Shown> incremental = ShownBelow(*kept);

        Show(screen);
        Arrived arrived;
        for (const LayerChange& change : changes) apply(*_root, change, arrived);
        const std::vector<Shown> fresh = ShownBelow(*_root);
        _root->DestroyNow();
        ExpectSame(incremental, fresh, step);
        if (HasFatalFailure()) return;
    }
}

TEST_F(WidgetLayout, NumbersWhoseTextsRiseEveryFrameAmongMovingPlatesShowAsInAFreshCollection) {
    // As in the field: every frame many plates move, and the text of every number rises and fades while numbers
    // come and go among them, the oldest often in the frame that its text changed, and now and then a text goes
    // before its number does.
    const std::string screen = R"(<Panel depth='1'>
        <Widget name='NumberSeed' active='false' size='30 10'><Label name='Text' caption='123' size='30 10'/></Widget>
        <Widget name='Layer' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object></Widget>
        </Widget></Panel>)";
    struct Frame {
        std::vector<LayerChange> moves;
        int comes = 0, goes = 0, textGoes = -1;
        float rise = 0;
    };
    struct Numbers {
        int next = 0, first = 0;
    };
    const auto apply = [](SceneObject& root, const Frame& frame, Numbers& numbers) {
        SceneObject& layer = *root.Find("Layer");
        for (const LayerChange& move : frame.moves) {
            SceneObject& plate = *layer.Find(fmt::format("Plate{}", move.plate));
            plate.SetLocalPosition(plate.LocalPosition() + Vec3(move.x / 40, move.y / 40, 0));
        }
        for (int n = numbers.first; n < numbers.next; ++n) {
            if (SceneObject* text = layer.Find(fmt::format("Number{}/Text", n))) {
                text->SetLocalPosition(text->LocalPosition() + Vec3(0, frame.rise, 0));
                text->Get<Widget>()->SetAlpha(1 - 0.02f * static_cast<float>(numbers.next - n));
            }
        }
        if (frame.textGoes >= numbers.first && frame.textGoes < numbers.next) {
            if (SceneObject* text = layer.Find(fmt::format("Number{}/Text", frame.textGoes))) text->DestroyNow();
        }
        for (int i = 0; i < frame.goes && numbers.first < numbers.next; ++i) {
            layer.Find(fmt::format("Number{}", numbers.first++))->DestroyNow();
        }
        for (int i = 0; i < frame.comes; ++i) {
            SceneObject& number = root.Find("NumberSeed")->Copy(&layer);
            number.SetName(fmt::format("Number{}", numbers.next));
            number.SetLocalPosition({static_cast<float>(numbers.next % 30) * 40 - 600, 0, 0});
            if (numbers.next % 3 == 0) number.SetSiblingIndex(numbers.next % 40);
            ++numbers.next;
            number.SetActive(true);
        }
    };
    std::mt19937 random(53);
    std::uniform_real_distribution<float> coordinate(-400, 400);
    std::vector<Frame> frames;
    Show(screen);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    CollectVisibleWidgets();
    Numbers keptNumbers;
    for (int step = 0; step < 80; ++step) {
        Frame& frame = frames.emplace_back();
        for (int n = 4 + static_cast<int>(random() % 12); n > 0; --n) {
            frame.moves.push_back({0, static_cast<int>(random() % 40), coordinate(random), coordinate(random)});
        }
        frame.comes = static_cast<int>(random() % 3);
        frame.goes = keptNumbers.next - keptNumbers.first > 12 ? 1 + static_cast<int>(random() % 2) : 0;
        frame.textGoes = random() % 8 == 0 ? keptNumbers.first + static_cast<int>(random() % 6) : -1;
        frame.rise = 1 + static_cast<float>(random() % 4);
        apply(*kept, frame, keptNumbers);
        CollectVisibleWidgets();
        const std::vector<Shown> incremental = ShownBelow(*kept);

        Show(screen);
        Numbers numbers;
        for (const Frame& each : frames) apply(*_root, each, numbers);
        const std::vector<Shown> fresh = ShownBelow(*_root);
        _root->DestroyNow();
        ExpectSame(incremental, fresh, step);
        if (HasFatalFailure()) return;
    }
}

TEST_F(WidgetLayout, PlatesThatGoOverToAnotherLayerShowOnlyThere) {
    // Two layers of many plates: between frames a plate moves, and some go over from one layer to the other, before
    // or after the layer that they leave is collected again.
    const std::string screen = R"(<Panel depth='1'>
        <Widget name='Near' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object></Widget></Widget>
        <Widget name='Far' size='1280 720' position='5 5'>
        <Widget repeat='40' name='Other$i' size='80 20' position='0 $i'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='O$i'/></Object></Widget></Widget>
        </Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        if (SceneObject* plate = root.Find(fmt::format("Near/Plate{}", number % 40))) {
            plate->SetLocalPosition(plate->LocalPosition() + Vec3(3, -2, 0));
        }
        SceneObject* going = root.Find(fmt::format("Near/Plate{}", (number * 7) % 40));
        if (number % 3 != 0 || !going) return;
        going->SetParent(root.Find("Far"));
        going->SetName(fmt::format("Went{}", number));
        if (number % 2) going->SetSiblingIndex(number % 20);
    };
    ExpectFramesAsOnAFreshScreen(screen, 24, frame);
}

TEST_F(WidgetLayout, PlatesAndLayersThatGoOverAndBackShowAsInAFreshCollection) {
    // As plates go over from one layer to the other and back, are moved among their new siblings, hidden, shown again
    // and destroyed there, and a whole layer goes over to another holder and back, the layer that one leaves is
    // collected again before the one it goes to or after it.
    const std::string screen = R"(<Panel depth='1'>
        <Widget name='Left' size='1280 720'><Widget name='Near' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object></Widget></Widget></Widget>
        <Widget name='Right' size='1280 720' position='5 5'><Widget name='Far' size='1280 720'>
        <Widget repeat='40' name='Other$i' size='80 20' position='0 $i'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='O$i'/></Object></Widget></Widget></Widget>
        </Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        SceneObject& near = *root.Find("Near");
        SceneObject& far = *root.Find("Far");
        // The layer that a plate leaves has changed first in some frames, and the one it goes to in others.
        if (SceneObject* plate = near.Find(fmt::format("Plate{}", number % 40))) {
            plate->SetLocalPosition(plate->LocalPosition() + Vec3(3, -2, 0));
        }
        switch (number % 5) {
            case 0:
                if (SceneObject* plate = near.Find(fmt::format("Plate{}", (number * 7) % 40))) {
                    plate->SetParent(&far);
                    plate->SetName(fmt::format("Went{}", number));
                }
                break;
            case 1:
                if (SceneObject* plate = far.Find(fmt::format("Other{}", (number * 3) % 40))) {
                    plate->SetParent(&near);
                    plate->SetName(fmt::format("Back{}", number));
                    plate->SetSiblingIndex(number % 30);
                }
                break;
            case 2:
                // One that went over moves among its new siblings, one hides and one that hid shows again.
                if (SceneObject* went = far.Find(fmt::format("Went{}", number - 2))) went->SetSiblingIndex(number % 7);
                if (SceneObject* back = near.Find(fmt::format("Back{}", number - 1))) back->SetActive(false);
                if (SceneObject* back = near.Find(fmt::format("Back{}", number - 6))) back->SetActive(true);
                break;
            case 3:
                if (SceneObject* went = far.Find(fmt::format("Went{}", number - 8))) went->DestroyNow();
                break;
            default:
                far.SetParent(root.Find(far.Parent()->Name() == "Right" ? "Left" : "Right"));
                break;
        }
    };
    ExpectFramesAsOnAFreshScreen(screen, 30, frame);
}

TEST_F(WidgetLayout, ManyFramesOfPlatesNumbersAndWindowsComingAndGoingListAndPickAsAFreshCollection) {
    // Plates low in the order with numbers among them, an interface of many widgets above them, and windows that
    // come and go at depths below and above that interface. For many frames in a row, each collected in place on an
    // unchanged screen, plates, numbers and windows come and go at once; first more come than go, so that the list
    // outgrows its room, then more go. Every few frames the list, its order and what each point of the screen picks
    // are those of a fresh collection of the same screen.
    const std::string screen = R"(<Panel depth='1'>
        <Widget name='Seed' class='Button' active='false' size='80 20'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P'/></Object></Widget>
        <Widget name='NumberSeed' active='false' size='30 10'><Label name='Text' caption='123' size='30 10' depth='5'/>
          </Widget>
        <Widget name='Plates' size='1280 720'>
        <Widget repeat='30' name='Plate$i' class='Button' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object></Widget>
        </Widget></Panel>
        <Panel name='Hud' depth='5'><Widget repeat='60' name='Slot$i' class='Button' size='30' position='$i -300'>
          <Sprite name='Icon' size='26' depth='1'/></Widget></Panel>
        <Panel name='LowSeed' depth='3' active='false'><Sprite name='Back' size='300 200'/>
          <Widget name='Close' class='Button' size='60 30' position='100 70'/></Panel>
        <Panel name='HighSeed' depth='7' active='false'><Sprite name='Back' size='240 160'/>
          <Widget name='Ok' class='Button' size='80 30' position='0 -50'/></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        std::mt19937 random(static_cast<uint32_t>(number) * 104729u);
        std::uniform_real_distribution<float> coordinate(-600, 600);
        SceneObject& plates = *root.Find("Plates");
        const auto some = [&](std::string_view prefix) -> SceneObject* {
            std::vector<SceneObject*> found;
            for (SceneObject* child : plates.Children()) {
                if (child->Name().starts_with(prefix)) found.push_back(child);
            }
            return found.empty() ? nullptr : found[random() % found.size()];
        };
        const bool grows = number <= 80;
        for (int change = 0; change < 10; ++change) {
            const uint32_t kind = random() % 10;
            const float x = coordinate(random), y = coordinate(random) * 0.5f;
            switch (kind) {
                case 0:
                case 1:
                case 2: {
                    // A plate comes among the others while the crowd grows, and goes once it thins out.
                    if (!grows && kind != 0) {
                        SceneObject* plate = some(random() % 2 == 0 ? "Came" : "Plate");
                        if (!plate) plate = some("Came");
                        if (!plate) plate = some("Plate");
                        if (plate) plate->DestroyNow();
                        break;
                    }
                    SceneObject& added = root.Find("Seed")->Copy(&plates);
                    added.SetName(fmt::format("Came{}_{}", number, change));
                    added.SetLocalPosition({x, y, 0});
                    added.SetSiblingIndex(random() % plates.Children().size());
                    added.SetActive(true);
                    break;
                }
                case 3:
                    if (SceneObject* plate = some(random() % 2 == 0 ? "Came" : "Plate")) plate->DestroyNow();
                    break;
                case 4:
                case 5: {
                    // A number rises among the plates, or one goes.
                    if (!grows && kind == 5) {
                        if (SceneObject* old = some("Number")) old->DestroyNow();
                        break;
                    }
                    SceneObject& added = root.Find("NumberSeed")->Copy(&plates);
                    added.SetName(fmt::format("Number{}_{}", number, change));
                    added.SetLocalPosition({x, y, 0});
                    added.SetSiblingIndex(random() % plates.Children().size());
                    added.SetActive(true);
                    break;
                }
                case 6:
                    if (SceneObject* old = some("Number")) old->DestroyNow();
                    break;
                case 7: {
                    // A window comes below or above the interface, or the oldest of its kind goes.
                    const bool isHigh = random() % 2 == 0;
                    std::vector<SceneObject*> open;
                    for (SceneObject* child : root.Children()) {
                        if (child->Name().starts_with(isHigh ? "High_" : "Low_")) open.push_back(child);
                    }
                    if (open.size() > 2 || (!open.empty() && random() % 3 == 0)) {
                        open.front()->DestroyNow();
                        break;
                    }
                    SceneObject& window = root.Find(isHigh ? "HighSeed" : "LowSeed")->Copy(&root);
                    window.SetName(fmt::format("{}{}_{}", isHigh ? "High_" : "Low_", number, change));
                    window.SetLocalPosition({x, y, 0});
                    window.SetActive(true);
                    break;
                }
                default:
                    if (SceneObject* plate = some(""))
                        plate->SetLocalPosition(plate->LocalPosition() + Vec3(x, y, 0) / 50.0f);
                    break;
            }
        }
    };
    // What each point of a grid over the screen picks, by its path below the root.
    const auto picks = [](const SceneObject& root) {
        std::vector<std::string> picked;
        for (float y = -350; y <= 350; y += 25) {
            for (float x = -630; x <= 630; x += 30) {
                const SceneObject* hit = Pointer::Pick({x, y});
                picked.push_back(hit && hit->IsWithin(root) ? hit->Path().substr(root.Path().size()) : "-");
            }
        }
        return picked;
    };
    Show(screen);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    CollectVisibleWidgets();
    const size_t first = ShownBelow(*kept).size();
    size_t most = 0;
    for (int count = 1; count <= 160; ++count) {
        frame(*kept, count);
        const std::vector<Shown> incremental = ShownBelow(*kept);
        most = std::max(most, incremental.size());
        if (count % 20 != 0) continue;
        const std::vector<std::string> keptPicks = picks(*kept);
        kept->SetActive(false);
        Show(screen);
        for (int number = 1; number <= count; ++number) frame(*_root, number);
        const std::vector<Shown> fresh = ShownBelow(*_root);
        const std::vector<std::string> freshPicks = picks(*_root);
        _root->DestroyNow();
        kept->SetActive(true);
        ExpectSame(incremental, fresh, count);
        EXPECT_EQ(keptPicks, freshPicks) << "frame " << count;
        if (HasFatalFailure()) return;
        CollectVisibleWidgets();
    }
    // The list grew by many times the room it keeps, and shrank again.
    EXPECT_GT(most, first + 300);
    EXPECT_LT(ShownBelow(*kept).size() + 200, most);
}

TEST_F(WidgetLayout, EveryFrameOfNumbersAndPlatesThatComeGoAndCrossShowsAsInAFreshCollection) {
    // Each frame, on an unchanged screen, a few of these: numbers come last to a layer of moving plates or beside a
    // plate, and go; plates move, cross the screen's edge, fade, change their names, hide their parts, hide and show,
    // come, go, and go over to the other layer and back; and now and then that layer goes over to another holder.
    const std::string screen = R"(<Panel depth='1'><Sprite name='Before' size='50' depth='1'/>
        <Widget name='Seed' active='false' size='80 20'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P'/></Object>
          <Widget name='Mark' size='10'><Sprite name='Dot' size='4' depth='2'/></Widget></Widget>
        <Widget name='NumberSeed' active='false' size='30 10'><Label name='Text' caption='123' size='30 10'/></Widget>
        <Widget name='Left' size='1280 720'><Widget name='Near' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
          <Widget name='Mark' size='10'><Sprite name='Dot' size='4' depth='2'/></Widget></Widget></Widget></Widget>
        <Widget name='Right' size='1280 720' position='5 5'><Widget name='Far' size='1280 720'>
        <Widget repeat='36' name='Other$i' size='80 20' position='0 $i'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='O$i'/></Object></Widget></Widget></Widget>
        <Sprite name='After' size='50' depth='2'/></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        std::mt19937 random(static_cast<uint32_t>(number) * 7919u);
        std::uniform_real_distribution<float> coordinate(-700, 700);
        SceneObject& near = *root.Find("Near");
        SceneObject& far = *root.Find("Far");
        const auto pick = [&](SceneObject& layer) -> SceneObject* {
            if (layer.Children().empty()) return nullptr;
            SceneObject* chosen = layer.Children()[random() % layer.Children().size()];
            return chosen->Name().starts_with("Number") ? nullptr : chosen;
        };
        for (int change = 0, count = 2 + static_cast<int>(random() % 4); change < count; ++change) {
            const uint32_t kind = random() % 15;
            const float x = coordinate(random), y = coordinate(random) * 0.6f;
            SceneObject* plate = pick(kind % 3 == 0 ? far : near);
            switch (kind) {
                case 0:
                case 1:
                case 2:
                    if (plate) plate->SetLocalPosition(plate->LocalPosition() + Vec3(x / 40, y / 40, 0));
                    break;
                case 3:
                    // Far enough to leave the screen or come back to it.
                    if (plate) plate->SetLocalPosition({x, y, 0});
                    break;
                case 4:
                case 5: {
                    SceneObject& added = root.Find("NumberSeed")->Copy(&near);
                    added.SetName(fmt::format("Number{}_{}", number, change));
                    added.SetLocalPosition({x, y, 0});
                    added.Get<Widget>()->SetDepth(static_cast<int>(std::abs(x)) % 3);
                    if (kind == 5 && plate && plate->Parent() == &near)
                        added.SetSiblingIndex(plate->SiblingIndex() + 1);
                    added.SetActive(true);
                    break;
                }
                case 6:
                    for (int age = 3; age < 6; ++age) {
                        if (SceneObject* old = near.Find(fmt::format("Number{}_{}", number - age, change))) {
                            old->DestroyNow();
                        }
                    }
                    break;
                case 7:
                    if (plate) plate->Find("Parts/Bar")->Get<Widget>()->SetAlpha(std::abs(x) / 700);
                    break;
                case 8:
                    if (plate) plate->Find("Parts/Name")->Get<Label>()->SetText(fmt::format("N{}", int(y)));
                    break;
                case 9:
                    if (plate) plate->Find("Parts")->SetActive(!plate->Find("Parts")->IsActive());
                    break;
                case 10:
                    if (plate) plate->SetActive(!plate->IsActive());
                    break;
                case 11: {
                    SceneObject& added = root.Find("Seed")->Copy(&near);
                    added.SetName(fmt::format("Came{}_{}", number, change));
                    added.SetLocalPosition({x, y, 0});
                    added.SetActive(true);
                    break;
                }
                case 12:
                    if (plate) plate->DestroyNow();
                    break;
                case 13:
                    // Over to the other layer, last or among the plates there.
                    if (plate) {
                        SceneObject& to = plate->Parent() == &near ? far : near;
                        plate->SetParent(&to);
                        if (y > 0) plate->SetSiblingIndex(static_cast<int>(std::abs(x)) % 20);
                    }
                    break;
                default:
                    if (number % 3 == 0) far.SetParent(root.Find(far.Parent()->Name() == "Right" ? "Left" : "Right"));
                    break;
            }
        }
    };
    // The frames between two comparisons bring the list of the one before up to date in place.
    ExpectFramesAsOnAFreshScreen(screen, 90, frame, [](int number) { return number % 3 == 0; });
}

TEST_F(WidgetLayout, PointsAndPlatesThatOnlyMoveAmongOthersThatComeAndGoShowAsInAFreshCollection) {
    // A map's layer of many points in a clipped view and a layer of many plates under a clip, in a panel: every frame
    // many points and plates only move, some across the edge of their clip, while other points come and go and now
    // and then a bar fades; every few frames the whole map layer or the plates' panel moves.
    const std::string screen = R"(<Panel depth='1'>
        <Widget name='PointSeed' active='false' size='4'><Sprite name='Dot' size='3' depth='1'/></Widget>
        <Widget name='View' size='300 200' clip='true'><Widget name='Points' size='300 200'>
          <Widget repeat='40' name='Point$i' size='4' position='$i $i'><Sprite name='Dot' size='3' depth='1'/></Widget>
        </Widget></Widget>
        <Panel name='Holder' depth='2'><Widget name='Clip' size='900 500' clip='true'><Widget name='Layer' size='1280 720'>
          <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
            <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
            <Sprite name='Mark' size='10' depth='2'/></Widget>
        </Widget></Widget></Panel></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        std::mt19937 random(static_cast<uint32_t>(number) * 104729u);
        std::uniform_real_distribution<float> step(-30, 30), far(-600, 600);
        SceneObject& points = *root.Find("View/Points");
        SceneObject& plates = *root.Find("Holder/Clip/Layer");
        const auto moveSome = [&](SceneObject& layer, int count, float reach) {
            for (int i = 0; i < count && !layer.Children().empty(); ++i) {
                SceneObject& moved = *layer.Children()[random() % layer.Children().size()];
                // Mostly a step; now and then far enough to leave the clip or come back into it.
                const Vec3 by = random() % 4 ? Vec3(step(random), step(random), 0) : Vec3(far(random), far(random), 0);
                moved.SetLocalPosition(random() % 4 ? moved.LocalPosition() + by * reach : by);
            }
        };
        moveSome(points, 12, 0.5f);
        moveSome(plates, 10, 1);
        // A point comes among the others, and one of those that came earlier goes.
        SceneObject& came = root.Find("PointSeed")->Copy(&points);
        came.SetName(fmt::format("Came{}", number));
        came.SetLocalPosition({step(random) * 5, step(random) * 3, 0});
        if (random() % 2) came.SetSiblingIndex(static_cast<int>(random() % 40));
        came.SetActive(true);
        if (SceneObject* old = points.Find(fmt::format("Came{}", number - 3))) old->DestroyNow();
        if (number % 4 == 0) {
            SceneObject& plate = *plates.Children()[random() % plates.Children().size()];
            plate.Find("Parts/Bar")->Get<Widget>()->SetAlpha(0.25f + 0.5f * static_cast<float>(random() % 2));
        }
        if (number % 5 == 0) root.Find("Holder")->SetLocalPosition({step(random) * 3, step(random) * 3, 0});
        if (number % 7 == 0) points.SetLocalPosition({step(random), step(random), 0});
    };
    // The frames between two comparisons bring the list of the one before up to date in place.
    ExpectFramesAsOnAFreshScreen(screen, 45, frame, [](int number) { return number % 3 == 0; });
}

/// A layer of forty plates in a panel, between a widget drawn before it and one drawn after it.
constexpr std::string_view kPlatesInAPanel = R"(<Panel depth='1'><Sprite name='Before' size='50' depth='3'/>
        <Widget name='Layer' size='1280 720'>
          <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
            <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
            <Sprite name='Mark' size='10' depth='2'/></Widget>
        </Widget><Sprite name='After' size='50' depth='1'/></Panel>)";

TEST_F(WidgetLayout, PlatesThatShowAgainInRunsAmongOthersShowAsInAFreshCollection) {
    // A layer of many plates in a panel, beside widgets before and after it: every frame some plates move and some
    // hide, and others that hid show again, alone or in runs of neighbours, as the first, among the others or as the
    // last; as many as hide, more or fewer, so that the list keeps its length, grows or shrinks.
    const std::string screen(kPlatesInAPanel);
    const auto frame = [](SceneObject& root, int number) {
        std::mt19937 random(static_cast<uint32_t>(number) * 7877u);
        std::uniform_real_distribution<float> step(-40, 40);
        const std::span<SceneObject* const> plates = root.Find("Layer")->Children();
        const size_t count = plates.size();
        for (int i = 0; i < 6; ++i) {
            SceneObject& moved = *plates[random() % count];
            moved.SetLocalPosition(moved.LocalPosition() + Vec3(step(random), step(random), 0));
        }
        std::vector<SceneObject*> hidden, shown;
        for (SceneObject* plate : plates) (plate->IsActive() ? shown : hidden).push_back(plate);
        // Those that show again: a run from the first or up to the last, a run among the others, and one alone.
        const size_t run = 1 + random() % 4, middle = random() % count;
        size_t cameBack = 0;
        for (size_t i = 0; i < count; ++i) {
            const bool isChosen = number % 3 == 0   ? i < run
                                  : number % 3 == 1 ? i + run >= count
                                                    : i == (middle + 7) % count;
            if ((isChosen || (i >= middle && i < middle + run)) && !plates[i]->IsActive()) {
                plates[i]->SetActive(true);
                ++cameBack;
            }
        }
        // Those that hide: as many as came back, one fewer or one more, and a few more while few are hidden.
        const size_t hides = std::max<size_t>(cameBack + random() % 3, 1) - 1 + (hidden.size() < 6 ? 3 : 0);
        for (size_t i = 0; i < hides && !shown.empty(); ++i) shown[random() % shown.size()]->SetActive(false);
    };
    // The frames between two comparisons bring the list of the one before up to date in place.
    ExpectFramesAsOnAFreshScreen(screen, 60, frame, [](int number) { return number % 4 == 0; });
}

TEST_F(WidgetLayout, PlatesWhoseEntriesGiveWayToOthersWhileAllMoveShowAsInAFreshCollection) {
    // Every frame all the plates move, and some change their look; one or two hide and those that hid the frame
    // before show again, so that the entries that go leave places that those that come take at once, a plate's own
    // or another's. A plate that only moved or changed its look finds its entry where it was put, and must not take
    // one that came in its stead, nor one that went, for its own.
    const std::string screen(kPlatesInAPanel);
    const auto frame = [](SceneObject& root, int number) {
        const std::span<SceneObject* const> plates = root.Find("Layer")->Children();
        const size_t count = plates.size();
        for (SceneObject* plate : plates) {
            plate->SetLocalPosition(plate->LocalPosition() + Vec3(number % 2 == 0 ? 3 : -2, 1, 0));
        }
        const auto nth = [&](int n, int by, int from) { return plates[static_cast<size_t>(n * by + from) % count]; };
        nth(number, 7, 0)->SetActive(false);
        nth(number - 1, 7, 0)->SetActive(true);
        if (number % 3 == 0) nth(number, 11, 5)->SetActive(false);
        if (number % 3 == 1) nth(number - 1, 11, 5)->SetActive(true);
        SceneObject& name = *nth(number, 13, 3)->Find("Parts/Name");
        name.Get<Label>()->SetText(fmt::format("N{}", number));
        nth(number, 17, 9)->Get<Widget>()->SetAlpha(number % 2 == 0 ? 0.5f : 1);
    };
    ExpectFramesAsOnAFreshScreen(screen, 45, frame, [](int number) { return number % 3 == 0; });
}

TEST_F(WidgetLayout, PlatesMadeAgainWhereOthersWentAmongPlatesThatMoveAndChangeDepthShowAsInAFreshCollection) {
    // Every frame a plate goes and a copy of another takes its place among the layer's children, now and then once the
    // frame has ended, so that the copy may take the memory of the one that went; all the plates move, and some
    // change the depth of a part or their own. Many frames pass between two comparisons, so that entries found where
    // they were put must stay their own's through many changes in place.
    const std::string screen(kPlatesInAPanel);
    const auto frame = [this](SceneObject& root, int number) {
        SceneObject& layer = *root.Find("Layer");
        const size_t count = layer.Children().size();
        const size_t at = static_cast<size_t>(number * 7) % count;
        layer.Children()[at]->DestroyNow();
        if (number % 2) RunFrames(1);
        SceneObject& copy = layer.Children()[(at + 3) % (count - 1)]->Copy(&layer);
        copy.SetSiblingIndex(static_cast<int>(at));
        copy.SetName(fmt::format("Copy{}", number));
        for (SceneObject* plate : layer.Children()) {
            plate->SetLocalPosition(plate->LocalPosition() + Vec3(number % 2 == 0 ? 3 : -2, 1, 0));
        }
        const auto nth = [&](size_t from) { return layer.Children()[(at + from) % count]; };
        if (number % 5 == 0) nth(11)->SetActive(false);
        if (number % 5 == 1) nth(4)->SetActive(true);
        nth(13)->Find("Parts/Name")->Get<Label>()->SetText(fmt::format("N{}", number));
        nth(17)->Find("Parts/Bar")->Get<Widget>()->SetDepth(number % 4);
        nth(19)->Find("Mark")->Get<Widget>()->SetDepth(number % 3);
        if (number % 4 == 2) nth(23)->Get<Widget>()->SetDepth(number % 5);
    };
    ExpectFramesAsOnAFreshScreen(screen, 45, frame, [](int number) { return number % 15 == 0; });
}

TEST_F(WidgetLayout, PlatesThatHideAndShowInTurnAlongALayerShowAsInAFreshCollection) {
    // Along a layer of many plates, one plate in each quarter hides or shows in turn, so that the plates between them
    // end up before, after or where they were, and the last ones move or not; now and then all that hid show again at
    // once, from all over the layer, while others hide.
    const std::string screen(kPlatesInAPanel);
    const auto frame = [](SceneObject& root, int number) {
        std::mt19937 random(static_cast<uint32_t>(number) * 6151u);
        const std::span<SceneObject* const> plates = root.Find("Layer")->Children();
        const size_t quarter = plates.size() / 4;
        if (number % 5 == 4) {
            for (SceneObject* plate : plates) plate->SetActive(true);
        }
        // Whether the plate of each quarter shows: hide, show, show, hide; show, hide, hide, show; and so on.
        static constexpr std::array<std::array<bool, 4>, 4> kTurns{{{false, true, true, false},
                                                                    {true, false, false, true},
                                                                    {true, true, false, false},
                                                                    {false, false, true, true}}};
        const std::array<bool, 4>& turns = kTurns[static_cast<size_t>(number) % kTurns.size()];
        for (size_t q = 0; q < 4; ++q) {
            const size_t start = random() % quarter;
            for (size_t step = 0; step < quarter; ++step) {
                SceneObject& plate = *plates[q * quarter + (start + step) % quarter];
                if (plate.IsActive() == turns[q]) continue;
                plate.SetActive(turns[q]);
                break;
            }
        }
    };
    ExpectFramesAsOnAFreshScreen(screen, 60, frame, [](int number) { return number % 3 == 0; });
}

TEST_F(WidgetLayout, PlatesThatMoveAndThenGoOrHideBeforeACollectionShowAsInAFreshCollection) {
    // Every frame many plates of a large layer move, and then, before the collection, some of those that moved are
    // destroyed or hidden, while new plates come in their place and move too.
    const std::string screen = R"(<Panel depth='1'>
        <Widget name='Seed' active='false' size='80 20'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P'/></Object>
          <Sprite name='Mark' size='10' depth='2'/></Widget>
        <Widget name='Layer' size='1280 720'>
          <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
            <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
            <Sprite name='Mark' size='10' depth='2'/></Widget>
        </Widget></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        std::mt19937 random(static_cast<uint32_t>(number) * 7919u);
        std::uniform_real_distribution<float> step(-40, 40);
        SceneObject& layer = *root.Find("Layer");
        std::vector<SceneObject*> moved;
        for (int i = 0; i < 12; ++i) {
            SceneObject& plate = *layer.Children()[random() % layer.Children().size()];
            plate.SetLocalPosition(plate.LocalPosition() + Vec3(step(random), step(random), 0));
            moved.push_back(&plate);
        }
        // The last two moved go, unless they are one; the one before them hides, or shows again, every other frame.
        if (moved[11] != moved[10]) moved[11]->DestroyNow();
        moved[10]->DestroyNow();
        if (number % 2 == 0 && moved[9] != moved[10] && moved[9] != moved[11]) {
            moved[9]->SetActive(!moved[9]->IsActive());
        }
        for (int i = 0; i < 2; ++i) {
            SceneObject& came = root.Find("Seed")->Copy(&layer);
            came.SetName(fmt::format("Came{}_{}", number, i));
            came.SetActive(true);
            came.SetLocalPosition({step(random) * 10, step(random) * 5, 0});
        }
    };
    ExpectFramesAsOnAFreshScreen(screen, 30, frame);
}

TEST_F(WidgetLayout, PlatesThatMoveOnEitherSideOfOthersThatComeAndGoShowAsInAFreshCollection) {
    // Every frame plates of the second quarter of a large layer go or hide, or show again, and new ones come last, so
    // that the plates that move before, among and after those have shifted among the layer's pieces by none, by some
    // or by all that went; they move in an order that goes back and forth between those stretches, before the others
    // come and go in some frames and after in others.
    const std::string screen = R"(<Panel depth='1'>
        <Widget name='Seed' active='false' size='80 20'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P'/></Object></Widget>
        <Widget name='Layer' size='1280 720'>
          <Widget repeat='48' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
            <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object></Widget>
        </Widget></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        std::mt19937 random(static_cast<uint32_t>(number) * 7867u);
        std::uniform_real_distribution<float> step(-40, 40);
        SceneObject& layer = *root.Find("Layer");
        // Now and then only the whole layer moves, and its pieces with it, each by what it kept of where that lies.
        if (number % 4 == 3) return layer.SetLocalPosition({step(random), step(random), 0});
        const auto comeAndGo = [&] {
            const int comes = number % 3, goes = 1 + number % 3;
            for (int i = 0; i < comes; ++i) {
                SceneObject& came = root.Find("Seed")->Copy(&layer);
                came.SetName(fmt::format("Came{}_{}", number, i));
                came.SetActive(true);
                came.SetLocalPosition({step(random) * 10, step(random) * 5, 0});
            }
            for (int i = 0; i < goes; ++i) {
                const size_t count = layer.Children().size();
                SceneObject& going = *layer.Children()[count / 4 + random() % (count / 4)];
                if (number % 2) {
                    going.DestroyNow();
                } else {
                    going.SetActive(!going.IsActive());
                }
            }
        };
        if (number % 2) comeAndGo();
        const auto moveOne = [&](size_t from, size_t to) {
            SceneObject& plate = *layer.Children()[from + random() % (to - from)];
            plate.SetLocalPosition(plate.LocalPosition() + Vec3(step(random), step(random), 0));
        };
        for (int i = 0; i < 6; ++i) {
            const size_t count = layer.Children().size();
            moveOne(count / 2, count);
            moveOne(0, count / 4);
            moveOne(count / 4, count / 2);
        }
        if (number % 2 == 0) comeAndGo();
    };
    ExpectFramesAsOnAFreshScreen(screen, 40, frame);
}

TEST_F(WidgetLayout, WidgetsBesideALayerWhoseNumbersComeAndGoShowAsInAFreshCollection) {
    // Between frames in which numbers come to a layer of plates and go, widgets beside the layer, at the depths of
    // what it holds, before it and after it, move: each frame but the first is given in place.
    const std::string screen = R"(<Panel depth='1'><Sprite name='Before' size='50' depth='1'/>
        <Widget name='NumberSeed' active='false' size='30 10'><Label name='Text' caption='123' size='30 10'/></Widget>
        <Widget name='Layer' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
          <Widget name='Mark' size='10'><Sprite name='Dot' size='4' depth='2'/></Widget></Widget>
        </Widget><Sprite name='After' size='50' depth='1'/><Sprite name='Last' size='50' depth='2'/>
        <Panel name='Top' depth='2'><Sprite repeat='4' name='Over$i' size='20'/></Panel></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        SceneObject& layer = *root.Find("Layer");
        const float at = static_cast<float>(number);
        switch (number % 4) {
            case 0: {
                SceneObject& added = root.Find("NumberSeed")->Copy(&layer);
                added.SetName(fmt::format("Number{}", number));
                added.Get<Widget>()->SetDepth(number % 3);
                added.SetSiblingIndex(number % 40);
                return added.SetActive(true);
            }
            case 1:
                return root.Find("Before")->SetLocalPosition({at, -at, 0});
            case 2:
                if (number >= 14) layer.Find(fmt::format("Number{}", number - 10))->DestroyNow();
                return root.Find("Last")->SetLocalPosition({-at, at, 0});
            default:
                return root.Find("After")->SetLocalPosition({at * 2, 0, 0});
        }
    };
    ExpectFramesAsOnAFreshScreen(screen, 32, frame, [](int count) { return count % 4 == 3; });
}

TEST_F(WidgetLayout, PlatesThatHideFromTheEdgesOfTheirDepthsShowAsInAFreshCollection) {
    // Plates at either end of a layer list entries at depths of their own, and hide, as do plates that take such
    // depths later: what each listed there is the whole of the depth, or its first or its last entry, while the other
    // depths, beside the layer and in another panel, hold nothing of theirs. A hidden plate stays below the screen,
    // so that an entry of it that stayed in the list would show.
    const std::string screen = R"(<Panel depth='1'><Sprite name='Before' size='50' depth='1'/>
        <Widget name='Layer' size='1280 720'>
        <Widget name='First' size='80 20' depth='3'><Object name='Parts'><Label name='Name' caption='F' depth='-2'/>
          </Object><Sprite name='Dot' size='4' depth='-1'/></Widget>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object>
          <Widget name='Mark' size='10'><Sprite name='Dot' size='4' depth='2'/></Widget></Widget>
        <Widget name='Lone' size='80 20' depth='6'><Object name='Parts'><Label name='Name' caption='L' depth='1'/>
          </Object></Widget>
        </Widget><Sprite name='After' size='50' depth='5'/>
        <Panel name='Top' depth='2'><Sprite repeat='4' name='Over$i' size='20' depth='$i'/></Panel></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        SceneObject& layer = *root.Find("Layer");
        root.Find("After")->SetLocalPosition({static_cast<float>(number), 0, 0});
        if (number == 2) return layer.Find("Lone")->SetActive(false);
        if (number == 3) return layer.Find("First")->SetActive(false);
        const int first = (number - 1) / 3, last = 39 - first;
        switch (number % 3) {
            case 1: {
                // The first plate that is left takes a depth that no other entry has; the last one lists itself
                // alone at a depth of its own.
                layer.Find(fmt::format("Plate{}/Mark/Dot", first))->Get<Widget>()->SetDepth(3);
                SceneObject& plate = *layer.Find(fmt::format("Plate{}", last));
                plate.Get<Widget>()->SetDepth(6);
                plate.Find("Mark")->Get<Widget>()->SetDepth(1);
                return plate.Find("Parts/Name")->Get<Widget>()->SetDepth(1);
            }
            case 2:
                return layer.Find(fmt::format("Plate{}", last))->SetActive(false);
            default:
                return layer.Find(fmt::format("Plate{}", first))->SetActive(false);
        }
    };
    // A comparison assembles the kept screen anew, and the frame after it does too, so that the two after that are
    // put in place.
    ExpectFramesAsOnAFreshScreen(screen, 24, frame, [](int number) { return number % 3 == 0; });
}

TEST_F(WidgetLayout, NamesThatHideAndShowAgainOnPlatesAmongNumbersThatComeAndGoShowAsInAFreshCollection) {
    // Plates whose names hide, as their actors leave the screen, and show again a few frames later, while numbers come
    // after the last plate and go, plates move, and now and then a group beside the layer changes the depth of what
    // it holds, which no change in place can follow, so that the frame after it assembles the list anew.
    const std::string screen = R"(<Panel depth='1'>
        <Widget name='NumberSeed' active='false' size='30 10'><Label name='Text' caption='123' size='30 10'/></Widget>
        <Widget name='Side' size='100'><Widget name='Group' size='50'><Sprite name='Dot' size='10' depth='1'/>
          </Widget></Widget>
        <Widget name='Layer' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'>
          <Widget name='Name' size='80 20'><Sprite name='Bar' size='60 6' depth='1'/><Label name='Text' caption='P$i'/>
          </Widget></Widget>
        </Widget></Panel>)";
    const auto frame = [](SceneObject& root, int number) {
        SceneObject& layer = *root.Find("Layer");
        const float at = static_cast<float>(number);
        root.Find(fmt::format("Layer/Plate{}", number % 40))->SetLocalPosition({at * 3, -at, 0});
        root.Find(fmt::format("Layer/Plate{}/Name", number * 7 % 40))->SetActive(false);
        if (number > 3) root.Find(fmt::format("Layer/Plate{}/Name", (number - 3) * 7 % 40))->SetActive(true);
        SceneObject& added = root.Find("NumberSeed")->Copy(&layer);
        added.SetName(fmt::format("Number{}", number));
        added.SetActive(true);
        if (SceneObject* old = layer.Find(fmt::format("Number{}", number - 2))) old->DestroyNow();
        if (number % 5 == 0) root.Find("Side/Group/Dot")->Get<Widget>()->SetDepth(number % 3);
    };
    ExpectFramesAsOnAFreshScreen(screen, 24, frame, [](int number) { return number % 3 == 0; });
}

TEST_F(WidgetLayout, ALayerThatCannotPlaceWhatCameAloneShowsAsInAFreshCollection) {
    // Plates hide and show again or change places among their siblings while a bare widget comes, which only a visit
    // of the whole layer lists; then the plates that hid and showed change again.
    const std::string plates = R"(<Panel depth='1'><Widget name='Layer' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object></Widget>
        </Widget></Panel>)";
    const auto step = [](SceneObject& root, int number) {
        SceneObject& layer = *root.Find("Layer");
        if (number == 1) {
            for (int i = 0; i < 6; ++i) {
                SceneObject& plate = *layer.Find(fmt::format("Plate{}", i * 5));
                plate.SetActive(false);
                plate.SetActive(true);
                layer.Find(fmt::format("Plate{}", i * 5 + 1))->SetSiblingIndex(39 - i);
            }
            SceneObject::Create("Bare", &layer).Add<Widget>().SetSize({30, 30});
        } else {
            for (int i = 0; i < 6; ++i) {
                SceneObject& plate = *layer.Find(fmt::format("Plate{}", i * 5));
                plate.SetLocalPosition({10.0f * i, -40, 0});
                plate.Find("Parts/Bar")->Get<Widget>()->SetAlpha(0.5f);
            }
        }
    };
    ExpectFramesAsOnAFreshScreen(plates, 2, step, {}, false);
}

TEST_F(WidgetLayout, ALayerWhosePlatesComeAndGoManyTimesBeforeACollectionKeepsItsNotesBounded) {
    // Between two collections plates hide and show again many times, and numbers rise and go, as they may while the
    // screen is not drawn: what the layer notes of them stays near the number of its plates, and the next collection
    // lists what a fresh one does.
    const std::string plates = R"(<Panel depth='1'><Widget name='Layer' size='1280 720'>
        <Widget repeat='40' name='Plate$i' size='80 20' position='$i 0'><Object name='Parts'>
          <Sprite name='Bar' size='60 6' depth='1'/><Label name='Name' caption='P$i'/></Object></Widget>
        </Widget></Panel>)";
    const auto churn = [](SceneObject& root) {
        SceneObject& layer = *root.Find("Layer");
        for (int round = 0; round < 300; ++round) {
            SceneObject& plate = *layer.Find(fmt::format("Plate{}", round % 7));
            plate.SetActive(!plate.IsActive());
            SceneObject& number = layer.Find("Plate39")->Copy(&layer);
            number.SetName("Number");
            number.SetLocalPosition({5.0f * round, 30, 0});
            if (round != 299) number.DestroyNow();
        }
    };
    Show(plates);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    CollectVisibleWidgets();
    churn(*kept);
    const CollectedWidgets& layer = *kept->Find("Layer")->Get<Widget>()->Collection().kept;
    EXPECT_LE(layer.changedChildren.size(), 4 * 41 + 32u);
    const std::vector<Shown> incremental = ShownBelow(*kept);
    Show(plates);
    churn(*_root);
    const std::vector<Shown> fresh = ShownBelow(*_root);
    _root->DestroyNow();
    ExpectSame(incremental, fresh, 0);
}

TEST_F(WidgetLayout, AHolderDraggedAcrossItsClipShowsAsInAFreshCollection) {
    // Labels spread over a map larger than the clipped view that holds it, as the world map's are: at each place some
    // lie out of view, some across its edge, and they come back as the map goes to and fro.
    std::string labels;
    for (int i = 0; i < 30; ++i) {
        labels += fmt::format(
            "<Widget name='L{0}' size='60 20' position='{1} {2}'><Row anchor='center' gap='2'><Sprite name='Mark' "
            "size='10'/><Stack><Sprite name='Back' anchor='fill'/><Label name='Name' caption='M{0}'/></Stack></Row>"
            "</Widget>",
            i, i * 97 % 1200 - 600, i * 61 % 800 - 400);
    }
    const std::string view =
        "<Panel depth='3'><Widget name='View' size='500 300' clip='true'><Widget name='Map' "
        "size='1200 800'>" +
        labels + "</Widget></Widget></Panel>";
    struct Step {
        Vec2 place{};
        int label;
        bool hides;
    };
    const auto apply = [](SceneObject& root, const Step& step) {
        root.Find("View/Map")->SetLocalPosition({step.place, 0});
        if (step.label >= 0) root.Find(fmt::format("View/Map/L{}", step.label))->SetActive(!step.hides);
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-700, 700);
    std::vector<Step> steps;
    Show(view);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    for (int i = 0; i < 80; ++i) {
        // Mostly drags; now and then a label goes or comes back.
        const bool changesLabel = random() % 4 == 0;
        steps.push_back({{coordinate(random), coordinate(random) * 0.6f},
                         changesLabel ? int(random() % 30) : -1,
                         random() % 2 == 0});
        apply(*kept, steps.back());
        const std::vector<Shown> incremental = ShownBelow(*kept);

        Show(view);
        for (const Step& step : steps) apply(*_root, step);
        const std::vector<Shown> fresh = ShownBelow(*_root);
        _root->DestroyNow();
        ExpectSame(incremental, fresh, i);
        if (HasFatalFailure()) return;
    }
}

TEST_F(WidgetLayout, TurnedScaledAndCornerPinnedWidgetsDraggedAcrossTheirClipShowAsInAFreshCollection) {
    // A moved collection finds whether each of its widgets shows from the box that its visit found, at the new place:
    // here those boxes are turned, scaled and pinned by a corner or an edge, so that their bounds are not the boxes
    // themselves, and the map goes to and fro in small steps, so that many lie across the view's edges.
    constexpr std::array<const char*, 4> kPivots{"top-left", "bottom-right", "right", "center"};
    std::string labels;
    for (int i = 0; i < 24; ++i) {
        labels += fmt::format(
            "<Widget name='L{0}' size='70 24' pivot='{3}' position='{1} {2}'><Row anchor='center' gap='3'>"
            "<Sprite name='Mark' size='12' pivot='{4}'/><Stack><Sprite name='Back' anchor='fill'/>"
            "<Label name='Name' caption='T{0}'/></Stack></Row></Widget>",
            i, i * 83 % 700 - 350, i * 47 % 420 - 210, kPivots[i % 4], kPivots[(i + 1) % 4]);
    }
    const std::string view =
        "<Panel depth='1'><Widget name='View' size='400 240' clip='true'><Widget name='Map' "
        "size='800 500'>" +
        labels + "</Widget></Widget></Panel>";
    const auto turn = [](SceneObject& root) {
        for (int i = 0; i < 24; ++i) {
            SceneObject& label = *root.Find(fmt::format("View/Map/L{}", i));
            label.SetLocalEuler({0, 0, float(i * 37 % 360)});
            label.SetLocalScale({0.5f + float(i % 5) * 0.35f, 1.5f - float(i % 3) * 0.4f, 1});
        }
    };
    std::mt19937 random(23);
    std::vector<Vec2> places;
    Show(view);
    turn(*_root);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    Vec2 place{};
    for (int i = 0; i < 90; ++i) {
        place = random() % 6 == 0 ? Vec2(float(random() % 600) - 300, float(random() % 400) - 200)
                                  : place + Vec2(float(random() % 31) - 15, float(random() % 21) - 10);
        places.push_back(place);
        kept->Find("View/Map")->SetLocalPosition({place, 0});
        const std::vector<Shown> incremental = ShownBelow(*kept);

        Show(view);
        turn(*_root);
        for (const Vec2 at : places) _root->Find("View/Map")->SetLocalPosition({at, 0});
        const std::vector<Shown> fresh = ShownBelow(*_root);
        _root->DestroyNow();
        ExpectSame(incremental, fresh, i);
        if (HasFatalFailure()) return;
    }
}

TEST_F(WidgetLayout, AScrolledListShowsAsInAFreshCollection) {
    // A table of rows, which shows only the lines in view, in a clipped scroll view: scrolled by small steps, which
    // mostly keep the same lines in view, and by jumps; now and then a row hides or comes back.
    const std::string list = R"(<Panel depth='2'><List name='View' columns='3' size='400 300'>
        <Widget repeat='90' name='Row$i' size='120 40'><Sprite name='Back' anchor='fill' depth='1'/>
          <Label name='Name' caption='R$i'/><Widget name='Mark' size='12'><Sprite name='Dot' size='4'/></Widget>
        </Widget></List></Panel>)";
    struct Step {
        float offset;
        int row;
    };
    const auto apply = [](SceneObject& root, const Step& step) {
        root.Find("View")->Get<ScrollView>()->SetOffset({0, step.offset});
        if (step.row < 0) return;
        SceneObject& row = *root.Find(fmt::format("View/Table/Row{}", step.row));
        row.SetActive(!row.IsActive());
    };
    std::mt19937 random(5);
    std::vector<Step> steps;
    Show(list);
    const Ref<SceneObject> kept = _root;
    CollectVisibleWidgets();
    float offset = 0;
    for (int i = 0; i < 80; ++i) {
        offset = random() % 5 == 0 ? float(random() % 1200) : offset + float(random() % 25) - 8;
        steps.push_back({offset, random() % 6 == 0 ? int(random() % 90) : -1});
        apply(*kept, steps.back());
        const std::vector<Shown> incremental = ShownBelow(*kept);

        Show(list);
        for (const Step& step : steps) apply(*_root, step);
        const std::vector<Shown> fresh = ShownBelow(*_root);
        _root->DestroyNow();
        ExpectSame(incremental, fresh, i);
        if (HasFatalFailure()) return;
    }
}

TEST_F(WidgetLayout, AChangeCollectsOnlyTheSubtreeItIsIn) {
    Show("");
    std::vector<Visited*> plates;
    for (int i = 0; i < 3; ++i) {
        Visited& plate = SceneObject::Create(fmt::format("Plate{}", i), _root).Add<Visited>();
        plate.SetSize({80, 20});
        plate.Object().SetLocalPosition({0, 30.0f * i, 0});
        SceneObject::Create("Bar", &plate.Object()).Add<Widget>().SetSize({60, 6});
        plates.push_back(&plate);
    }
    const auto visits = [&] {
        CollectVisibleWidgets();
        return std::vector{plates[0]->visits, plates[1]->visits, plates[2]->visits};
    };
    // The first collection lays the plates out, which the next takes in.
    visits();
    const std::vector<int> first = visits();
    EXPECT_EQ(visits(), first) << "nothing has changed";
    _root->Find("Plate1/Bar")->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(visits(), (std::vector{first[0], first[1] + 1, first[2]}));
    _root->Find("Plate2")->SetLocalPosition({0, 40, 0});
    EXPECT_EQ(visits(), (std::vector{first[0], first[1] + 1, first[2] + 1})) << "the plate is visited where it went";
    plates[0]->SetAlpha(0.5f);
    EXPECT_EQ(visits(), (std::vector{first[0] + 1, first[1] + 1, first[2] + 1}));
}

TEST_F(WidgetLayout, MarksThatComeAndGoInAFilledPanelLeaveTheWidgetAboveAsItWas) {
    // A panel that fills its parent, as the one that holds the plates and numbers does, takes marks that come and go:
    // its size is its parent's whatever it holds. A part anchored beside it whose height is its content's grows, and
    // is placed anew.
    const std::array<std::string, 3> parts{"<Panel name='Attach' anchor='fill' depth='2'><Sprite size='8'/></Panel>",
                                           "<Widget name='Grows' anchor='bottom' width='50%'><Text name='Text' "
                                           "caption='one'/></Widget>",
                                           "<Sprite name='Beside' size='20' anchor='top-left'/>"};
    const auto frame = [](SceneObject& root, int number) {
        SceneObject& attach = *root.Find("Hud/Attach");
        const std::string mark = fmt::format("<Sprite name='Mark{}' size='8' position='{} {}'/>", number,
                                             number * 37 % 300 - 150, number * 23 % 200 - 100);
        Layouts::LoadText(mark, &attach);
        if (SceneObject* old = attach.Find(fmt::format("Mark{}", number - 3))) old->DestroyNow();
        if (number % 4 == 0) {
            root.Find("Hud/Grows/Text")->Get<Label>()->SetText(std::string(number / 4, '\n') + "grown");
        }
    };
    ExpectFramesAsOnAFreshScreen("<Widget name='Hud' size='400 300'>" + parts[0] + parts[1] + parts[2] + "</Widget>",
                                 12, frame);

    Show("");
    Visited& hud = SceneObject::Create("Hud", _root).Add<Visited>();
    hud.SetSize({400, 300});
    for (const std::string& part : parts) Layouts::LoadText(part, &hud.Object());
    CollectVisibleWidgets();
    CollectVisibleWidgets();
    const int visits = hud.visits;
    for (int number = 1; number <= 6; ++number) {
        frame(*_root, 2 * number + 1);
        CollectVisibleWidgets();
    }
    EXPECT_EQ(hud.visits, visits) << "only the panel is collected again";
    const std::string box = BoxOf("Hud/Grows");
    frame(*_root, 4);
    CollectVisibleWidgets();
    EXPECT_GT(hud.visits, visits) << "what is beside it is placed anew";
    EXPECT_NE(BoxOf("Hud/Grows"), box);
}

TEST_F(WidgetLayout, AModelDrawsAtItsPlaceAmongTheWidgets) {
    Show(R"(<Sprite sprite="White" color="#0000ff" size="400"/>
        <Widget position="100 0"><MeshRenderer shape="cube" shader="Unlit" color="#ff0000" scale="100"/></Widget>
        <Sprite sprite="White" color="#00ff00" size="40" position="130 0"/>)");
    RunFrames();
    const Image picture = Graphics::TakePicture();
    EXPECT_EQ(picture.GetPixel(640 + 30, 360), Color::FromRgba(0x0000ffff));
    EXPECT_EQ(picture.GetPixel(640 + 70, 360), Color::FromRgba(0xff0000ff));
    EXPECT_EQ(picture.GetPixel(640 + 130, 360), Color::FromRgba(0x00ff00ff));
    const Vec3 point = Canvas::InterfaceCamera()->ScreenToWorldPoint({1000, 540, 0});
    EXPECT_NEAR(glm::distance(point, Canvas::ScreenToWorld({1000, 540})), 0, 1e-4);
}

TEST_F(WidgetLayout, TweensRunFromThePresentValueAndReplaceEachOther) {
    Show("<Widget name='A' size='10' position='100 0' alpha='0.5'/>");
    SceneObject& object = Get("A").Object();
    TweenPosition::Begin(object, 1, {200, 0, 0});
    TweenAlpha::Begin(object, 0, 0.25f);
    EXPECT_EQ(Get("A").Alpha(), 0.25f);
    RunSeconds(0.5);
    EXPECT_NEAR(object.LocalPosition().x, 150, 0.1);

    int finished = 0;
    TweenPosition::Begin(object, 1, {50, 0, 0}).onFinished.Add([&] { ++finished; });
    RunSeconds(0.5);
    EXPECT_NEAR(object.LocalPosition().x, 100, 0.1);
    RunSeconds(2);
    EXPECT_EQ(object.LocalPosition().x, 50);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace vosk
