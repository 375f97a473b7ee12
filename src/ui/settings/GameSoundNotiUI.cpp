/*
 * Binds the sound switches, volumes, warnings, push agreements and two character choices to their
 * controls. The first four are kept in the device's Settings, while the character choices are sent
 * to the server and shown from the record that SettingUI holds. A change to a channel's switch is
 * applied at once only while the master switch is on. Push agreements are stored as 1 for yes,
 * unlike the on and off pairs, which store the index of the toggle.
 */
#include "ui/settings/GameSoundNotiUI.h"

#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundSettings.h"
#include "network/Network.h"
#include "platform/Settings.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "wire/ConnectionMessages.h"

namespace vosk {

void GameSoundNotiUI::Declare(ClassInfo&) {}

void GameSoundNotiUI::Initialized() {
    // Needed twice: on a change of the master switch, and once below for the state that was
    // stored.
    const auto applyMaster = [this] { SoundManager::Instance->SetGeneralOnOff(_generalOn); };
    BindPair(std::string(kMasterSound.switchKey), _generalOn, true, applyMaster);
    // Music alone passes a volume action; for the other channels a new volume goes just to the
    // field and the stored key.
    BindChannel(
        kMusicSound, _bgm, [](bool on) { SoundManager::Instance->SetMusicOnOff(on); },
        [] { SoundManager::Instance->UpdateGameSettingBgmVolume(); });
    BindChannel(kEffectSound, _sfx, [](bool on) { SoundManager::Instance->SetSoundOnOff(on); });
    BindChannel(kVoiceSound, _dial, [](bool on) { SoundManager::Instance->SetDialOnOff(on); });
    BindChannel(kNotificationSound, _noti, [](bool on) { SoundManager::Instance->SetNotiOnOff(on); });
    // Comes after the channels are bound, so that their fields are loaded when the master state is
    // applied.
    applyMaster();

    BindPair("IsHpPotionCountNoti", IsHpPotionCountNoti, false);
    BindThreshold("HpPotionNotiCount", HpPotionCount, 100, "NotMoreThan");
    BindPair("IsAutoDamagedNoti", IsAutoDamagedNoti, false);
    BindPair("SettingUI_WeightWarning", _weightWarning, false);
    BindThreshold("SettingUI_WeightWarningRate", weightRate, 80,
                  "Setting_SoundNoti_Noti_WarningSound_Weight_SliderNote");
    BindPair("SettingUI_HPWarning", _hpWarning, false);
    BindThreshold("SettingUI_HPWarningRate", hpRate, 15, "Setting_SoundNoti_Noti_WarningSound_Hp_SliderNote");
    BindPush("Push_Agree", "Msg_PushAgreed");
    BindPush("Push_NightAgree", "Msg_NightPushAgreed");

    // These two show the character's record; the device only keeps a copy of the last choice.
    BindToggles(
        "SettingUI_PartyInvite", [] { return SettingUI::Instance->CharacterSettingInfo().partyInviteAgreeType; },
        [this](int index) {
            Settings::SetInt("SettingUI_PartyInvite", index);
            Settings::Save();
            // The toggle's index is itself the agree type, so reading and sending need no
            // conversion beyond the cast.
            Send_C2S_Character_Setting_PartyInvite(static_cast<uint8_t>(index));
        });
    // The first toggle stands for anonymous. A true flag is negated to index 0 and a false one to
    // 1, and choosing index 0 sends true again.
    BindToggles(
        "SettingUI_ItemAcquire_Annonymous",
        [] { return !SettingUI::Instance->CharacterSettingInfo().isBroadcastAnonymous; },
        [this](int index) {
            Settings::SetInt("SettingUI_ItemAcquire_Annonymous", index);
            Settings::Save();
            Send_C2S_Character_Setting_BroadcastAnonymous(index == 0);
        });
}

std::vector<std::string> GameSoundNotiUI::GetSideTabLabel() const {
    return {GetText("Setting_SoundNoti_01"), GetText("Setting_SoundNoti_02")};
}

void GameSoundNotiUI::RefreshPush() {
    // Show also activates the panel, so a hidden one is left alone; it reads the stored agreements
    // when it is next shown.
    if (IsActive()) Show();
}

// The channel is captured by reference and has to live as long as the bindings, as the member
// channels do. BindPair sets channel.isOn before it runs the action, so apply receives the new
// state.
void GameSoundNotiUI::BindChannel(const SoundSetting& setting, Channel& channel, std::function<void(bool)> apply,
                                  Changed volumeChanged) {
    // With the master switch off a channel's switch is only stored; turning the master on applies it.
    BindPair(std::string(setting.switchKey), channel.isOn, true, [this, &channel, apply] {
        if (_generalOn) apply(channel.isOn);
    });
    BindRate(std::string(setting.volumeKey), channel.volume, 1, std::move(volumeChanged));
}

// Toggle 0 is agreement, stored as 1, and toggle 1 is refusal, stored as 0. A key that was never
// stored reads as 1 and so shows as agreed.
void GameSoundNotiUI::BindPush(const std::string& key, const std::string& agreedMessage) {
    BindToggles(
        key, [key] { return Settings::GetInt(key, 1) != 1; },
        [key, agreedMessage](int index) {
            const bool agrees = index == 0;
            Settings::SetInt(key, agrees);
            Settings::Save();
            // Runs after the save, for a refusal as well as an agreement; the toast confirms only
            // an agreement.
            PlatformSdkManager::Instance->RegisterPushCall();
            if (agrees) Toast(agreedMessage);
        });
}

// Updates the local record without waiting for a reply. The toggles read that record, so without
// this the next refresh would show the old choice again.
void GameSoundNotiUI::Send_C2S_Character_Setting_PartyInvite(uint8_t inviteType) {
    Network::Send(PacketHelper::C2S_Character_Setting_PartyInvite_Send, inviteType);
    SettingUI::Instance->CharacterSettingInfo().partyInviteAgreeType = inviteType;
}

// Like the party invite, sends first and then updates the record that the toggles read.
void GameSoundNotiUI::Send_C2S_Character_Setting_BroadcastAnonymous(bool isAnonymous) {
    Network::Send(PacketHelper::C2S_Character_Setting_BroadcastAnonymous_Send, isAnonymous);
    SettingUI::Instance->CharacterSettingInfo().isBroadcastAnonymous = isAnonymous;
}

}  // namespace vosk
