/*
 * Switches the promotion window between its basic and special modes. A tab choice goes through the
 * callback bound in OnCreate to ShowMode, which takes one mode away before it shows the other.
 */
#include "combat/skills/SkillRankUpUI.h"

#include "combat/skills/PopupSkillRankUpFailedReturnWindowUI.h"
#include "combat/skills/SkillRankUpBasicUI.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Toggle.h"

namespace vosk {

void SkillRankUpUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(skillrankupbasicui, skillrankupspecialui, popupSkillRankupfailedwindowui, Toggle_Tab);
    VOSK_METHODS(OnChangeTab, OnClick_Close);
}

void SkillRankUpUI::OnCreate() {
    // The tab's index is the mode itself: 0 is basic and 1 special, so the toggles must keep that
    // order. ShowMode ignores other values such as -1.
    _tabs.Bind(Toggle_Tab, [this](int tab) { ShowMode(static_cast<SkillRankUpMode>(tab)); });
    SetActive(false);
}

void SkillRankUpUI::Show() {
    SetActive(true);
    skillrankupspecialui->SetActive(false);
    popupSkillRankupfailedwindowui->Hide();
    // Show does not open the basic view itself; that is left to the callback behind the tabs.
    _tabs.Select(static_cast<int>(SkillRankUpMode::kBasic));
    BeginFullScreen();
}

void SkillRankUpUI::Hide() {
    skillrankupspecialui->SetActive(false);
    popupSkillRankupfailedwindowui->Hide();
    SetActive(false);
    _tabs.Forget();
    EndFullScreen();
    if (TopInfoUI::Instance) TopInfoUI::Instance->DepthCtrl_SubInfo(TopInfoUI::kSubInfoBelowWindows);
}

void SkillRankUpUI::ShowMode(SkillRankUpMode mode) {
    if (mode == SkillRankUpMode::kBasic) {
        skillrankupspecialui->SetActive(false);
        skillrankupbasicui->Show();
    } else if (mode == SkillRankUpMode::kSpecial) {
        skillrankupbasicui->Hide();
        skillrankupspecialui->SetActive(true);
    }
}

}  // namespace vosk
