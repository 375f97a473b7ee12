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

void SkillRankUpUI::Show() {
    SetActive(true);
    skillrankupspecialui->SetActive(false);
    popupSkillRankupfailedwindowui->Hide();
    Toggle_Tab.front()->SetValue(true);
    OnChangeTab();
    BeginFullScreen();
}

void SkillRankUpUI::Hide() {
    skillrankupspecialui->SetActive(false);
    popupSkillRankupfailedwindowui->Hide();
    SetActive(false);
    _mode = SkillRankUpMode::kNone;
    EndFullScreen();
    if (TopInfoUI::Instance) TopInfoUI::Instance->DepthCtrl_SubInfo(TopInfoUI::kSubInfoBelowWindows);
}

void SkillRankUpUI::OnChangeTab() {
    const auto on = std::ranges::find_if(Toggle_Tab, [](const Ref<Toggle>& tab) { return tab->Value(); });
    const auto mode = static_cast<SkillRankUpMode>(on != Toggle_Tab.end() ? on - Toggle_Tab.begin() : -1);
    if (mode == _mode) return;
    _mode = mode;
    if (mode == SkillRankUpMode::kBasic) {
        skillrankupspecialui->SetActive(false);
        skillrankupbasicui->Show();
    } else if (mode == SkillRankUpMode::kSpecial) {
        skillrankupbasicui->Hide();
        skillrankupspecialui->SetActive(true);
    }
}

}  // namespace vosk
