/*
 * Checks a toggle row whose choice lives in the settings under a key: a tap stores and notifies at
 * once, showing a stored or fallback value does neither, and a value outside the row picks the
 * last toggle or none.
 */
#include "platform/Settings.h"
#include "tests/widgets/WidgetTest.h"
#include "ui/shared/StoredToggleGroup.h"
#include "widgets/Toggle.h"

namespace vosk {
namespace {

class StoredToggleGroups : public test::WidgetTest {
protected:
    /// Lays out a fresh row of three chips and binds a fresh group to the key, as a window does when it is made.
    StoredToggleGroup& Make(StoredToggleGroup::Key key) {
        Show(
            "<Choice name='Row'><Toggle name='A' style='chip'/><Toggle name='B' style='chip'/>"
            "<Toggle name='C' style='chip'/></Choice>");
        StoredToggleGroup& stored = _groups.emplace_back(std::move(key));
        stored.Bind(*_root->Get<test::Recorder>(), Get<ToggleGroup>("Row"),
                    [this](int index) { _root->Get<test::Recorder>()->Note(fmt::format("chose{}", index)); });
        stored.Show();
        RunFrames();
        return stored;
    }
    int Chosen() { return Get<ToggleGroup>("Row").SelectedIndex(); }

    // A deque leaves its elements in place when one is added at the end, so the references that
    // Make() returned and the bound groups stay valid.
    std::deque<StoredToggleGroup> _groups;
};

TEST_F(StoredToggleGroups, AChoiceIsStoredAtOnceAndShownByTheNextWindow) {
    // The fallback is 6 and the first toggle stands for 5, so index 6 - 5 = 1 shows; tapping index
    // 2 stores 5 + 2 = 7.
    Make({"Speed", 6, 5});
    EXPECT_EQ(Chosen(), 1) << "the fallback";
    EXPECT_FALSE(Settings::HasKey("Speed")) << "what it shows itself is not stored";
    EXPECT_EQ(Notes(), "");

    ui.Tap("C");
    EXPECT_EQ(Settings::GetInt("Speed"), 7);
    EXPECT_EQ(Notes(), "chose2");

    const StoredToggleGroup& again = Make({"Speed", 6, 5});
    EXPECT_EQ(Chosen(), 2);
    EXPECT_EQ(again.Value(), 7);
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(Settings::GetInt("Speed"), 7);
}

TEST_F(StoredToggleGroups, AValueThatNoToggleStandsFor) {
    Settings::SetInt("Pair", 9);
    Settings::SetInt("Row", -4);
    // The fourth field limits the index to the row: 9 becomes 2 with three toggles. Without it, -4
    // comes back unchanged and no toggle is chosen.
    EXPECT_EQ(Make({"Pair", 0, 0, true}).Index(3), 2);
    EXPECT_EQ(Chosen(), 2) << "chooses the last";
    EXPECT_EQ(Make({"Row"}).Index(3), -4);
    EXPECT_EQ(Chosen(), -1) << "or none";
    EXPECT_EQ(Settings::GetInt("Row"), -4);
}

}  // namespace
}  // namespace vosk
