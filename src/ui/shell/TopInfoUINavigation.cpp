// The screen state and the back key. The windows and screens that take part declare themselves; see WindowStack.h.

#include <algorithm>

#include "ui/shell/TopInfoUI.h"
#include "ui/shell/WindowUI.h"

namespace vosk {
namespace {

// One action to run when the shell enters a state. State and order together form the key, and a
// key is held at most once.
struct ScreenStep {
    TopInfoUI::State state;
    int order;
    void (*run)();
};

std::vector<ScreenStep>& ScreenSteps() {
    // A local static is built on first use, so a declaration works however early it comes.
    static std::vector<ScreenStep> steps;
    return steps;
}

// One slot per state, indexed by the enum's value, so kMainUI has to stay the last enumerator. A
// null slot means that the screen declares no way back.
TopInfoUI::State (*g_backFrom[TopInfoUI::kMainUI + 1])() = {};

}  // namespace

void TopInfoUI::DeclareScreenStep(State state, int order, void (*run)()) {
    std::vector<ScreenStep>& steps = ScreenSteps();
    const auto key = std::pair(state, order);
    // Finds the sorted place by state and then order: a step of order 20 lands between orders 10
    // and 30 of the same state.
    const auto place = std::lower_bound(steps.begin(), steps.end(), key, [](const ScreenStep& step, auto at) {
        return std::pair(step.state, step.order) < at;
    });
    if (place != steps.end() && std::pair(place->state, place->order) == key) {
        // The first step keeps its place; a different function is logged and dropped, while the
        // same one again is silently accepted.
        if (place->run != run) Debug::LogError("screen {}: two steps at place {}", int(state), order);
        return;
    }
    steps.insert(place, {state, order, run});
}

void TopInfoUI::DeclareBackFrom(State state, State (*to)()) { g_backFrom[state] = to; }

void TopInfoUI::ShowWindow(WindowUI& winUI) { _showWindowList.Push(winUI); }

void TopInfoUI::HideWindow(WindowUI& winUI) { _showWindowList.Remove(winUI); }

void TopInfoUI::HideShowWindow() { _showWindowList.CloseTop(); }

void TopInfoUI::AllHideShowWindow() {
    // The saved screens go before the windows are hidden, so a window's Hide already sees an empty
    // history.
    _prevState.clear();
    _showWindowList.CloseAll();
}

bool TopInfoUI::IsOpenWindow(const std::vector<WindowUI*>& windows) const { return _showWindowList.IsOpen(windows); }

void TopInfoUI::ChangeState(State state, bool stateSave) {
    // The state being left is saved before the switch, so entering kServerSelectUI or kMainUI
    // discards it again with the rest of the history.
    if (stateSave && _state != kStateNone) _prevState.push_back(_state);
    // The front end's screens still read the previous state while they open.
    switch (state) {
        case kServerSelectUI:
            AllHideShowWindow();
            Hide();
            AllHideShowWindow();
            RunScreenSteps(state);
            break;
        case kCharacterSelectUI:
        case kCreateCharacterUI:
            RunScreenSteps(state);
            break;
        case kMainUI:
            // Unlike the front end's screens, the steps of kMainUI already read the new state.
            // With the history cleared, the back key cannot return to character selection from
            // here.
            _state = kMainUI;
            _prevState.clear();
            ShowItemEnchantUI();
            RunScreenSteps(state);
            break;
        case kStateNone:
            return;
    }
    _state = state;
}

void TopInfoUI::RunScreenSteps(State state) {
    // Steps are sorted, so those of one state run in rising order. A step must not declare
    // another, since an insertion would invalidate this loop.
    for (const ScreenStep& step : ScreenSteps()) {
        if (step.state == state) step.run();
    }
}

void TopInfoUI::OnBackButtonClick() {
    if (_state == kServerSelectUI) {
        BackKey::QuitPrompt();
    } else if (_state != kStateNone && g_backFrom[_state]) {
        ChangeState(g_backFrom[_state](), false);
    }
    if (_prevState.empty()) return;
    // Copied and removed before the change, because ChangeState may clear the history itself.
    // Passing false keeps the screen being left out of the history.
    const State previous = _prevState.back();
    _prevState.pop_back();
    ChangeState(previous, false);
}

void TopInfoUI::PressEscKey() {
    // Open windows and the back key's rules come first, then the saved screens, then the
    // kNothingOpen rules, and the quit prompt last.
    if (_showWindowList.PressBack()) return;
    if (!_prevState.empty()) {
        OnBackButtonClick();
    } else if (BackKey::Ask(BackRank::kNothingOpen) == BackAnswer::kPass) {
        BackKey::QuitPrompt();
    }
}

}  // namespace vosk
