// The right-hand panel with its tabs, and the left side that follows the minimap.

#include "combat/nearby/NearByTargetList.h"
#include "maps/minimap/MinimapUI.h"
#include "platform/Settings.h"
#include "quests/steps/QuestProgressUI.h"
#include "ui/hud/MainUI.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"

namespace vosk {
namespace {

constexpr int kTabCount = 3;
constexpr int kPartyList = 3;
/// The switch's arrow points out of the screen while the panel is open.
constexpr float kSwitchOpenDegrees = 90, kSwitchClosedDegrees = 270;

}  // namespace

void MainUI::SetRightMenuPosition() {
    Settings::SetInt("MainUI_RightMenu_Open", _RightMenuOpen ? 1 : 0);
    Obj_RightMenu->SetLocalPosition(_RightMenuOpen ? kRightMenuPos_Open : kRightMenuPos_Close);
    Sprite_RightMenuSwitch->SetLocalPosition(_RightMenuOpen ? kRightSwitchPos_Open : kRightSwitchPos_Close);
    Sprite_RightMenuSwitch->SetLocalEuler({0, 0, _RightMenuOpen ? kSwitchOpenDegrees : kSwitchClosedDegrees});
}

void MainUI::OnClick_Btn_RightMenuSwitch() {
    _RightMenuOpen = !_RightMenuOpen;
    SetRightMenuPosition();
    Obj_NearByTargetSlot->SetActive(_RightMenuOpen);
    Check_IsForPartyState();
}

int MainUI::SelectedRightTab() const {
    for (int tab = std::min<int>(kTabCount, std::ssize(Toggle_RightMenu)) - 1; tab >= 0; --tab) {
        if (Toggle_RightMenu[tab]->Value()) return tab;
    }
    return None;
}

bool MainUI::IsTabMarked(int tab) const {
    if (tab < 0 || tab >= std::ssize(Toggle_RightMenu)) return false;
    const Widget* mark = Toggle_RightMenu[tab]->Mark();
    return mark ? mark->Alpha() >= 1 : Toggle_RightMenu[tab]->Value();
}

void MainUI::OnChange_RightTab() {
    const int tab = SelectedRightTab();
    if (tab == None || tab == RightTabType) return;
    // The first tab selects itself at start, which must not undo a panel that the player left folded.
    if (!_RightMenuOpen && RightTabType != None) OnClick_Btn_RightMenuSwitch();
    RightTabType = static_cast<RightMenuEnum>(tab);
    for (int i = 0; i < kTabCount && i < std::ssize(Obj_RightMenuList); ++i) Obj_RightMenuList[i]->SetActive(i == tab);
    // The short party list stands in for the party tab while the panel is folded away; the original puts it off the
    // screen instead of hiding it.
    if (std::ssize(Obj_RightMenuList) > kPartyList)
        Obj_RightMenuList[kPartyList]->SetActive(tab == Toggle_Party && !_RightMenuOpen);
    if (tab == Toggle_NearByTarget && NearByTargetList::Instance) NearByTargetList::Instance->UpdateNearByTarget();
    UpdateArrowTabInOut(tab, _RightMenuOpen);
}

void MainUI::OnClick_Tab(int tab) {
    // The first tap on a tab selects it; a tap on the selected one opens or closes the panel.
    if (!IsTabMarked(tab)) return;
    OnClick_Btn_RightMenuSwitch();
    UpdateArrowTabInOut(tab, _RightMenuOpen);
}

void MainUI::ChangeRightMenu(RightMenuEnum tab) {
    if (tab < 0 || tab >= std::min<int>(kTabCount, std::ssize(Toggle_RightMenu))) return;
    Toggle_RightMenu[tab]->SetValue(true);
    OnChange_RightTab();
}

void MainUI::UpdateArrowTabInOut(int tab, bool isOpen) {
    for (const Ref<SceneObject>& arrow : Objs_Arrow_Tab_In) arrow->SetActive(false);
    for (const Ref<SceneObject>& arrow : Objs_Arrow_Tab_Out) arrow->SetActive(false);
    const auto& shown = isOpen ? Objs_Arrow_Tab_Out : Objs_Arrow_Tab_In;
    if (tab >= 0 && tab < std::ssize(shown)) shown[tab]->SetActive(true);
}

void MainUI::Check_IsForPartyState() {
    if (std::ssize(Obj_RightMenuList) <= kPartyList) return;
    SceneObject& partyList = *Obj_RightMenuList[kPartyList];
    const int tab = SelectedRightTab();
    if (tab == Toggle_Quest || tab == Toggle_NearByTarget) {
        partyList.SetActive(false);
        partyList.SetLocalPosition(kRightPosForpartyList_Reduce_OFF);
    } else if (tab == Toggle_Party && IsTabMarked(tab)) {
        // With the panel closed the short list stays on screen, at the edge where the panel was.
        partyList.SetActive(!_RightMenuOpen);
        partyList.SetLocalPosition(_RightMenuOpen ? kRightPosForpartyList_Reduce_OFF : kRightPosForpartyList_Reduce_ON);
    }
}

void MainUI::SetMiniMapZoom(bool isOpen) {
    Obj_Minimap->SetLocalPosition(isOpen ? kLeftMinimapPos_Open : kLeftMinimapPos_Close);
    Obj_Btn_MinimapZoom->SetLocalPosition(isOpen ? kLeftMinimapZoom_Open : kLeftMinimapZoom_Close);
    Obj_LeftMenu->SetLocalPosition(isOpen ? kLeftMenu_Open : kLeftMenu_Close);
}

void MainUI::OpenQuestProgressSetting() {
    if (!_RightMenuOpen) OnClick_Btn_RightMenuSwitch();
    ChangeRightMenu(Toggle_Quest);
    if (MinimapUI::Instance && !MinimapUI::Instance->isMinimapOpen) MinimapUI::Instance->OnClickMinimapOnOff();
}

void MainUI::OnClick_QuestQuickSlot() {
    if (!QuestProgressUI::Instance->IsActive()) QuestProgressUI::Instance->Show(false);
}

void MainUI::OnClick_ScenarioQuickSlot() {
    if (!QuestProgressUI::Instance->IsActive()) QuestProgressUI::Instance->Show(true);
}

}  // namespace vosk
