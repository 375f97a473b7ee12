#include "ui/hud/MainUI.h"

namespace vosk {

void MainUI::OnCreate() {}

void MainUI::OnFixedUpdate() {}

void MainUI::Show() { SetActive(true); }

void MainUI::StartCO_OnWorldLoaded() { VOSK_UNBUILT(); }

void MainUI::PushMessageBoxExitGame() { VOSK_UNBUILT(); }

void MainUI::ShowCharacterSelect() { VOSK_UNBUILT(); }

void MainUI::LanguageSettingExitGame(int language) { VOSK_UNBUILT(); }

void MainUI::ShowRedDot(MenuRedDotType type) { VOSK_UNBUILT(); }

void MainUI::HideRedDot(MenuRedDotType type) { VOSK_UNBUILT(); }

bool MainUI::ExtendBtnEnableCheck(MenuRedDotType type) const {
    VOSK_UNBUILT();
    return false;
}

void MainUI::UpdateLabelInventory() { VOSK_UNBUILT(); }

void MainUI::UpdateQuestQuickSlotLabel() { VOSK_UNBUILT(); }

void MainUI::UpdateScenarioQuickSlotLabel() { VOSK_UNBUILT(); }

void MainUI::CheckBtn_MagicDollChange() { VOSK_UNBUILT(); }

void MainUI::CheckBtn_TransformChange() { VOSK_UNBUILT(); }

void MainUI::ShowInteractionBar(Character* target) { VOSK_UNBUILT(); }

void MainUI::HideInteractionBar() { VOSK_UNBUILT(); }

void MainUI::SetTownCam() { VOSK_UNBUILT(); }

void MainUI::ResetTownCam() { VOSK_UNBUILT(); }

void MainUI::CloseExtendMenu() { VOSK_UNBUILT(); }

void MainUI::OpenQuestProgressSetting() { VOSK_UNBUILT(); }

void MainUI::WorldBossOptimization(bool isEnter) { VOSK_UNBUILT(); }

void MainUI::ActiveGuildRaidNumber(bool isActive) { VOSK_UNBUILT(); }

void MainUI::OnClickDungeonESC() { VOSK_UNBUILT(); }

int32_t MainUI::GetBuffOptionValue(OptionTypeEnum type) const {
    VOSK_UNBUILT();
    return 0;
}

void MainUI::UpdateNearByTarget() { VOSK_UNBUILT(); }

void MainUI::CheckChr_uid_InTargetSlot(int& idx, int64_t uid) const { VOSK_UNBUILT(); }

int MainUI::Check_AttackMonster_InNBTSlot(const Character* actor) const {
    VOSK_UNBUILT();
    return -1;
}

void MainUI::TurnON_TargetSlot_ByPartyLeaderTarget(int idx) { VOSK_UNBUILT(); }

void MainUI::TurnOFF_TargetSlot_ByPartyLeaderTarget(int idx) { VOSK_UNBUILT(); }

void MainUI::Swap_TargetSlotByPartyLeaderTarget(int idx) { VOSK_UNBUILT(); }

NearByTargetSlotUI* MainUI::NearByTargetSlot(int idx) const {
    VOSK_UNBUILT();
    return nullptr;
}

}  // namespace vosk
