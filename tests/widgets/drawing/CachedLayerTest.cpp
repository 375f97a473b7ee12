#include "engine/render/Graphics.h"
#include "platform/Window.h"
#include "tests/support/Ui.h"
#include "tests/widgets/WidgetTest.h"
#include "tests/widgets/drawing/RecordingPainter.h"
#include "widgets/CachedLayer.h"
#include "widgets/Canvas.h"
#include "widgets/HitBox.h"
#include "widgets/Label.h"
#include "widgets/Pointer.h"
#include "widgets/Sprite.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk {
namespace {

/// Overlapping translucent grounds and names, as a map's labels are, over an opaque ground outside the layer.
constexpr std::string_view kScene = R"(<Canvas>
  <Sprite sprite="White" color="3060c0" size="1280 720"/>
  <CachedLayer name="Layer" size="600 400">
    <Sprite name="Ground" sprite="Fade_Right" color="#000000a0" size="300 60" position="-40 20 0"/>
    <Sprite sprite="Frame_Pill" color="#00000080" size="220 44" position="10 30 0"/>
    <Sprite sprite="White" color="#ff800060" size="120 120" position="60 -40 0"/>
    <Label name="Name" class="HitBox" caption="12.Northern Fields" fontSize="15" position="0 28 0"/>
    <Label caption="3.Sunken Keep" fontSize="15" color="#ffe080" position="30 10 0"/>
    <Sprite name="Clipping" sprite="White" color="#20ff2080" size="80 300" position="-200 0 0" clip="true">
      <Label caption="clipped away below" fontSize="20" position="0 -10 0"/>
    </Sprite>
  </CachedLayer>
</Canvas>)";

class CachedLayerTest : public test::WidgetEngineTest {
protected:
    void SetUp() override {
        StartWidgets();
        Layouts::LoadText(std::string(kScene));
        layer = Find("Layer")->Get<CachedLayer>();
    }

    static SceneObject* Find(std::string_view name) {
        for (Canvas* canvas : Canvas::All()) {
            if (SceneObject* found = canvas->Object().Find(name)) return found;
        }
        return nullptr;
    }

    /// The picture with the layer's cache on or off.
    Image Picture(bool cached) {
        layer->SetEnabled(cached);
        return Graphics::TakePicture();
    }

    static int LargestDifference(const Image& a, const Image& b) {
        int largest = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
        return largest;
    }

    Ref<CachedLayer> layer;
};

TEST_F(CachedLayerTest, ShowsThePictureOfItsWidgetsWhereverItIsMoved) {
    const std::vector<Vec3> offsets{Vec3(0), Vec3(37, -21, 0), Vec3(-113, 64, 0), Vec3(300, 200, 0), Vec3(-400, -5, 0)};
    std::vector<Image> direct;
    for (const Vec3& offset : offsets) {
        layer->Object().SetLocalPosition(offset);
        direct.push_back(Picture(false));
    }
    // Something of the layer shows: the picture is not the ground alone.
    EXPECT_NE(direct[0].GetPixel(600, 330), direct[0].GetPixel(100, 100));

    layer->SetEnabled(true);
    for (size_t i = 0; i < offsets.size(); ++i) {
        SCOPED_TRACE(fmt::format("at {} {}", offsets[i].x, offsets[i].y));
        layer->Object().SetLocalPosition(offsets[i]);
        const Image cached = Graphics::TakePicture();
        EXPECT_EQ(layer->Redraws(), 1);
        EXPECT_TRUE(layer->ShowedPicture());
        EXPECT_LE(LargestDifference(direct[i], cached), 2);
    }
}

