#include "upgrades/gems/GemStoneContentsUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "platform/Application.h"
#include "ui/settings/GuideAddressTable.h"
#include "upgrades/gems/GemStoneEnchantUI.h"
#include "upgrades/gems/GemStoneEquipUI.h"
#include "upgrades/gems/GemStoneRankUpUI.h"
#include "upgrades/gems/GemStoneReproductionUI.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace vosk {

void GemStoneContentsUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Title, Toggle_Tab, _gemStoneEquipUI, _gemstoneEnchantUI, _gemStoneReproductionUI, _gemStoneRankUpUI);
    VOSK_METHODS(ShowType, OnToggleTab, Click_Btn_GemStoneGuide, OnCloseButtonClick);
}

void GemStoneContentsUI::OnCreate() {
    Instance = this;
    _tabs.Bind(Toggle_Tab, [this](int tab) { SwitchPanels(tab); });
    SetActive(false);
}

void GemStoneContentsUI::Show() {
    WindowUI::Show();
    BeginFullScreen();
    if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
}

void GemStoneContentsUI::Hide() {
    // A start that waits for its clip goes with the window, and so does its connecting overlay.
    _gemstoneEnchantUI->AbortStart();
    _gemStoneReproductionUI->AbortStart();
    _gemStoneRankUpUI->AbortStart();
    WindowUI::Hide();
    _tabs.Forget();
    EndFullScreen();
}

void GemStoneContentsUI::ShowType(TabType type) {
    _openType = type;
    Show();
    _tabs.Forget();
    _tabs.Open(_openType == None ? Equip : _openType);
    _openType = None;
}

void GemStoneContentsUI::SwitchPanels(int tab) {
    // The panel shown comes first, so that what another panel's hiding clears cannot reach it.
    if (tab == Equip) _gemStoneEquipUI->Show();
    if (tab == Enchant) _gemstoneEnchantUI->Show();
    if (tab == Reproduction) _gemStoneReproductionUI->Show();
    if (tab == RankUp) _gemStoneRankUpUI->Show();
    if (tab != Equip) _gemStoneEquipUI->Hide();
    if (tab != Enchant) _gemstoneEnchantUI->Hide();
    if (tab != Reproduction) _gemStoneReproductionUI->Hide();
    if (tab != RankUp) _gemStoneRankUpUI->Hide();
}

void GemStoneContentsUI::Click_Btn_GemStoneGuide() {
    const GuideAddressTableData* guide = GuideAddressTable::GetData("GemGuide");
    // The address comes from the tables: only a web page is opened, and by the platform, never by a shell.
    if (!guide || !IsWebAddress(guide->Address) || !PlatformSdkManager::Instance) return;
    PlatformSdkManager::Instance->ShowWebView(guide->Address, "");
}

}  // namespace vosk
