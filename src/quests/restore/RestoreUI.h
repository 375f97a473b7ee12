#pragma once

#include "ui/shared/RedDotGroup.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ExpRestoreUI;
class Label;
class Toggle;
class Widget;

/// Buys back what deaths took: a tab for the lost experience and one for the lost items, over one panel.
class RestoreUI : public WindowUI {
    VOSK_COMPONENT(RestoreUI, WindowUI)

public:
    enum RestoreUI_RedDot : int32_t { kRestoreExp_RedDot, kRestoreItem_RedDot };

    static inline Ref<RestoreUI> Instance;

    RestoreUI();
    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override;

    void OnClick_Btn_Close() { Hide(); }
    void OnChangeTab() { _tabs.OnChange(); }
    void ShowRedDot(RestoreUI_RedDot dot);
    void HideRedDot(RestoreUI_RedDot dot);
    bool IsRedDotShown(RestoreUI_RedDot dot) const { return _tabDots.IsLit(dot); }

    ExpRestoreUI& Panel() const { return *_expRestoreUI; }
    int CurrentTab() const { return _tabs.Shown(); }

private:
    void ShowTab(int tab);

    std::vector<Ref<Toggle>> Toggles_Tab;
    Ref<ExpRestoreUI> _expRestoreUI;
    std::vector<Ref<Widget>> Sprite_RedDots;
    TabBar _tabs;
    RedDotGroup _tabDots;
};

}  // namespace vosk