TEST_F(CachedLayerTest, ChangeWithinShowsInTheNextPicture) {
    Picture(true);
    const auto check = [&](std::string_view what, const std::function<void()>& change) {
        SCOPED_TRACE(what);
        const Image before = Picture(true);
        change();
        const Image after = Picture(true);
        EXPECT_GT(LargestDifference(before, after), 40);
        EXPECT_LE(LargestDifference(Picture(false), after), 2);
    };
    check("text", [&] { Find("Name")->Get<Label>()->SetText("7.Somewhere else entirely"); });
    check("colour", [&] { Find("Ground")->Get<Sprite>()->SetColor(Color::FromRgba(0xff0000a0)); });
    check("shown", [&] { Find("Ground")->SetActive(false); });
    check("moved within", [&] { Find("Name")->SetLocalPosition({-150, -120, 0}); });
    check("zoom", [&] { layer->Object().SetLocalScale({1.3f, 1.3f, 1}); });
    check("alpha", [&] { layer->SetAlpha(0.5f); });
}

TEST_F(CachedLayerTest, DrawsTheSameQuadsIntoItsPictureAndLeavesTouchesAlone) {
    layer->SetEnabled(false);
    test::RecordingPainter direct;
    DrawWidgets(direct);
    const Vec2 name = Find("Name")->Get<Widget>()->CanvasBox().Center();
    SceneObject* picked = Pointer::Pick(name);
    ASSERT_EQ(picked, Find("Name"));

    layer->SetEnabled(true);
    test::RecordingPainter dirty;
    DrawWidgets(dirty);
    // The screen gets the ground and one quad of the picture; the picture gets what the screen got without it.
    const std::vector<test::RecordingPainter::Call> screen = dirty.ScreenCalls();
    ASSERT_EQ(screen.size(), 2u);
    EXPECT_EQ(screen[1].mode, QuadMode::kPremultiplied);
    ASSERT_EQ(screen[1].quads.size(), 1u);
    // Batches may join otherwise on the screen, where the ground is: the quads are compared as sets.
    const Vec2 corner = screen[1].quads[0][0].position;
    using Entry = std::tuple<const Texture*, QuadMode, std::vector<float>>;
    const auto entries = [](const std::vector<test::RecordingPainter::Call>& calls, Vec2 shift, bool inLayer) {
        std::vector<Entry> found;
        for (const auto& call : calls) {
            if ((call.layer != nullptr) != inLayer) continue;
            for (const Quad& quad : call.quads) {
                std::vector<float> numbers;
                for (const QuadVertex& vertex : quad) {
                    numbers.insert(numbers.end(),
                                   {std::round(vertex.position.x + shift.x), std::round(vertex.position.y + shift.y),
                                    vertex.uv.x, vertex.uv.y, float(vertex.color.r), float(vertex.color.a)});
                }
                // The ground, which lies outside the layer.
                if (quad[2].position.x - quad[0].position.x >= 1280) continue;
                found.emplace_back(call.texture, call.mode, numbers);
            }
        }
        std::ranges::sort(found);
        return found;
    };
    const std::vector<Entry> expected = entries(direct.calls, Vec2(0), false);
    EXPECT_GT(expected.size(), 20u);
    EXPECT_EQ(entries(dirty.calls, corner, true), expected);

    layer->Object().SetLocalPosition({50, 0, 0});
    test::RecordingPainter clean;
    DrawWidgets(clean);
    EXPECT_EQ(clean.calls.size(), 2u);
    EXPECT_EQ(Pointer::Pick(name + Vec2(50, 0)), picked);
    EXPECT_EQ(Pointer::Pick(name - Vec2(0, 300)), nullptr);
}

