#pragma once

#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class GemStoneEnchantUI;
class GemStoneEquipUI;
class GemStoneRankUpUI;
class GemStoneReproductionUI;
class Label;
class Toggle;

/// The gem window: wearing gems, enchanting them, re-rolling their options and ranking them up, one tab each.
class GemStoneContentsUI : public WindowUI {
    VOSK_COMPONENT(GemStoneContentsUI, WindowUI)

public:
    enum TabType { None = -1, Equip, Enchant, Reproduction, RankUp };
    using Type = TabType;

    static inline Ref<GemStoneContentsUI> Instance;

    void OnCreate() override;
    void Show() override;
    /// Closing keeps what the tabs hold; only a change of tab empties the tab left.
    void Hide() override;
    /// Opens the window on a tab; `None` opens the first.
    void ShowType(TabType type);

    /// The tab shown, or -1 while the window is closed.
    int SelectedTab() const { return _tabs.Shown(); }

private:
    void OnToggleTab() { _tabs.OnChange(); }
    void SwitchPanels(int tab);
    void Click_Btn_GemStoneGuide();
    void OnCloseButtonClick() { Hide(); }

    Ref<Label> SL_Title;
    std::vector<Ref<Toggle>> Toggle_Tab;
    Ref<GemStoneEquipUI> _gemStoneEquipUI;
    Ref<GemStoneEnchantUI> _gemstoneEnchantUI;
    Ref<GemStoneReproductionUI> _gemStoneReproductionUI;
    Ref<GemStoneRankUpUI> _gemStoneRankUpUI;

    TabBar _tabs;
    TabType _openType = None;
};

}  // namespace vosk
