/*
 * Checks when toggles notify, in which order the members of a group change, and how a toggle works
 * beside a button on the same object. `ShowPair` builds A and B in one group and C without a group
 * number, and has each notification noted; `Settle` then lets the notifications of the start pass
 * and drops them, so that a test sees only what it causes.
 */
#include "tests/widgets/WidgetTest.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace vosk {
namespace {

class Toggles : public test::WidgetTest {
protected:
    /// Notes each notification with the states of A and B at that moment.
    void ShowPair(const std::string& a = "", const std::string& b = "") {
        Show("<Row><Toggle name='A' group='7' " + a + "/></Row><Row justify='end'><Toggle name='B' group='7' " + b +
             "/></Row><Toggle name='C'/>");
        for (const char* name : {"A", "B", "C"}) {
            Get<Toggle>(name).onChange.Add([this, name] {
                // "A10" reads: A notified while A was on and B off.
                _root->Get<test::Recorder>()->Note(fmt::format("{}{:d}{:d}", name, On("A"), On("B")));
            });
        }
    }
    bool On(const char* name) { return Get<Toggle>(name).Value(); }
    void Set(const char* name, bool on) { Get<Toggle>(name).SetValue(on); }
    void Settle() {
        RunFrames();
        Notes();
    }
};

TEST_F(Toggles, NotifyOnceAtTheirStartUnlessCodeHasSetThem) {
    ShowPair("on='true'");
    // C is off already, yet being set by code is enough to cancel its notification at the start.
    Set("C", false);
    RunFrames(3);
    EXPECT_EQ(Notes(), "A10 B10");
}

TEST_F(Toggles, TheOtherMemberGoesOffFirstEvenWhenHidden) {
    ShowPair("on='true' active='false'");
    Settle();
    ui.Tap("B");
    // A is off before B comes on, so no handler sees both on. A tap on B while it is on changes
    // nothing, though code may switch it off and leave the group with none.
    EXPECT_EQ(Notes(), "A00 B01");
    ui.Tap("B");
    Set("B", true);
    EXPECT_EQ(Notes(), "");
    Set("B", false);
    Set("A", true);
    EXPECT_EQ(Notes(), "B00 A10");

    Get<Toggle>("A").ResetSilently();
    EXPECT_EQ(Notes(), "");
    Set("A", true);
    EXPECT_EQ(Notes(), "A10");
}

TEST_F(Toggles, ChangesMadeByAHandlerAreSilentUntilTheCurrentToggleIsCleared) {
    ShowPair();
    Settle();
    Get<Toggle>("C").onChange.Add([this] {
        EXPECT_EQ(Toggle::Current(), &Get<Toggle>("C"));
        // Silent, as C is still the current toggle. Once that is cleared, setting B notes A going
        // off and then B coming on.
        Set("A", true);
        Toggle::ClearCurrent();
        Set("B", true);
    });
    ui.Tap("C");
    EXPECT_EQ(Notes(), "C00 A00 B01");
    EXPECT_EQ(Toggle::Current(), nullptr);
}

TEST_F(Toggles, AGroupNeverEndsWithTwoOn) {
    ShowPair("on='true'");
    Settle();
    // A switches itself on again when told that it went off; B must still end up as the only one
    // on.
    Get<Toggle>("A").onChange.Add([this] { Set("A", true); });
    Set("B", true);
    EXPECT_FALSE(On("A"));
    EXPECT_TRUE(On("B"));
}

TEST_F(Toggles, TheFirstTapSelectsAndTheSecondActs) {
    Show("<Widget name='Slot' size='60' class='Toggle Button' group='1' allowNone='true'/>");
    RunFrames();
    std::string seen;
    // The click runs before the toggle takes the tap, so the handler sees the state from before
    // it: off at the first tap, on at the second.
    Get<Button>("Slot").onClick.Add([&] { seen += On("Slot") ? "act " : "select "; });
    ui.Tap("Slot");
    ui.Tap("Slot");
    EXPECT_EQ(seen, "select act ");
    EXPECT_FALSE(On("Slot"));
}

TEST_F(Toggles, ATabBarShowsPagesAndItsCopyIsAGroupOfItsOwn) {
    Show(R"xml(<Column name="List"><TabBar name="Bar" select="Note(select)">
        <Tab caption="One" on="true"/><Tab caption="Two" shows="Page"/></TabBar></Column><Widget name="Page"/>)xml");
    ToggleGroup& bar = Get<ToggleGroup>("Bar");
    // The copy must not join the original's group, or choosing a tab in one bar would clear the
    // choice in the other.
    ToggleGroup& copy = Instantiate(Ref(bar), _root->Find("List"));
    Settle();
    EXPECT_FALSE(ui.IsShown("Page"));
    ui.TapText("Two");
    EXPECT_EQ(Notes(), "select");
    EXPECT_TRUE(ui.IsShown("Page"));
    EXPECT_EQ(bar.SelectedIndex(), 1);
    EXPECT_EQ(copy.SelectedIndex(), 0);
}

}  // namespace
}  // namespace vosk
