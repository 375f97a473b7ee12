/*
 * Drives a full-screen window of five tabs, with its texts, shop sub-tab and guide taken from a
 * family descriptor that must be set before OnCreate reads it. Openings and tab presses both go
 * through the tab bar, whose callback stores the shown tab and calls RefleshUI. That hides the
 * panels of other tabs and shows the ones the page table names. Tile taps and redraws of the
 * material button are passed on to the panel of the shown tab.
 */
#include "companions/window/CompanionUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "companions/collection/CompanionCollection.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/inventory/CompanionInven.h"
#include "engine/text/Utf.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "platform/Log.h"
#include "trade/goods/ShopUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace vosk {
namespace {

/// What a tab shows besides the list. A tab without a page is left out of the tab strip.
struct TabPage {
    CompanionUI::TabType tab;
    /// The list beside it, and the detail panel.
    bool list, info;
};

// All five tabs have a row, so PageOf returns null only for None or a number outside the strip.
// Decide equals Exchange and shares the last row.
constexpr TabPage kTabPages[] = {
    {.tab = CompanionUI::Info, .list = true, .info = true},
    {.tab = CompanionUI::Synthesis, .list = true, .info = false},
    {.tab = CompanionUI::Collection, .list = false, .info = false},
    {.tab = CompanionUI::Bless, .list = true, .info = false},
    {.tab = CompanionUI::Exchange, .list = false, .info = false},
};

const TabPage* PageOf(CompanionUI::TabType tab) {
    for (const TabPage& page : kTabPages) {
        if (page.tab == tab) return &page;
    }
    return nullptr;
}

bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

}  // namespace

void CompanionUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_list, _info, _synthesis, _bless, _exchange, _collection, Label_Title, Label_Shop, Toggle_MainTab,
                Sprite_RedDot, Btn_Guide);
    VOSK_METHODS(ShowType, OnBtnCloseClick, OnToggleChange_MainTab, OnClick_Buy, OnClick_Btn_BlessMDTip,
                 OnClick_Btn_Guide);
}

CompanionUI::CompanionUI()
    : _tabDots(kTabCount, [this](bool isLit) {
          // The group is built before the subclass has named its family, so a change reported that
          // early is dropped instead of being read through null.
          if (_family) MenuDotFeed(_family->menuDot)(isLit);
      }) {}

bool CompanionUI::HasPage(TabType tab) { return PageOf(tab) != nullptr; }

CompanionInven& CompanionUI::Inventory() const { return _family->inventory(); }

void CompanionUI::OnCreate() {
    Label_Title->SetTextKey(_family->titleText);
    Label_Shop->SetTextKey(_family->shopText);
    // Stops at the shorter of the tab count and the bound toggles, so a layout with fewer toggles
    // is not read past its end.
    for (int tab = 0; tab < kTabCount && tab < std::ssize(Toggle_MainTab); ++tab) {
        for (Label* label : Toggle_MainTab[tab]->Object().GetAllInChildren<Label>()) {
            label->SetTextKey(_family->tabTexts[tab]);
        }
        Toggle_MainTab[tab]->SetActive(HasPage(static_cast<TabType>(tab)));
    }
    // The guide opens either from this button or from the tip on the Bless tab. Both click
    // handlers test the same flag, so exactly one of them responds for a given family.
    if (Btn_Guide) Btn_Guide->SetActive(!_family->guideOnBlessTip);
    _tabs.Bind(Toggle_MainTab, [this](int tab) {
        _mainTab = static_cast<TabType>(tab);
        RefleshUI(true);
    });
    ReportMenuDots(_family->menuDot, _tabDots);
    _list->SetUp(*this);
    _info->SetUp(*this);
    _synthesis->SetUp(*this, CompanionSetKind::kSynthesis);
    _bless->SetUp(*this);
    _collection->SetUp(*this);
    _exchange->SetUp(*this);
    SetActive(false);
}

void CompanionUI::Show() { ShowType(Info); }

void CompanionUI::ShowType(TabType tab) {
    WindowUI::Show();
    BeginFullScreen();
    // Only an opening on Info closes the nearby-target settings; one that goes straight to another
    // tab leaves them as they are.
    if (NearByTargetSettingUI::Instance && tab == Info) NearByTargetSettingUI::Instance->OnClick_Close();
    Open(tab);
}

