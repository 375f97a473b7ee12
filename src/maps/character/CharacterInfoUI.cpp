/*
 * Switches the character window between its three panels and keeps the bonus point marks current.
 * Show and ShowStatInfo both go through Open, which shows the window, selects the tab and
 * refreshes the stats. The tab bar calls back into ShowTab, which shows one panel and hides the
 * others.
 */
#include "maps/character/CharacterInfoUI.h"

#include "combat/buffs/BuffInfoUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "items/equipment/ItemEquipInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "social/chat/ChattingUI.h"
#include "ui/shell/TopInfoUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "widgets/Toggle.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void CharacterInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_itemEquipInfoUI, _accessoryInfoUI, _statInfoUI, Toggle_Tabs, Obj_RedDot_Bonus);
    VOSK_METHODS(OnChangeTab, OnCloseButtonClick, OnClickEnchant);
}

void CharacterInfoUI::OnCreate() {
    _tabs.Bind(
        Toggle_Tabs, [this](int tab) { ShowTab(tab); }, TabBar::Pick::kLastOn);
    SetActive(false);
}

void CharacterInfoUI::Show() {
    _tabs.Forget();
    Open(kEquipment);
    NearByTargetSettingUI::Instance->OnClick_Close();
}

void CharacterInfoUI::ShowStatInfo() { Open(kStats); }

void CharacterInfoUI::Open(Tab tab) {
    // Named with its class because a plain Show() would call the override, which calls Open again
    // without end.
    WindowUI::Show();
    _tabs.Select(tab);
    // Comes after the tab is selected, as the stat panel skips most of its refresh while inactive.
    UpdateStatInfoUI();
    ChattingUI::Instance->HideWindow();
    if (BuffInfoUI::Instance->IsActive()) BuffInfoUI::Instance->Hide();
    TopInfoUI::Instance->DepthCtrl_SubInfo(TopInfoUI::kSubInfoBelowWindows);
}

void CharacterInfoUI::Hide() {
    WindowUI::Hide();
    TopInfoUI::Instance->DepthCtrl_SubInfo(TopInfoUI::kSubInfoAboveWindows);
}

void CharacterInfoUI::UpdateStatInfoUI() {
    _statInfoUI->UpdateStatInfo();
    // Points handed out but not confirmed still count: they lower the panel's BonusStat, not this
    // number.
    const bool hasBonus = MyCharacterInfo::Instance->_characterStatsInfo._bonusStat > 0;
    Obj_RedDot_Bonus->SetActive(hasBonus);
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowBonusRedDot(hasBonus);
}

void CharacterInfoUI::ShowTab(int tab) {
    const auto showIf = [](auto& panel, bool isShown) { isShown ? panel->Show() : panel->Hide(); };
    if (_itemEquipInfoUI) showIf(_itemEquipInfoUI, tab == kEquipment);
    if (_accessoryInfoUI) showIf(_accessoryInfoUI, tab == kAccessories);
    showIf(_statInfoUI, tab == kStats);
}

void CharacterInfoUI::OnClickEnchant() {
    // Hiding first puts the top info back above windows before the enchant window opens.
    Hide();
    ItemEnchantUI::Instance->Show();
}

}  // namespace vosk
