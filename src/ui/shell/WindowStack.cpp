/*
 * Keeps the open windows in order and decides who answers the back key. Features declare rules,
 * which BackKey::Ask runs rank by rank; PressBack asks three ranks and then the windows from the
 * top down. Windows enter and leave through Push and Remove, which WindowUI reaches by way of
 * TopInfoUI. The stack holds references that turn null when a window is destroyed, so the methods
 * drop or skip those before using a window.
 */
#include "ui/shell/WindowStack.h"

#include <algorithm>

#include "ui/shell/WindowUI.h"

namespace vosk {
namespace {

struct Rule {
    BackRank rank;
    int order;
    BackKey::Answer answer;
};

/// Sorted by rank, then order. Filled by the features' set-ups, which run again at every engine start.
std::vector<Rule>& Rules() {
    static std::vector<Rule> rules;
    return rules;
}

void (*g_quitPrompt)() = nullptr;

}  // namespace

void BackKey::Declare(BackRank rank, int order, Answer answer) {
    std::vector<Rule>& rules = Rules();
    const auto place =
        std::lower_bound(rules.begin(), rules.end(), std::pair(rank, order),
                         [](const Rule& rule, auto key) { return std::pair(rule.rank, rule.order) < key; });
    if (place != rules.end() && place->rank == rank && place->order == order) {
        // The earlier rule stays in force; a different one at its place is only logged.
        if (place->answer != answer) Debug::LogError("back key: two rules at place {} of rank {}", order, int(rank));
        return;
    }
    rules.insert(place, {rank, order, answer});
}

void BackKey::DeclareQuitPrompt(void (*prompt)()) { g_quitPrompt = prompt; }

void BackKey::QuitPrompt() {
    // Without a declared prompt the request does nothing.
    if (g_quitPrompt) g_quitPrompt();
}

BackAnswer BackKey::Ask(BackRank rank) {
    for (const Rule& rule : Rules()) {
        if (rule.rank != rank) continue;
        if (const BackAnswer answer = rule.answer(); answer != BackAnswer::kPass) return answer;
    }
    return BackAnswer::kPass;
}

void WindowStack::Push(WindowUI& window) {
    // Showing an open window again moves it to the top instead of listing it twice.
    Remove(window);
    _windows.emplace_back(window);
}

void WindowStack::Remove(WindowUI& window) {
    std::erase_if(_windows, [&](const Ref<WindowUI>& open) { return !open || open == &window; });
}

void WindowStack::CloseTop() {
    DropDestroyed();
    // Not popped here: the base Hide takes the window off through TopInfoUI::HideWindow, so one
    // that refuses to hide stays listed.
    if (!_windows.empty()) _windows.back()->Hide();
}

void WindowStack::CloseAll() {
    std::vector<const WindowUI*> asked;
    while (!_windows.empty()) {
        WindowUI* window = _windows.back();
        // Popped before Hide, so the loop moves on even if the window refuses. A window opened
        // meanwhile is pushed and gets its turn.
        _windows.pop_back();
        // Without this check, two windows that reopen each other would keep the loop running
        // forever.
        if (!window || std::count(asked.begin(), asked.end(), window) > 0) continue;
        asked.push_back(window);
        window->Hide();
    }
}

bool WindowStack::IsOpen(const std::vector<WindowUI*>& windows) const {
    return std::any_of(_windows.begin(), _windows.end(), [&](const Ref<WindowUI>& open) {
        // A const method cannot drop destroyed windows, so they are skipped.
        return open && std::count(windows.begin(), windows.end(), open.Get()) > 0;
    });
}

bool WindowStack::IsEmpty() {
    DropDestroyed();
    return _windows.empty();
}

bool WindowStack::PressBack() {
    for (const BackRank rank : {BackRank::kRefusal, BackRank::kPopUp, BackRank::kOwnFlag}) {
        if (BackKey::Ask(rank) != BackAnswer::kPass) return true;
    }
    DropDestroyed();
    // A window that lets the press pass leaves it to the one below.
    for (size_t i = _windows.size(); i-- > 0;) {
        WindowUI& window = *_windows[i];
        switch (window.AnswerBackKey()) {
            case BackAnswer::kPass:
                continue;
            case BackAnswer::kClose:
                // Hide usually changes the list, so the loop must end right after it.
                window.Hide();
                return true;
            case BackAnswer::kKeep:
            case BackAnswer::kRefuse:
                return true;
        }
    }
    return false;
}

void WindowStack::DropDestroyed() {
    std::erase_if(_windows, [](const Ref<WindowUI>& window) { return !window; });
}

}  // namespace vosk
