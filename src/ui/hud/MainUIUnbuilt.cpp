/*
 * Supplies the bodies of MainUI's methods, the HUD that other parts of the program reach through
 * its instance. Show makes the HUD active, while OnCreate and OnFixedUpdate are empty, so neither
 * creation nor the fixed step does work here. The remaining methods go straight to VOSK_UNBUILT
 * and use none of their arguments. LoadingUI::EnterMap calls StartCO_OnWorldLoaded as its last
 * step on a map.
 */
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

// Every type gets the same answer, false. MenuDotFeed combines this answer with the state its
// group reports, so a lit report for kMailBox, for example, reaches SetRedDot as false.
bool MainUI::ExtendBtnEnableCheck(MenuRedDotType type) const {
    VOSK_UNBUILT();
    return false;
}

void MainUI::UpdateLabelInventory() { VOSK_UNBUILT(); }

void MainUI::UpdateQuestQuickSlotLabel() { VOSK_UNBUILT(); }

void MainUI::UpdateScenarioQuickSlotLabel() { VOSK_UNBUILT(); }

void MainUI::CheckBtn_MagicDollChange() { VOSK_UNBUILT(); }

void MainUI::CheckBtn_TransformChange() { VOSK_UNBUILT(); }

void MainUI::AddChatting(ChattingTypeEnum type, std::string_view str, std::string_view sprName) { VOSK_UNBUILT(); }

void MainUI::ShowInteractionBar(Character* target) { VOSK_UNBUILT(); }

void MainUI::HideInteractionBar() { VOSK_UNBUILT(); }

void MainUI::SetTownCam() { VOSK_UNBUILT(); }

void MainUI::ResetTownCam() { VOSK_UNBUILT(); }

void MainUI::CloseExtendMenu() { VOSK_UNBUILT(); }

void MainUI::OpenQuestProgressSetting() { VOSK_UNBUILT(); }

void MainUI::SetMiniMapZoom(bool isOpen) { VOSK_UNBUILT(); }

void MainUI::WorldBossOptimization(bool isEnter) { VOSK_UNBUILT(); }

void MainUI::SiegeDayCoroutineGrp() { VOSK_UNBUILT(); }

void MainUI::ActiveGuildRaidNumber(bool isActive) { VOSK_UNBUILT(); }

void MainUI::OnClickDungeonESC() { VOSK_UNBUILT(); }

void MainUI::PlaySoundBtnLabelComponent(const SceneObject& button) { VOSK_UNBUILT(); }

}  // namespace vosk