TEST_F(CachedLayerTest, StandsForItsWidgetsInTheListWhileItMoves) {
    // A clipping widget below keeps the layer's widgets from moving as one, and so in the list.
    Find("Clipping")->SetActive(false);
    for (int frame = 0; frame < 2; ++frame) {
        test::RecordingPainter still;
        DrawWidgets(still);
    }
    ASSERT_TRUE(layer->ShowedPicture());
    const int redraws = layer->Redraws();
    const size_t listed = CollectVisibleWidgets().size();
    const Vec2 name = Find("Name")->Get<Widget>()->CanvasBox().Center();
    const auto entryOf = [](const SceneObject* object) -> const VisibleWidget* {
        for (const VisibleWidget& visible : CollectVisibleWidgets()) {
            if (&visible.widget->Object() == object) return &visible;
        }
        return nullptr;
    };
    const auto numbers = [](const std::vector<test::RecordingPainter::Call>& calls) {
        std::vector<float> found;
        for (const auto& call : calls) {
            for (const Quad& quad : call.quads) {
                for (const QuadVertex& vertex : quad) {
                    found.insert(found.end(), {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y,
                                               float(vertex.color.r), float(vertex.color.a)});
                }
            }
        }
        return found;
    };

    for (const Vec2& offset : {Vec2(37, -21), Vec2(-113, 64), Vec2(300, 200)}) {
        SCOPED_TRACE(fmt::format("at {} {}", offset.x, offset.y));
        layer->Object().SetLocalPosition({offset, 0});
        test::RecordingPainter moved;
        DrawWidgets(moved);
        const VisibleWidget* shown = entryOf(&layer->Object());
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->standsForBelow);
        EXPECT_FALSE(entryOf(Find("Name")));
        EXPECT_EQ(moved.ScreenCalls().size(), 2u);
        EXPECT_EQ(layer->Redraws(), redraws);
        // Touches reach the widgets that it stands for.
        EXPECT_EQ(Pointer::Pick(name + offset), Find("Name"));
        EXPECT_EQ(Pointer::Pick(name + offset - Vec2(0, 300)), nullptr);
    }
    // Drawn directly, as while its picture cannot show, its widgets give the quads that they give listed.
    layer->SetEnabled(false);
    test::RecordingPainter folded;
    DrawWidgets(folded);
    ASSERT_TRUE(entryOf(&layer->Object())->standsForBelow);

    // The next frame it stands still, and the list holds its widgets again, where a visit from scratch finds them.
    RunLayoutPass();
    const VisibleWidget* shown = entryOf(&layer->Object());
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->standsForBelow);
    EXPECT_EQ(CollectVisibleWidgets().size(), listed);
    std::vector<VisibleWidget> below;
    CollectBelow(*shown, shown->clip, below);
    const VisibleList listedNow = CollectVisibleWidgets();
    const size_t at = static_cast<size_t>(
        std::ranges::find(listedNow, shown, [](const VisibleWidget& entry) { return &entry; }) - listedNow.begin());
    ASSERT_EQ(below.size(), listed - at - 1);
    for (size_t i = 0; i < below.size(); ++i) {
        const VisibleWidget& listedEntry = CollectVisibleWidgets()[at + 1 + i];
        EXPECT_EQ(listedEntry.widget, below[i].widget);
        EXPECT_EQ(listedEntry.toCanvas.origin, below[i].toCanvas.origin);
        EXPECT_EQ(listedEntry.clip, below[i].clip);
        EXPECT_EQ(listedEntry.alpha, below[i].alpha);
    }
    test::RecordingPainter unfolded;
    DrawWidgets(unfolded);
    // More than the ground and a picture: the widgets themselves.
    EXPECT_GT(numbers(unfolded.calls).size(), 2 * 4 * 6u);
    EXPECT_EQ(numbers(folded.calls), numbers(unfolded.calls));
}

/// The list with every layer that stands for its widgets replaced by itself and them, as the list holds them at rest.
std::vector<VisibleWidget> Unfolded() {
    std::vector<VisibleWidget> out;
    for (const VisibleWidget& visible : CollectVisibleWidgets()) {
        VisibleWidget entry = visible;
        entry.standsForBelow = false;
        out.push_back(entry);
        if (visible.standsForBelow) CollectBelow(visible, visible.clip, out);
    }
    return out;
}

std::string Describe(VisibleList list) {
    std::string out;
    for (const VisibleWidget& v : list) {
        out += fmt::format("{} {} {} {} {} {} {} {}\n", v.widget->Object().Path(), v.toCanvas.origin.x,
                           v.toCanvas.origin.y, v.clip.min.x, v.clip.min.y, v.clip.max.x, v.clip.max.y, v.alpha);
    }
    return out;
}

