/*
 * Binds the graphics, display and sleep mode settings to their stored keys, and applies those that
 * other systems have to be told about. Initialized loads the fields; after that, a choice by the
 * player updates its field and then runs the attached action, if there is one. Show applies the
 * graphics again, and a change in whether companions are drawn goes out through an event.
 */
#include "ui/settings/GameSettingUI.h"

#include "engine/render/Graphics.h"
#include "foundation/app/Main.h"
#include "platform/Settings.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "world/manager/WorldManager.h"

namespace vosk {

void GameSettingUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_FullScreenOnOff);
    VOSK_METHODS(OnClickFullScreenOn, OnClickFullScreenOff);
}

void GameSettingUI::Initialized() {
    // Runs once, until the marker is stored. Writing 1 to BloomSetting picks the second toggle of
    // the pair, so bloom starts off whatever was stored before. This has to come before the
    // BindPair that loads the key into _bloom.
    if (Settings::GetInt("FirstBloomSetting") == 0) {
        Settings::SetInt("FirstBloomSetting", 1);
        Settings::SetInt("BloomSetting", 1);
        Settings::Save();
    }
    // Index 0 turns shadows off and any other index turns them on.
    const auto applyShadows = [this] { Graphics::SetShadows(_shadow != 0); };
    BindChoice("QualitySetting", _quality, 1, [this] { ApplyGraphics(); });
    BindChoice("FpsSetting", _fps, 1, [this] { ApplyGraphics(); });
    BindPair("BloomSetting", _bloom, false, [this] { ApplyGraphics(); });
    BindChoice("IsShow_ShadowEffect", _shadow, 1, applyShadows);
    // Here index 1 means shown, the reverse of the effect choices below, where 0 does.
    BindChoice("Show_Pet", _pet_idx, 1, [this] { SetShowsPets(_pet_idx == 1); });
    BindPair("Setting_ViewRange", _viewRange, false);
    BindChoice("GameSettingUI_SleepMode_Time", _sleepModeTime, 1);
    BindChoice("GameSettingUI_SleepMode_Sound", _sleepModeSound, 1);
    BindChoice("GameSettingUI_SleepMode_PVP", _sleepModePVP, 0);

    BindPair("IsShow_Info", _info, true, [this] { TopInfoUI::Instance->ShowAndHideCharacterInfo(_info); });
    BindPair("IsShow_TopInfo", _topInfo, true, [this] { TopInfoUI::Instance->ShowAndHideTopInfo(_topInfo); });
    BindPair("IsShow_DamageEffect", IsShow_DamageEffect, true);
    BindChoice("IsShow_MissEffect", _miss, 0);
    BindChoice("IsShow_CriticalEffect", _critical, 0);
    BindChoice("IsShow_Nickname", _nickname, 0);
    BindChoice("IsShow_NPCName", _npc, 0);
    BindChoice("IsShow_DropItem", _dropItem, 0);
    BindChoice("GameSettingUI_Effect_EXP", _effect_EXP, 0);
    BindChoice("GameSettingUI_Effect_Goods", _effect_Goods, 0);
    BindChoice("GameSettingUI_Effect_Skill", _effect_Skill, 0);
    BindChoice("GameSettingUI_Effect_TransformGrade", _effect_TransformGrade, 0);
    BindChoice("GameSettingUI_Effect_Transform", _effect_Transform, 0);
    BindChoice("GameSettingUI_Effect_Pet", _effect_Pet, 0);
    BindChoice("GameSettingUI_Effect_DropItem", _effect_DropItem, 0);

    // The fields are loaded by now, so these stored choices take effect without the window being
    // opened.
    SetShowsPets(_pet_idx == 1);
    applyShadows();
    // Main may not exist yet; in that case ApplyGraphics sets bloom on a later Show.
    if (Main::Instance) Main::Instance->SetBloomSetting(_bloom);
}

void GameSettingUI::Show() {
    SettingPanel::Show();
    ApplyGraphics();
    SetFullScreenButton();
}

std::vector<std::string> GameSettingUI::GetSideTabLabel() const {
    return {GetText("Setting_Performance_01"), GetText("Setting_Performance_02")};
}

void GameSettingUI::SetShowsPets(bool shown) {
    // _pet starts as true, so at start a stored index of 0 raises the event once, while 1 raises
    // nothing.
    if (shown == _pet) return;
    _pet = shown;
    _petsShownChanged.Invoke(*this);
}

// Can be const because the event is mutable: following the setting does not change it.
void GameSettingUI::FollowShownPets(Component& follower, std::function<void()> changed) const {
    _petsShownChanged.Add(&follower, std::move(changed));
}

void GameSettingUI::ApplyGraphics() {
    if (!Main::Instance) return;
    Main::Instance->SetQualitySetting(_quality, true);
    Main::Instance->SetFpsSetting(_fps, true);
    Main::Instance->SetBloomSetting(_bloom);
}

void GameSettingUI::SetFullScreen(bool on) {
    // Choosing the state already in force writes nothing and leaves the settings window open.
    if (WorldManager::IsFullScreen() == on) return;
    Settings::SetInt("IsFullScreen", on);
    Settings::Save();
    // The call is given no state; the choice is already saved when it runs. The buttons are drawn
    // afterwards, from what IsFullScreen then reports.
    WorldManager::SetFullScreen();
    SetFullScreenButton();
    SettingUI::Instance->OnClick_BtnClose();
}

void GameSettingUI::SetFullScreenButton() {
    const bool on = WorldManager::IsFullScreen();
    // at() throws if the layout supplies fewer than two objects.
    Obj_FullScreenOnOff.at(0)->SetActive(on);
    Obj_FullScreenOnOff.at(1)->SetActive(!on);
}

}  // namespace vosk
