/*
 * Drives the amount keypad by tapping its buttons by name, then reads the label it shows or the
 * callbacks it runs. Each test loads the keypad once and shows it several times, so anything left
 * over from an earlier showing would be noticed.
 */
#include "tests/support/game/InterfaceTest.h"
#include "ui/keypad/KeypadPublic.h"
#include "ui/shell/TopInfoUI.h"

namespace vosk::test {
namespace {

class Keypad : public InterfaceTest {
protected:
    void Press(std::string_view keys) {
        for (const std::string_view key : SplitValues(keys, " ")) ui.Tap("KeypadPublic/Btn_" + std::string(key));
    }
};

TEST_F(Keypad, KeysKeepTheAmountWithinItsBounds) {
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    // 12 with a 5 typed makes 125, so the maximum of 100 shows, and Back then leaves 10. A 9 typed
    // after kHuge / 10 would pass kHuge by 2, so the bound has to hold without the sum
    // overflowing.
    const struct {
        int64_t start, max;
        const char *keys, *shown;
    } cases[] = {
        {12, 100, "5", "100"},
        {12, 100, "5 Back", "10"},
        {1234567, kHuge, "Back", "123,456"},
        {5, 100, "Back", "0"},
        {1, 100, "Minus", "1"},
        {7, 100, "Max Plus", "100"},
        {7, 100, "Reset Plus 0", "20"},
        {0, 0, "9 Plus Max", "0"},
        {kHuge / 5, kHuge, "9 Plus", "9,223,372,036,854,775,807"},
        {kHuge / 10, kHuge, "9 9", "9,223,372,036,854,775,807"},
    };
    KeypadPublic& keypad = Load<KeypadPublic>();
    for (const auto& [start, max, keys, shown] : cases) {
        keypad.ShowLong(std::nullopt, {}, {}, start, max);
        Press(keys);
        EXPECT_EQ(ui.Text("KeypadPublic/Label_Value"), shown) << start << " then " << keys;
    }
    EXPECT_EQ(ui.LayoutFaults("KeypadPublic"), "");
    SavePicture("keypad");
}

TEST_F(Keypad, OnlyTheCurrentCallerHearsTheAnswer) {
    std::vector<int> answers;
    const auto confirm = [&](int32_t amount) { answers.push_back(amount); };
    const auto cancel = [&] { answers.push_back(-1); };
    KeypadPublic& keypad = Load<KeypadPublic>();

    keypad.Show(std::nullopt, confirm, cancel, 3, 50);
    Press("7 Confirm");
    keypad.Show(std::nullopt, confirm, cancel, 3, 50);
    Press("Cancel");
    keypad.Show(std::nullopt, confirm, cancel, 3, 50);
    TopInfoUI::Instance->PressEscKey();
    EXPECT_FALSE(keypad.IsActive());
    keypad.Show();
    Press("Confirm");
    // 37 is the opening 3 with the typed 7, and -1 is the Cancel. Esc adds nothing, nor does
    // Confirm on a keypad shown without callbacks.
    EXPECT_EQ(answers, (std::vector{37, -1}));
}

}  // namespace
}  // namespace vosk::test
