/*
 * Registers the settings panels and window as components, declares the guide address table, and
 * adds a set-up step that connects the settings to the rest of the program. That step adds the
 * menu button and gives PlatformSdkManager and PopupMessageNormal the handlers through which they
 * reach the settings. Each handler looks up the Instance it needs when it runs, not when it is
 * declared.
 */
#include "engine/scene/Registry.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/hud/HudMenus.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/GameInfoUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/settings/SettingUI.h"

namespace vosk {

namespace {

/// The settings' own row of the menu table, for its sound.
constexpr int32_t kSettingsMenuRow = 19;

// The entry holds the address of the static Instance, which is a constant, so it can be built
// before a SettingUI exists.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Setting",
     .place = HudMenuButton::kExtendedMenu,
     .order = 230,
     .icon = "Menu_Setting",
     .caption = "Btn_Main_Setting",
     .label = "Label_Setting",
     .window = &SettingUI::Instance},
};

}  // namespace

VOSK_FEATURE(ui_settings) {
    registry.Add<GameInfoUI, GameSettingUI, GameSoundNotiUI, SettingUI>();
    DeclareTable<GuideAddressTableData>(registry, {.file = "GuideAddressTable", .after = "GemBonusBuffTable"});
    registry.AddSetUp([] {
        AddHudMenus(kMenus);
        PlatformSdkManager::WithdrawalChanged.Declare([] {
            // Without an account tab there is no button to refresh, so the notice is dropped.
            if (GameInfoUI::Instance) GameInfoUI::Instance->CallbackLeave();
        });
        PlatformSdkManager::HasPushPage.Declare([] { return static_cast<bool>(GameSoundNotiUI::Instance); });
        // Uses the instance unchecked, so HasPushPage has to be true before this is called.
        PlatformSdkManager::ShowPushAgreement.Declare([] { GameSoundNotiUI::Instance->RefreshPush(); });
        // Has no effect while the settings window is open, as the shortcut opens only a closed
        // one.
        PopupMessageNormal::OpenInviteSettings.Declare(
            [] { SettingUI::Instance->OpenSettingUIShortCut(SettingUI::kSoundTab, SettingUI::kNotificationPage); });
        PopupMessageNormal::InviteSettingsOpened.Declare(
            [] { SoundManager::Instance->PlaySound(MenuInfoTable::GetSoundRes(kSettingsMenuRow)); });
    });
}

}  // namespace vosk
