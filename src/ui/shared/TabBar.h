#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Toggle;

/// The tabs of a window, one of which chooses what it shows. The window binds its toggles and what a tab shows, and
/// its tabs' change handler calls `OnChange`. A tab shows only when it differs from the one shown, so the same tab
/// does nothing. While a switch passes through the moment when no tab is on, nothing is shown.
class TabBar {
public:
    /// Which tab counts when several are on (tabs that share no group): the first or the last.
    enum class Pick { kFirstOn, kLastOn };

    /// Called once, in the window's `OnCreate`.
    void Bind(const std::vector<Ref<Toggle>>& tabs, std::function<void(int tab)> show, Pick pick = Pick::kFirstOn);

    /// Switches the tab on and shows it, even when it was on and shown already: a silent reset, then on. For a window
    /// that opens on a tab.
    void Open(int tab);
    /// Switches the tab on, and shows it unless it is shown.
    void Select(int tab);
    /// Shows the tab that is on, unless it is the one shown.
    void OnChange();

    /// The tab shown, or -1.
    int Shown() const { return _shown; }
    /// The tab on, first or last by the pick, or -1.
    int On() const { return On(_tabs, _pick); }
    /// The same of any row of tabs.
    static int On(const std::vector<Ref<Toggle>>& tabs, Pick pick);
    /// Makes the next change show its tab even when it is the same.
    void Forget() { _shown = -1; }

private:
    std::vector<Ref<Toggle>> _tabs;
    std::function<void(int)> _show;
    Pick _pick = Pick::kFirstOn;
    int _shown = -1;
};

}  // namespace vosk