// Whatever changes while a layer stands for its widgets (below it, beside it, the layer itself, the screen, a stop and
// a new start), what it stands for and what touches reach are, then and a frame later, as a visit from scratch has
// them.
TEST_F(CachedLayerTest, ListsItsWidgetsAsAVisitFromScratchThroughChangesMidDrag) {
    Find("Clipping")->SetActive(false);
    for (int frame = 0; frame < 2; ++frame) {
        test::RecordingPainter still;
        DrawWidgets(still);
    }
    ASSERT_TRUE(layer->ShowedPicture());
    Vec2 at(0);
    int folds = 0;
    // What touches reach over the layer and a little beyond it, near misses of small targets at its edges too.
    const auto picks = [&] {
        std::string out;
        const Box box = layer->CanvasBox();
        for (float y = box.min.y - 30; y <= box.max.y + 30; y += 7) {
            for (float x = box.min.x - 30; x <= box.max.x + 30; x += 9) {
                const SceneObject* hit = Pointer::Pick({x, y});
                out += hit ? hit->Path() + ' ' : "- ";
            }
        }
        return out;
    };
    const auto reference = [&] {
        const std::string seen = Describe(Unfolded()), seenPicks = picks();
        // From scratch: a layer that cannot fold, a frame later.
        layer->SetEnabled(false);
        RunLayoutPass();
        const std::string fresh = Describe(CollectVisibleWidgets());
        // The layer's widgets as a visit from scratch finds them.
        std::vector<VisibleWidget> scratch;
        for (const VisibleWidget& visible : CollectVisibleWidgets()) {
            const SceneObject& object = visible.widget->Object();
            if (&object != &layer->Object() && object.IsWithin(layer->Object())) continue;
            scratch.push_back(visible);
            if (&object == &layer->Object()) CollectBelow(visible, visible.clip, scratch);
        }
        EXPECT_EQ(fresh, Describe(scratch));
        EXPECT_EQ(seenPicks, picks());
        layer->SetEnabled(true);
        for (int frame = 0; frame < 2; ++frame) {
            test::RecordingPainter still;
            DrawWidgets(still);
        }
        return std::pair(seen, fresh);
    };
    const auto drag = [&](Vec2 by) {
        at += by;
        layer->Object().SetLocalPosition({at, 0});
        test::RecordingPainter moved;
        DrawWidgets(moved);
        folds += std::ranges::count_if(CollectVisibleWidgets(), &VisibleWidget::standsForBelow);
    };
    struct Change {
        std::string name;
        std::function<void()> change, undo = [] {};
    };
    const std::vector<Change> changes{
        {"caption", [&] { Find("Name")->Get<Label>()->SetText("a much longer name than before"); }},
        {"child moved",
         [&] {
             Find("Ground")->SetLocalPosition({5, 5, 0});
         }},
        {"child hidden", [&] { Find("Ground")->SetActive(false); }},
        {"child shown", [&] { Find("Clipping")->SetActive(true); }, [&] { Find("Clipping")->SetActive(false); }},
        {"child removed", [&] { Find("Name")->DestroyNow(); }},
        {"layer hidden", [&] { layer->Object().SetActive(false); }, [&] { layer->Object().SetActive(true); }},
        {"layer faded", [&] { layer->SetAlpha(0); }, [&] { layer->SetAlpha(1); }},
        {"layer disabled", [&] { layer->SetEnabled(false); }, [&] { layer->SetEnabled(true); }},
        {"ground beside hidden", [&] { layer->Object().Parent()->Children()[0]->SetActive(false); },
         [&] { layer->Object().Parent()->Children()[0]->SetActive(true); }},
        {"screen resized", [&] { Screen::SetSize(1000, 720); }, [&] { Screen::SetSize(1280, 720); }},
        {"stop and start",
         [&] {
             CollectVisibleWidgets();
             RunLayoutPass();
             at += Vec2(3, 1);
             layer->Object().SetLocalPosition({at, 0});
         }},
    };
    for (const Change& one : changes) {
        SCOPED_TRACE(one.name);
        drag({11, 7});
        drag({11, 7});
        one.change();
        drag({13, -5});
        one.undo();
        for (const int drags : {1, 2}) {
            for (int i = 0; i < drags; ++i) drag({-7, 2});
            const auto [seen, fresh] = reference();
            EXPECT_EQ(seen, fresh) << "after " << drags;
        }
    }
    EXPECT_GT(folds, 0);
}

