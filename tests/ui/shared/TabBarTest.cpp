/*
 * Checks when a tab bar calls its show callback. The tabs' change handlers pass no index; they
 * call OnChange(), and the bar finds the tab that is on and compares it with the one it last
 * showed. Select() and OnChange() skip a tab already shown, while Open() shows it again. The
 * recorder's notes hold the callbacks since the last reading.
 */
#include "tests/widgets/WidgetTest.h"
#include "ui/shared/TabBar.h"
#include "widgets/Toggle.h"

namespace vosk {
namespace {

class TabBars : public test::WidgetTest {
protected:
    /// Three tabs, as a window lays them out: their change handler asks the bar.
    void ShowTabs(const std::string& bar = "TabBar", TabBar::Pick pick = TabBar::Pick::kFirstOn) {
        Show(fmt::format("<{0}><Tab name='T0' on='true'/><Tab name='T1'/><Tab name='T2'/></{0}><Toggle name='Other'/>",
                         bar));
        std::vector<Ref<Toggle>> tabs;
        for (const char* name : {"T0", "T1", "T2"}) {
            tabs.emplace_back(&Get<Toggle>(name));
            tabs.back()->onChange.Add([this] {
                ++_notified;
                _tabs.OnChange();
            });
        }
        _tabs.Bind(
            tabs, [this](int tab) { _root->Get<test::Recorder>()->Note(fmt::format("show{}", tab)); }, pick);
        RunFrames();
    }

    TabBar _tabs;
    int _notified = 0;
};

TEST_F(TabBars, TheSameTabDoesNothingAndOpeningShowsItAgain) {
    ShowTabs();
    EXPECT_EQ(Notes(), "show0") << "the first start";
    ui.Tap("T1");
    EXPECT_EQ(Notes(), "show1") << "the moment when no tab is on shows nothing";
    ui.Tap("T1");
    _tabs.Select(1);
    _tabs.OnChange();
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(_tabs.Shown(), 1);

    _notified = 0;
    _tabs.Open(1);
    EXPECT_EQ(Notes(), "show1");
    EXPECT_EQ(_notified, 1) << "a reset, then on: the tab's own handlers run too";
    _tabs.Open(2);
    EXPECT_EQ(Notes(), "show2");
    EXPECT_TRUE(Get<Toggle>("T2").Value());
    EXPECT_FALSE(Get<Toggle>("T1").Value());

    // T2 is still on, but once the bar has forgotten it, selecting it counts as a change and shows
    // it again.
    _tabs.Forget();
    _tabs.Select(2);
    EXPECT_EQ(Notes(), "show2");
    // There is no tab 7, so nothing is shown and the bar stays on tab 2.
    _tabs.Open(7);
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(_tabs.Shown(), 2);
}

TEST_F(TabBars, AWindowOpenedFromAnotherToggleStillShowsItsTab) {
    ShowTabs();
    // Reading the notes empties them, which drops the "show0" of the first start.
    Notes();
    // While a toggle's handlers run, the tabs they switch do not notify.
    Get<Toggle>("Other").onChange.Add([this] { _tabs.Open(2); });
    ui.Tap("Other");
    EXPECT_EQ(Notes(), "show2");
    ui.Tap("T0");
    EXPECT_EQ(Notes(), "show0");
}

TEST_F(TabBars, TheFirstOrTheLastTabOnCountsAsData) {
    // Tabs that share no group may be on together.
    for (const auto& [pick, shown] : {std::pair{TabBar::Pick::kFirstOn, "show0"}, {TabBar::Pick::kLastOn, "show2"}}) {
        ShowTabs("Row", pick);
        Notes();
        _tabs.Forget();
        // The layout already has T0 on, so two tabs are on now: the first gives 0, the last gives
        // 2.
        Get<Toggle>("T2").SetValue(true);
        EXPECT_EQ(Notes(), shown);
        Get<Toggle>("T0").SetValue(false);
        Get<Toggle>("T2").SetValue(false);
        EXPECT_EQ(_tabs.On(), -1);
        EXPECT_EQ(_tabs.Shown(), -1) << "none on forgets the tab shown";
    }
}

}  // namespace
}  // namespace vosk
