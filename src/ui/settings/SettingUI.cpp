/*
 * Runs the settings window, where the main tab picks one of four panels and the side tab a page
 * within it. OnCreate initializes the panels while they are hidden, so their fields are loaded
 * before the window first opens. Open leaves the wanted page in _openingSideTab, from where the
 * tab callback passes it to ShowPanel. The character's settings received from the server are kept
 * here too, and the sound panel reads and updates them.
 */
#include "ui/settings/SettingUI.h"

#include "combat/settings/HunttingSettingUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/settings/GameInfoUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/ConnectionMessages.h"

namespace vosk {

void SettingUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_hunttingSettingUI, _gameSettingUI, _gameSoundNotiUI, _gameInfoUI, Toggles_Tab, Toggles_SideTab);
    VOSK_METHODS(OnClick_BtnClose, OnChangeMainTab, OnChangeSideTab);
}

// The order has to match the main tabs, since the tab's number is the index into this array.
std::array<SettingPanel*, 4> SettingUI::Panels() const {
    return {_hunttingSettingUI, _gameSettingUI, _gameSoundNotiUI, _gameInfoUI};
}

void SettingUI::OnCreate() {
    // Takes the requested page and leaves 0 behind, so a page asked for by Open counts once and a
    // tab chosen later starts at its first page.
    _tabs.Bind(Toggles_Tab->Members(), [this](int) { ShowPanel(std::exchange(_openingSideTab, 0)); });
    SetActive(false);
    for (SettingPanel* panel : Panels()) {
        panel->Hide();
        panel->Initialized();
    }
    VOSK_HANDLE(S2C_Character_Setting);
}

void SettingUI::Hide() {
    WindowUI::Hide();
    // Ends what Open began with BeginFullScreen.
    EndFullScreen();
}

void SettingUI::OpenSettingUIShortCut(int mainTab, int sideTab) {
    if (!IsActive()) Open(mainTab, sideTab);
}

void SettingUI::Open(int mainTab, int sideTab) {
    WindowUI::Show();
    // Set before Select, because the tab callback uses it up.
    _openingSideTab = sideTab;
    _tabs.Forget();
    // A number outside the range opens the nearest tab.
    _tabs.Select(std::clamp<int>(mainTab, kHuntingTab, kAccountTab));
    BeginFullScreen();
    NearByTargetSettingUI::Instance->OnClick_Close();
}

void SettingUI::ShowPanel(int sideTab) {
    for (SettingPanel* panel : Panels()) panel->Hide();
    SettingPanel& panel = *Panels()[_tabs.Shown()];
    panel.Show();

    const std::vector<std::string> captions = panel.GetSideTabLabel();
    const std::vector<Ref<Toggle>>& tabs = Toggles_SideTab->Members();
    // With two captions the first two toggles stay and the others are hidden. The account panel
    // has no captions, so its whole row disappears.
    for (size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->SetActive(i < captions.size());
        if (i < captions.size()) tabs[i]->Object().GetInChildren<Label>()->SetText(captions[i]);
    }
    Toggles_SideTab->SetActive(!captions.empty());
    Toggles_SideTab->Select(sideTab);
    // Called directly, so the page is right even if Select raises no notice.
    panel.ShowSideTab(sideTab);
}

void SettingUI::OnChangeMainTab() {
    if (IsActive()) _tabs.OnChange();
}

void SettingUI::OnChangeSideTab() {
    const int tab = _tabs.Shown();
    // A negative tab could not index the panels, and notices that arrive while the window is
    // closed are ignored.
    if (IsActive() && tab >= 0) Panels()[tab]->ShowSideTab(Toggles_SideTab->SelectedIndex());
}

bool SettingUI::IsSleepModeStarted() const { return _gameSettingUI->isSleepModeStarted; }

// Sends the C2S message, despite the S2C in its name.
void SettingUI::Send_S2C_Character_Setting() { Network::Send(PacketHelper::C2S_Character_Setting_Send); }

// Replaces the whole record; the toggles that show it read it at their next refresh.
void SettingUI::Recv_S2C_Character_Setting(const SettingInfo& settingInfo) { _characterSettingInfo = settingInfo; }

}  // namespace vosk
