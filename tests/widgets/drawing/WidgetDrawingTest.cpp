/*
 * Loads small layouts into a running widget engine and checks what labels and sprites measure,
 * report and draw. Show loads the markup under a canvas and hands back its first widget, which a
 * test may then change. Paint draws the widgets into a fresh recording painter, so every call to
 * it reflects only the current state. The last test reads pixels from a real picture instead.
 */
#include "engine/render/Graphics.h"
#include "engine/text/ShapedText.h"
#include "tests/widgets/WidgetTest.h"
#include "tests/widgets/drawing/RecordingPainter.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Texts.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk {
namespace {

class WidgetDrawing : public test::WidgetEngineTest {
protected:
    void SetUp() override { StartWidgets(); }

    /// Returns the first of the widgets.
    template <class T = Widget>
    T& Show(const std::string& widgets) {
        return *Layouts::LoadText("<Canvas>" + widgets + "</Canvas>").Children().front()->Get<T>();
    }

    static std::vector<test::RecordingPainter::Call> Paint() {
        test::RecordingPainter painter;
        DrawWidgets(painter);
        return painter.calls;
    }
};

TEST_F(WidgetDrawing, LabelHasItsSizeAsSoonAsItsTextIsSet) {
    Label& label = Show<Label>(R"(<Label width="120" overflow="wrap" fontSize="20" caption="one"/>)");
    EXPECT_EQ(label.Height(), 26);
    label.SetActive(false);
    // The label is inactive here, so its height must come from setting the text, not from a later
    // frame. One line, a blank one and two wrapped ones make four of 26 each.
    label.SetText("[ff0000]one[-]\n\nmore than a line");
    EXPECT_EQ(label.Height(), 4 * 26);
    EXPECT_EQ(label.Fault(), "");

    label.SetHeight(26);
    EXPECT_TRUE(label.IsCut());
    EXPECT_NE(label.Fault(), "");
}

TEST_F(WidgetDrawing, LabelWrapsAtTheWidthOfItsColumn) {
    Widget& column = Show(R"(<Column width="120"><Label overflow="wrap" caption="more than one line"/></Column>)");
    Label& label = *column.Object().Children().front()->Get<Label>();
    EXPECT_EQ(label.Width(), 120);
    EXPECT_EQ(label.LineCount(), 2);
}

TEST_F(WidgetDrawing, LabelFollowsItsKeyUntilCodeSetsAText) {
    Label& keyed = Show<Label>(R"(<Label text="Key" fontSize="30" color="ff0000" style="title"/>)");
    // The copy is made before SetText, so it still holds the key while the original gives it up.
    // Its own size and colour must also survive the copying and the change of text.
    Label& copy = Instantiate(Ref<Label>(keyed), keyed.Object().Parent());
    keyed.SetText("own");
    Texts::SetResolver([](std::string_view key) { return std::string(key) + "!"; });
    Texts::NotifyChanged();
    EXPECT_EQ(keyed.Text(), "own");
    EXPECT_EQ(copy.Text(), "Key!");
    EXPECT_EQ(copy.FontSize(), 30);
    EXPECT_EQ(copy.GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(WidgetDrawing, LinkIsFoundUnderACanvasPoint) {
    Label& label = Show<Label>(R"(<Label caption="[url=Ann]Ann[/url]&#10;hello" position="200 100 0" scale="2"/>)");
    // The label is centred on (200, 100) with y upwards, so 120 falls on the linked first line and
    // 80 on the second.
    EXPECT_EQ(label.LinkAt({180, 120}), "Ann");
    EXPECT_EQ(label.LinkAt({180, 80}), "");
}

TEST_F(WidgetDrawing, HiddenLabelsAreNeverShaped) {
    // The count is shared by all labels, so only its change during this test matters.
    const uint64_t before = ShapedText::ShapeCount();
    Show(R"(<Column active="false"><Label repeat="50" caption="unseen $i"/></Column>)");
    RunFrames(2);
    EXPECT_TRUE(Paint().empty());
    EXPECT_EQ(ShapedText::ShapeCount(), before);
}

TEST_F(WidgetDrawing, UnknownSpritesDrawNothing) {
    Sprite& sprite = Show<Sprite>(R"(<Sprite sprite="Circle" size="40"/>)");
    EXPECT_EQ(Paint().size(), 1u);
    sprite.SetSpriteName("");
    EXPECT_TRUE(Paint().empty());
    // An empty name is a valid way to show nothing, whereas a name that the atlas lacks is
    // reported as a fault.
    EXPECT_EQ(sprite.Fault(), "");
    sprite.SetSpriteName("Potion_Red");
    EXPECT_TRUE(Paint().empty());
    EXPECT_NE(sprite.Fault(), "");

    sprite.SetAtlas(Atlas::Find("Item"));
    sprite.GrayScale(true);
    EXPECT_EQ(Paint().at(0).mode, QuadMode::kGrey);
    sprite.SetAtlas(nullptr);
    EXPECT_TRUE(Paint().empty());
}

TEST_F(WidgetDrawing, AGridOfSlotsTakesAFewCalls) {
    Show(R"(<Column gap="4"><Row repeat="10" gap="4"><Sprite repeat="15" sprite="Slot_Grade_3" size="64">
        <Sprite atlas="Item" sprite="Sword_3"/><Label style="count" caption="99" anchor="bottom-right"/>
        <Sprite sprite="Icon_Lock" size="16" anchor="top-left"/></Sprite></Row></Column>)");
    // The layout holds 10 * 15 slots of four widgets each, so 600 widgets must share four calls.
    // Drawing slot by slot would break this up.
    EXPECT_EQ(Paint().size(), 4u);
}

TEST_F(WidgetDrawing, PictureShowsTintFillClipAndColouredText) {
    Show(R"(<Sprite sprite="White" color="0000ff" size="400 200" clip="true">
        <Sprite sprite="White" color="ff0000" alpha="3" size="800 100" position="0 50 0" fill="right" amount="0.5"/>
        <Label caption="[00ff00]■" fontSize="60" position="0 -50 0"/></Sprite>)");
    // With the canvas centre at pixel (640, 360), the red sprite spans x 240 to 1040, its half
    // fill stops at 640 and the clip starts at 440. So 500 is red, 430 is clipped away and 700
    // shows the blue ground. Exact red also shows that an alpha of 3 acts as 1.
    const Image picture = Graphics::TakePicture();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    EXPECT_EQ(picture.GetPixel(500, 300), red);
    EXPECT_NE(picture.GetPixel(430, 300), red);
    EXPECT_EQ(picture.GetPixel(700, 300), blue);
    EXPECT_EQ(picture.GetPixel(500, 420), blue);
    EXPECT_EQ(picture.GetPixel(640, 412), green);
}

}  // namespace
}  // namespace vosk
