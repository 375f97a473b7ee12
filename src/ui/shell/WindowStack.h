#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vosk {

class WindowUI;

/// What a window or pop-up does with a press of the back key.
enum class BackAnswer {
    /// Not its turn: the next in line is asked.
    kPass,
    /// It closes, and the press ends there.
    kClose,
    /// It stays open, and the press ends there.
    kKeep,
    /// The press is ignored altogether while it shows.
    kRefuse,
};

/// Who is asked about a press, rank by rank; within a rank, lower orders first. Between `kOwnFlag` and
/// `kNothingOpen` the windows of the stack answer, top first (`WindowUI::AnswerBackKey`), and then, with no window
/// open, the screen before this one comes back.
enum class BackRank {
    /// Overlays and scenes that hold the key while they show.
    kRefusal,
    /// Pop-ups and boxes, which are not windows: closed by name before the stack.
    kPopUp,
    /// Windows asked by their own flag, whatever their parents, still before the stack.
    kOwnFlag,
    /// With no window open and no screen to go back to, before the quit prompt.
    kNothingOpen,
};

/// The back key's rules. Features declare theirs from a registration set-up; the shell names none of them.
namespace BackKey {

using Answer = BackAnswer (*)();

/// Declaring the same rule again, as every engine start does, changes nothing; another rule at a taken place is
/// an error.
void Declare(BackRank rank, int order, Answer answer);
/// What asks whether to leave the game, when there is nothing to go back to.
void DeclareQuitPrompt(void (*prompt)());
void QuitPrompt();
/// Asks the rules of one rank in order; the first answer that is not `kPass` ends it, after a `kClose` is carried out
/// by the rule itself.
BackAnswer Ask(BackRank rank);

template <class T>
bool IsVisible() {
    return T::Instance && T::Instance->IsActiveInHierarchy();
}

/// A pop-up that is closed while it is visible.
template <class T>
BackAnswer CloseWhenVisible() {
    if (!IsVisible<T>()) return BackAnswer::kPass;
    T::Instance->Hide();
    return BackAnswer::kClose;
}

/// A window that is closed while its own flag is on, whatever its parents.
template <class T>
BackAnswer CloseWhenActive() {
    if (!T::Instance || !T::Instance->IsActive()) return BackAnswer::kPass;
    T::Instance->Hide();
    return BackAnswer::kClose;
}

template <class T>
BackAnswer RefuseWhenVisible() {
    return IsVisible<T>() ? BackAnswer::kRefuse : BackAnswer::kPass;
}

}  // namespace BackKey

/// The windows that are open, bottom first. A window is on it at most once; the back key closes the top one.
class WindowStack {
public:
    /// Puts the window on top, taking it from its place first.
    void Push(WindowUI& window);
    void Remove(WindowUI& window);
    /// The top window's virtual `Hide`.
    void CloseTop();
    /// Closes every window from the top down. A window may refuse to hide, or open another as it closes: each is
    /// asked once and leaves the stack either way.
    void CloseAll();
    bool IsOpen(const std::vector<WindowUI*>& windows) const;
    bool IsEmpty();

    /// The back key as far as the open windows: the refusals, the pop-ups, the windows asked by their own flag and then
    /// the stack's windows top first. False when all of them let the press pass.
    bool PressBack();

private:
    void DropDestroyed();

    std::vector<Ref<WindowUI>> _windows;
};

}  // namespace vosk
