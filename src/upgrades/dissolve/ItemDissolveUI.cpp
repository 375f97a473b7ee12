/*
 * Runs the dissolve window's frame: it opens and closes the basic tab and the filter popup along
 * with itself and keeps the full-screen begin and end calls paired. Show leaves the popup closed
 * apart from putting its keypad away, and OnClick_AutoSetting opens it later. Choosing and
 * dissolving items is left to the basic tab.
 */
#include "upgrades/dissolve/ItemDissolveUI.h"

#include "ui/shell/TopInfoUI.h"
#include "upgrades/dissolve/ItemDissolveBasicUI.h"
#include "upgrades/dissolve/PopupAutoFilterSettingUI.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace vosk {

void ItemDissolvePremiumUI::Declare(ClassInfo&) {}

void ItemDissolveUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(itemdissolvebasicui, popupsettingui, Toggle_MainTab, Label_TitleDissolution, Label_TabActiveDissolution,
                Label_TabDeActiveDissolution);
    VOSK_METHODS(OnClick_Btn_Close, OnClick_AutoSetting);
}

void ItemDissolveUI::OnCreate() { SetActive(false); }

void ItemDissolveUI::Show() {
    WindowUI::Show();
    popupsettingui->HideKeypad();
    Label_TabDeActiveDissolution->SetActive(false);
    Label_TabActiveDissolution->SetActive(true);
    itemdissolvebasicui->Show();
    BeginFullScreen();
}

void ItemDissolveUI::Hide() {
    WindowUI::Hide();
    itemdissolvebasicui->Hide();
    popupsettingui->Hide();
    EndFullScreen();
    if (TopInfoUI::Instance) TopInfoUI::Instance->DepthCtrl_SubInfo(TopInfoUI::kSubInfoBelowWindows);
}

void ItemDissolveUI::OnClick_AutoSetting() { popupsettingui->Show(); }

}  // namespace vosk
