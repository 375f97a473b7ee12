/*
 * Sends touches, drags and wheel turns at screen positions and checks which widget answers, mostly
 * by the notes that its handlers leave in order. Positions are pixels with y counted from the
 * bottom, and {640, 360} is the middle of the screen. `Notes()` hands over what has gathered since
 * the last call, so each check sees only the steps just before it. List tests start from
 * `ShowList`, whose geometry their numbers rest on.
 */
#include "tests/widgets/WidgetTest.h"
#include "widgets/Button.h"
#include "widgets/HitBox.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

class Touches : public test::WidgetTest {
protected:
    /// A view from 260 to 460 pixels up the screen, over 20 rows of 50.
    ScrollView& ShowList(const std::string& attributes = "") {
        // The button that fills the screen notes "ground" for touches that the list does not take.
        // The rows add up to 1000 in a view of 200, so the offset runs from 0 to 800.
        Show("<Widget class='Button' anchor='fill' click='Note(ground)'/><ScrollView name='View' size='300 200' " +
             attributes +
             "><Table gap='0'><Button repeat='20' name='Row$i' width='fill' height='50' click='Note($i)'/>"
             "</Table></ScrollView>");
        RunFrames();
        return Get<ScrollView>("View");
    }
};

TEST_F(Touches, GoToTheFrontPanelAndSmallTargetsForgiveANearMiss) {
    // The panel's depth decides before the widget's: A in panel 5 lies in front of the button of
    // depth 99 in panel 1.
    Show(R"xml(<Panel name="Front" depth="5"><Button name="A" click="Note(a)"/></Panel>
        <Panel depth="1"><Button size="400" depth="99" click="Note(b)">
          <Widget class="Button" size="20" anchor="center" position="150 0" click="Note(small)"/></Button></Panel>)xml");
    ui.TapAt({640, 360});
    // The small target ends at 160 right of the middle. A touch at 168 misses it by 8 and still
    // counts; one at 180 misses by 20 and goes to the button behind.
    ui.TapAt({640 + 168, 360});
    ui.TapAt({640 + 180, 360});
    EXPECT_EQ(Notes(), "a small b");

    // A disabled button still takes the touch and keeps it from what lies behind; only switching
    // off its hit box lets the touch through to b.
    Get<Button>("A").SetEnabled(false);
    ui.TapAt({640, 360});
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(Get<Sprite>("A").SpriteName(), "Button_Normal_Disabled");
    Get<HitBox>("A").SetEnabled(false);
    ui.TapAt({640, 360});
    EXPECT_EQ(Notes(), "b");
}

TEST_F(Touches, EachFingerKeepsItsButtonAndReleasesItEvenWhenDisabled) {
    Show(R"xml(<Button name="A" position="-200 0" press="Note(+a)" release="Note(-a)" click="Note(a)"/>
        <Button name="B" position="200 0" click="Note(b)" longPress="Note(long)"/>)xml");
    Input::PushTouchDown(1, {440, 360});
    RunFrames();
    ui.Tap("B");
    ui.Hold("B", 0.6);
    // The finger still rests on A. Lifting it must bring the release that belongs to the earlier
    // press, but no click.
    Get<Button>("A").SetEnabled(false);
    Input::PushTouchUp(1, {440, 360});
    RunFrames();
    EXPECT_EQ(Notes(), "+a b long -a");
}

TEST_F(Touches, AHandlerMayDestroyItsOwnButton) {
    Show("<Toggle name='A' class='Button' press='Note(press)'/>");
    // The object goes at once, in the middle of its own click, together with the toggle beside the
    // button. The second tap lands where it was and must find nothing.
    Get<Button>("A").onClick.Add([this] { Get("A").Object().DestroyNow(); });
    ui.Tap("A");
    ui.TapAt({640, 360});
    EXPECT_EQ(Notes(), "press");
}

TEST_F(Touches, AMessageCanBeAimedAnew) {
    Show(
        "<Button name='A'><Component class='ButtonMessage' function='Close'/></Button><Object name='B' "
        "class='Recorder'/>");
    ui.Tap("A");
    // Without a target the message reached the recorder on the root; from here on it goes to B
    // alone.
    Get<ButtonMessage>("A").target = _root->Find("B");
    ui.Tap("A");
    EXPECT_EQ(Notes(), "close");
    EXPECT_EQ(Get<test::Recorder>("B").Take(), "close");
}

TEST_F(Touches, ADragScrollsInsteadOfClickingAndClippedRowsTakeNoTouches) {
    ScrollView& view = ShowList("dragStart='Note(drag)'");
    // A move of 5 pixels is still a click, on row 0, which spans 410 to 460. The tap at 250 is
    // below the view's edge at 260, where row 4 lies clipped, so the ground gets it.
    ui.DragBetween({640, 430}, {643, 434});
    ui.TapAt({640, 250});
    EXPECT_EQ(Notes(), "0 ground");

    ui.DragBetween({640, 300}, {640, 400});
    RunSeconds(1);
    EXPECT_NEAR(view.Offset().y, 100, 1);
    // With the list 100 further on, 430 is 130 below the top of the content, which is row 2. At
    // 470 row 1 lies clipped above the view.
    ui.TapAt({640, 430});
    ui.TapAt({640, 470});
    ui.Tap("Row19");
    EXPECT_EQ(Notes(), "drag 2 ground 19");
    EXPECT_NEAR(view.Bar()->Value(), 1, 0.001);
}