// The layout check of tests, asked right after a drag, finds the faults of the widgets that the layer stands for.
TEST_F(CachedLayerTest, LayoutCheckSeesItsWidgetsRightAfterItMoved) {
    Find("Clipping")->SetActive(false);
    // A ground that names no sprite of its atlas is a fault of the layout.
    Find("Ground")->Get<Sprite>()->SetSpriteName("No_Such_Sprite");
    for (int frame = 0; frame < 2; ++frame) {
        test::RecordingPainter still;
        DrawWidgets(still);
    }
    const std::string atRest = test::Ui::LayoutFaults(*layer);
    ASSERT_NE(atRest, "");
    for (int frame = 0; frame < 2; ++frame) {
        test::RecordingPainter still;
        DrawWidgets(still);
    }
    for (const Vec2& at : {Vec2(3, 2), Vec2(6, 4)}) {
        layer->Object().SetLocalPosition({at, 0});
        test::RecordingPainter moved;
        DrawWidgets(moved);
    }
    ASSERT_TRUE(std::ranges::any_of(CollectVisibleWidgets(), &VisibleWidget::standsForBelow));
    EXPECT_EQ(test::Ui::LayoutFaults(*layer), atRest);
}

// A layer within a dragged layer: what the outer one stands for, drawn and touched, is as without either.
TEST_F(CachedLayerTest, ANestedLayerDrawsAndTakesTouchesAsWithoutIt) {
    layer->Object().Parent()->SetActive(false);
    Layouts::LoadText(R"(<Canvas>
  <Sprite sprite="White" color="3060c0" size="1280 720"/>
  <CachedLayer name="Outer" size="600 400">
    <Sprite sprite="Frame_Pill" color="#00000080" size="220 44" position="10 30 0"/>
    <CachedLayer name="Inner" size="300 200" position="50 -20 0">
      <Sprite sprite="White" color="#ff800060" size="120 120" position="60 -40 0"/>
      <Label name="Deep" class="HitBox" caption="5.Deep Hollow" fontSize="15" position="0 28 0"/>
    </CachedLayer>
    <Label caption="3.Sunken Keep" fontSize="15" color="#ffe080" position="30 10 0"/>
  </CachedLayer>
</Canvas>)");
    CachedLayer* outer = Find("Outer")->Get<CachedLayer>();
    CachedLayer* inner = Find("Inner")->Get<CachedLayer>();
    const Vec2 deep = Find("Deep")->Get<Widget>()->CanvasBox().Center();
    const auto picture = [&](bool cached) {
        outer->SetEnabled(cached);
        inner->SetEnabled(cached);
        return Graphics::TakePicture();
    };
    for (int frame = 0; frame < 2; ++frame) picture(true);
    Vec2 at(0);
    int folds = 0;
    for (const Vec2& by : {Vec2(17, 9), Vec2(17, 9), Vec2(0), Vec2(-30, 4), Vec2(0), Vec2(0), Vec2(5, 5)}) {
        SCOPED_TRACE(fmt::format("at {} {}", at.x + by.x, at.y + by.y));
        at += by;
        outer->Object().SetLocalPosition({at, 0});
        const Image cached = picture(true);
        folds += std::ranges::count_if(CollectVisibleWidgets(), &VisibleWidget::standsForBelow);
        EXPECT_EQ(Pointer::Pick(deep + at), Find("Deep"));
        const std::string seen = Describe(Unfolded());
        const Image direct = picture(false);
        EXPECT_LE(LargestDifference(cached, direct), 2);
        // A frame later neither stands for anything.
        RunLayoutPass();
        EXPECT_EQ(seen, Describe(CollectVisibleWidgets()));
        for (int frame = 0; frame < 2; ++frame) picture(true);
    }
    EXPECT_GT(folds, 0);
}

}  // namespace
}  // namespace vosk
