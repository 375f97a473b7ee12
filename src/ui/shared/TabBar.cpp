#include "ui/shared/TabBar.h"

#include "widgets/Toggle.h"

namespace vosk {

void TabBar::Bind(const std::vector<Ref<Toggle>>& tabs, std::function<void(int tab)> show, Pick pick) {
    _tabs = tabs;
    _show = std::move(show);
    _pick = pick;
}

void TabBar::Open(int tab) {
    if (tab < 0 || tab >= std::ssize(_tabs)) return;
    Forget();
    // Switching on after a silent reset notifies even a tab that was on.
    _tabs[tab]->ResetSilently();
    Select(tab);
}

void TabBar::Select(int tab) {
    if (tab < 0 || tab >= std::ssize(_tabs)) return;
    _tabs[tab]->SetValue(true);
    // Inside another toggle's handler the tab does not notify.
    OnChange();
}

void TabBar::OnChange() {
    const int tab = On();
    if (std::exchange(_shown, tab) == tab || tab < 0) return;
    if (_show) _show(tab);
}

int TabBar::On(const std::vector<Ref<Toggle>>& tabs, Pick pick) {
    const auto isOn = [](const Ref<Toggle>& tab) { return tab && tab->Value(); };
    if (pick == Pick::kFirstOn) {
        const auto on = std::ranges::find_if(tabs, isOn);
        return on != tabs.end() ? static_cast<int>(on - tabs.begin()) : -1;
    }
    for (int i = static_cast<int>(tabs.size()); i-- > 0;) {
        if (isOn(tabs[i])) return i;
    }
    return -1;
}

}  // namespace vosk
