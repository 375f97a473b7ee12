#pragma once

#include <array>

#include "companions/window/CompanionPanels.h"
#include "companions/window/CompanionSynthesis.h"
#include "ui/shared/RedDotGroup.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class CompanionCollection;
class CompanionInven;
class Label;
class Sprite;
class Toggle;

/// What the doll window and the card window share: five tabs over the list, the detail panel and the tabs' own
/// panels. Which family it shows is told by its descriptor.
class CompanionUI : public WindowUI {
    VOSK_COMPONENT(CompanionUI, WindowUI)

public:
    /// The card window calls its last tab `Decide`.
    enum TabType { None = -1, Info, Synthesis, Collection, Bless, Exchange, Decide = Exchange };
    static constexpr int kTabCount = 5;

    CompanionUI();

    void OnCreate() override;
    void Show() override;
    void ShowType(TabType tab);
    void Hide() override;
    void OnBtnCloseClick() { Hide(); }

    void OnToggleChange_MainTab() { _tabs.OnChange(); }
    /// Switches the panels of the shown tab.
    void RefleshUI(bool listTabReflesh);
    /// A tile pressed as a button, on a tab that takes material.
    void OnClick_CardSlot(CompanionCardSlot& slot);
    /// Redraws the button of the shown tab's material, after a place gave its row back.
    void CheckMaterialButton();
    void OnClick_Buy();
    void OnClick_Btn_BlessMDTip();
    void OnClick_Btn_Guide();

    void ShowRedDot(TabType tab);
    void HideRedDot(TabType tab);
    bool IsRedDotShown(TabType tab) const { return _tabDots.IsLit(tab); }

    TabType MainTab() const { return _mainTab; }
    /// Whether the tab has a page; the others are left out of the tab strip.
    static bool HasPage(TabType tab);
    const CompanionFamily& Family() const { return *_family; }
    CompanionInven& Inventory() const;

    Ref<CompanionList> _list;
    Ref<CompanionInfo> _info;
    Ref<CompanionSynthesis> _synthesis;
    Ref<CompanionBless> _bless;
    Ref<CompanionExchange> _exchange;
    Ref<CompanionCollection> _collection;

protected:
    /// The subclass names its family before the window is set up.
    const CompanionFamily* _family = nullptr;

private:
    void Open(TabType tab);
    void OpenHelp(std::string_view guide) const;

    Ref<Label> Label_Title, Label_Shop;
    std::vector<Ref<Toggle>> Toggle_MainTab;
    std::vector<Ref<Sprite>> Sprite_RedDot;
    Ref<Widget> Btn_Guide;

    TabBar _tabs;
    RedDotGroup _tabDots;
    TabType _mainTab = None;
};

}  // namespace vosk
