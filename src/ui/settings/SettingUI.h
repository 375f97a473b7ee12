#pragma once

#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"
#include "wire/SettingInfo.h"

namespace vosk {

class GameInfoUI;
class GameSettingUI;
class GameSoundNotiUI;
class HunttingSettingUI;
class SettingPanel;
class ToggleGroup;

enum PartyInviteAgreeType : uint8_t {
    kPartyInviteAgreeType_AllAgree,
    kPartyInviteAgreeType_GuildAndFriendsAgree,
    kPartyInviteAgreeType_AllReject,
};

/// The settings window. Its panels load their settings with the interface scene, and each is also its own `Instance`.
class SettingUI : public WindowUI {
    VOSK_COMPONENT(SettingUI, WindowUI)

public:
    enum MainTab { kHuntingTab, kGameTab, kSoundTab, kAccountTab };
    // Side tabs that other windows lead to.
    static constexpr int kRecoveryPage = 1, kMinimapPage = 3, kNotificationPage = 1;

    static inline Ref<SettingUI> Instance;

    void OnCreate() override;
    void Show() override { Open(kHuntingTab, 0); }
    void Hide() override;
    void OnClick_BtnClose() { Hide(); }
    /// Opens the window straight on a page, unless it is open.
    void OpenSettingUIShortCut(int mainTab, int sideTab = 0);

    void Send_S2C_Character_Setting();
    /// What the server keeps for the character. Until it has answered, everyone may invite and nothing is anonymous.
    SettingInfo& CharacterSettingInfo() { return _characterSettingInfo; }

    bool IsSleepModeStarted() const;

    Ref<HunttingSettingUI> _hunttingSettingUI;
    Ref<GameSettingUI> _gameSettingUI;
    Ref<GameSoundNotiUI> _gameSoundNotiUI;
    Ref<GameInfoUI> _gameInfoUI;

private:
    void Open(int mainTab, int sideTab);
    void ShowPanel(int sideTab);
    void OnChangeMainTab();
    void OnChangeSideTab();
    void Recv_S2C_Character_Setting(const SettingInfo& settingInfo);
    /// In the order of the main tabs.
    std::array<SettingPanel*, 4> Panels() const;

    Ref<ToggleGroup> Toggles_Tab, Toggles_SideTab;
    SettingInfo _characterSettingInfo;
    /// -1 while no panel is shown.
    TabBar _tabs;
    /// The page that the next main tab shown opens on.
    int _openingSideTab = 0;
};

}  // namespace vosk
