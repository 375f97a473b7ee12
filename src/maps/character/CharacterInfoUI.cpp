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

void CharacterInfoUI::Show() {
    _showTabIdx = kNoTab;
    Open(kEquipment);
    NearByTargetSettingUI::Instance->OnClick_Close();
}

void CharacterInfoUI::ShowStatInfo() { Open(kStats); }

void CharacterInfoUI::Open(Tab tab) {
    WindowUI::Show();
    Toggle_Tabs[tab]->SetValue(true);
    OnChangeTab();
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
    const bool hasBonus = MyCharacterInfo::Instance->_characterStatsInfo._bonusStat > 0;
    Obj_RedDot_Bonus->SetActive(hasBonus);
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowBonusRedDot(hasBonus);
}

void CharacterInfoUI::OnChangeTab() {
    int tab = kStats;
    while (tab != kNoTab && !Toggle_Tabs[tab]->Value()) --tab;
    if (std::exchange(_showTabIdx, tab) == tab || tab == kNoTab) return;

    const auto showIf = [](auto& panel, bool isShown) { isShown ? panel->Show() : panel->Hide(); };
    if (_itemEquipInfoUI) showIf(_itemEquipInfoUI, tab == kEquipment);
    if (_accessoryInfoUI) showIf(_accessoryInfoUI, tab == kAccessories);
    showIf(_statInfoUI, tab == kStats);
}

void CharacterInfoUI::OnClickEnchant() {
    Hide();
    ItemEnchantUI::Instance->Show();
}

}  // namespace vosk