void CompanionUI::Open(TabType tab) {
    // Every opening rebuilds the panels of its tab; a tab without a page opens the first tab.
    _mainTab = None;
    _tabs.Forget();
    _tabs.Open(HasPage(tab) ? tab : Info);
}

// The synthesis and Bless panels are not hidden here; RefleshUI hides them when the window next
// opens on a different tab.
void CompanionUI::Hide() {
    WindowUI::Hide();
    EndFullScreen();
    if (MainUI::Instance) _family->checkHudButton();
    _list->Hide();
    _info->Hide();
    _collection->Hide();
    _exchange->Hide();
    // With None stored, RefleshUI returns at once and tile taps and button redraws do nothing
    // until the next opening.
    _mainTab = None;
}

void CompanionUI::RefleshUI(bool listTabReflesh) {
    const TabPage* page = PageOf(_mainTab);
    if (!page) return;
    if (_mainTab != Synthesis) _synthesis->Hide();
    if (_mainTab != Bless) _bless->Hide();
    if (_mainTab != Collection) _collection->Hide();
    // Unlike the panels above, this one is hidden even when its own tab is shown, so a refresh on
    // Exchange hides it and shows it again.
    _exchange->Hide();
    if (!page->info) _info->Hide();
    if (_mainTab == Exchange) _exchange->Show();
    // Collection and Exchange end here, which is why the switch below handles only the three tabs
    // that sit beside the list.
    if (!page->list) {
        _list->Hide();
        if (_mainTab == Collection) _collection->Show();
        return;
    }
    _list->Show();
    switch (_mainTab) {
        case Info:
            _info->Show();
            return;
        case Synthesis:
            _list->HideRedDot();
            // Of the panels, only this one is given the flag; Info and Bless are shown the same
            // way whatever its value.
            _synthesis->Show(listTabReflesh);
            return;
        case Bless:
            _bless->Show();
            return;
        default:
            return;
    }
}

void CompanionUI::OnClick_CardSlot(CompanionCardSlot& slot) {
    switch (_mainTab) {
        case Synthesis:
            _synthesis->OnClick_CardSlot(slot);
            return;
        case Bless:
            _bless->OnClick_CardSlot(slot);
            return;
        default:
            return;
    }
}

void CompanionUI::CheckMaterialButton() {
    if (_mainTab == Synthesis) {
        _synthesis->CheckBtnSynthesisState();
    } else if (_mainTab == Bless) {
        // The Bless tab holds two material panels with a button each, so its current mode picks
        // the one to redraw.
        if (_bless->_blessType == CompanionBless::Synthesis) {
            _bless->_blessSynthesis->CheckBtnSynthesisState();
        } else {
            _bless->CheckBtnDeComposition();
        }
    }
}

void CompanionUI::OnClick_Buy() {
    if (ShopUI::Instance) ShopUI::Instance->ShowContents(3, _family->shopSubTab);
    Hide();
}

void CompanionUI::OnClick_Btn_BlessMDTip() {
    if (_family->guideOnBlessTip) OpenHelp(_family->guide);
}

void CompanionUI::OnClick_Btn_Guide() {
    if (!_family->guideOnBlessTip) OpenHelp(_family->guide);
}

// Needs a table row for the guide, a web address in it and a platform SDK instance; if one is
// lacking, the tap does nothing.
void CompanionUI::OpenHelp(std::string_view guide) const {
    const auto* row = GuideAddressTable::GetData(guide);
    // The address comes from the tables; only a web page is opened.
    if (!row || !IsWebAddress(row->Address) || !PlatformSdkManager::Instance) return;
    PlatformSdkManager::Instance->ShowWebView(row->Address, "");
}

void CompanionUI::ShowRedDot(TabType tab) {
    // IsRedDotShown answers from the group, not from the sprite, so the state is recorded first
    // and also holds for a tab whose sprite is not bound.
    _tabDots.Show(tab);
    if (tab >= 0 && tab < std::ssize(Sprite_RedDot)) Sprite_RedDot[tab]->SetActive(true);
}

void CompanionUI::HideRedDot(TabType tab) {
    _tabDots.Hide(tab);
    if (tab >= 0 && tab < std::ssize(Sprite_RedDot)) Sprite_RedDot[tab]->SetActive(false);
}

}  // namespace vosk
