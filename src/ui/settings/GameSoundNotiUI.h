#pragma once

#include "ui/settings/SettingPanel.h"

namespace vosk {

struct SoundSetting;

/// Sound, warnings, push agreements, and the two choices that the server keeps for the character.
class GameSoundNotiUI : public SettingPanel {
    VOSK_COMPONENT(GameSoundNotiUI, SettingPanel)

public:
    static inline Ref<GameSoundNotiUI> Instance;

    void Initialized() override;
    std::vector<std::string> GetSideTabLabel() const override;

    bool GetGeneralOn() const { return _generalOn; }
    bool HPWarning() const { return _hpWarning; }
    bool WeightWarning() const { return _weightWarning; }
    /// Shows the push agreements again, after they were stored by someone else.
    void RefreshPush();

    /// Warn at this HP percentage or below, and above this weight percentage.
    int hpRate = 15, weightRate = 80;
    bool IsHpPotionCountNoti = false;
    /// The potion alarm sounds at this many potions or fewer.
    int HpPotionCount = 100;
    /// Warn when attacked while hunting automatically.
    bool IsAutoDamagedNoti = false;

private:
    struct Channel {
        bool isOn = true;
        float volume = 1;
    };

    void BindChannel(const SoundSetting& setting, Channel& channel, std::function<void(bool)> apply,
                     Changed volumeChanged = {});
    void BindPush(const std::string& key, const std::string& agreedMessage);
    void Send_C2S_Character_Setting_PartyInvite(uint8_t inviteType);
    void Send_C2S_Character_Setting_BroadcastAnonymous(bool isAnonymous);

    bool _generalOn = true, _hpWarning = false, _weightWarning = false;
    Channel _bgm, _sfx, _dial, _noti;
};

}  // namespace vosk