TEST_F(Touches, AListCoastsReboundsAndStaysInBounds) {
    ScrollView& view = ShowList();
    ui.DragBetween({640, 440}, {640, 280});
    EXPECT_LT(view.Offset().y, -10);
    RunSeconds(1);
    EXPECT_EQ(view.Offset().y, 0);

    Input::PushTouchDown(0, {640, 280});
    // A frame between the moves gives the finger a speed. It travels 100 in all, so an offset
    // above 150 shows that the list coasts on after the release.
    for (int step = 1; step <= 5; ++step) {
        RunFrames();
        Input::PushTouchMove(0, {640, 280 + 20 * step});
    }
    Input::PushTouchUp(0, {640, 380});
    RunSeconds(0.2);
    EXPECT_GT(view.Offset().y, 150);
    ui.TapAt({640, 360});
    EXPECT_EQ(Notes(), "") << "the tap only stops the list";

    view.SpringTo({NAN, 1e9});
    RunSeconds(2);
    // The target is held to the end of the list, 1000 - 200 = 800, and the NaN given for x does no
    // harm to y.
    EXPECT_NEAR(view.Offset().y, 800, 0.01);
    Input::PushWheel(1);
    RunSeconds(1);
    EXPECT_NEAR(view.Offset().y, 710, 0.01);

    for (int row = 2; row < 20; ++row) Get(fmt::format("Row{}", row)).SetActive(false);
    RunFrames();
    // Two rows of 50 are left, less than the view's 200, so the list returns to its start and the
    // bar fades out.
    EXPECT_EQ(view.Offset().y, 0);
    EXPECT_EQ(view.Bar()->Alpha(), 0);
}

TEST_F(Touches, AListAtRestSkipsItsFrameStepAndStillFollowsWhatComesAfter) {
    ScrollView& view = ShowList();
    const auto rests = [&] { return view.IsCallbackPaused(ClassInfo::kLateUpdate); };
    view.SetOffset({0, 300});
    RunFrames(2);
    // Asserted, since the steps below prove that a resting list wakes only if it does rest here.
    ASSERT_TRUE(rests());

    view.SpringTo({0, 600});
    RunSeconds(2);
    EXPECT_NEAR(view.Offset().y, 600, 0.01) << "a glide asked for at rest";
    EXPECT_TRUE(rests());

    ui.DragBetween({640, 300}, {640, 400});
    RunSeconds(1);
    EXPECT_NEAR(view.Offset().y, 700, 1) << "a drag at rest";
    EXPECT_TRUE(rests());

    // Content that shrinks under a list at rest pulls it back into view in the same frame.
    for (int row = 4; row < 20; ++row) Get(fmt::format("Row{}", row)).SetActive(false);
    RunFrames();
    EXPECT_EQ(view.Offset().y, 0);
    // Four rows of 50 fill the view exactly, which already leaves nothing to scroll.
    EXPECT_EQ(view.Bar()->Alpha(), 0);
}

TEST_F(Touches, AListThatRestsAtItsEndShowsTheNewestRow) {
    ScrollView& view = ShowList("justify='end'");
    EXPECT_EQ(view.Bar()->Value(), 1);
    ui.Drag("View", {0, -100});
    // 100 back from the end is 700 of 800, or 0.875. `ResetPosition` then returns to the end, not
    // the top, since the list is justified there.
    EXPECT_LT(view.Bar()->Value(), 0.9);
    view.ResetPosition();
    ui.TapAt({640, 270});
    EXPECT_EQ(Notes(), "19");
}

TEST_F(Touches, DragsFindTheViewThatMovesTheirWay) {
    Show(R"(<ScrollView name="Outer" size="300 200">
        <ScrollView name="Inner" scroll="horizontal"><Widget size="900 120"/></ScrollView><Widget height="900"/></ScrollView>
        <Widget name="Handle" size="50" position="400 0" class="HitBox DragScrollView" scrollView="Outer"/>
        <ScrollView name="Map" scroll="both" size="200" position="-400 0"><Widget name="Picture" size="200" scale="2"/></ScrollView>)");
    ui.DragBetween({700, 400}, {620, 400});
    // Begins over Inner, which scrolls only sideways, so Outer takes this upward drag of 40; the
    // handle adds 30 to make 70.
    ui.DragBetween({700, 400}, {700, 440});
    ui.Drag("Handle", {0, 30});
    EXPECT_NEAR(Get<ScrollView>("Inner").Offset().x, -80, 1);
    EXPECT_NEAR(Get<ScrollView>("Outer").Offset().y, 70, 1);

    Get("Picture").Object().SetLocalPosition({500, -20, 0});
    Get<ScrollView>("Map").RestrictWithinBounds();
    // The picture is 400 wide at scale 2 in a view of 200, so it may lie at most 100 off the
    // middle: 500 becomes 100, and -20 stays.
    EXPECT_EQ(Get("Picture").Object().LocalPosition(), Vec3(100, -20, 0));
}

TEST_F(Touches, ASliderNotifiesOnlyThePlayersChanges) {
    Show("<Slider name='S' width='228' steps='5' change='Note(change)'/>");
    Slider& slider = Get<Slider>("S");
    // Five steps put the stops at 0, 0.25, 0.5, 0.75 and 1. Values from code are clamped and
    // snapped to them without a notification.
    for (const auto& [given, taken] : {std::pair(7.0f, 1.0f), {0.3f, 0.25f}, {NAN, 0.0f}}) {
        slider.SetValue(given);
        EXPECT_EQ(slider.Value(), taken);
    }
    EXPECT_EQ(Notes(), "");
    ui.TapAt({695, 360});
    // Snaps to 0.75 like the tap before it, so the value stays and no second note comes.
    ui.TapAt({692, 360});
    EXPECT_EQ(slider.Value(), 0.75f);
    EXPECT_EQ(Notes(), "change");
    ui.DragBetween({690, 360}, {0, 0});
    EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace vosk
