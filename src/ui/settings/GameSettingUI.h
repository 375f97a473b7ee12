#pragma once

#include "engine/scene/Event.h"
#include "ui/settings/SettingPanel.h"

namespace vosk {

/// Graphics, what the world displays, and sleep mode. A raid or a siege overrides some fields for a while.
class GameSettingUI : public SettingPanel {
    VOSK_COMPONENT(GameSettingUI, SettingPanel)

public:
    static inline Ref<GameSettingUI> Instance;

    void Initialized() override;
    void Show() override;
    std::vector<std::string> GetSideTabLabel() const override;

    int ShowMissEffect() const { return _miss; }
    int ShowCriticalEffect() const { return _critical; }
    int Nickname() const { return _nickname; }
    int NPC() const { return _npc; }
    int ShowDropItem() const { return _dropItem; }
    int Effect_EXP() const { return _effect_EXP; }
    int Effect_Goods() const { return _effect_Goods; }
    int Effect_DropItem() const { return _effect_DropItem; }
    /// Idle seconds before sleep mode starts; 0 for never.
    float SleepModeTime() const { return _sleepModeTime == 0 ? 300 : _sleepModeTime == 2 ? 0 : 1800; }
    /// 0 leaves the sound as it is, 1 keeps only the warnings, 2 mutes all.
    int SleepModeSound() const { return _sleepModeSound; }
    /// 0 ends sleep mode in a fight with a player.
    int SleepModePVP() const { return _sleepModePVP; }
    /// Whether companions are drawn.
    bool ShowsPets() const { return _pet; }
    /// Tells the followers of the setting when it changes.
    void SetShowsPets(bool shown);
    /// `changed` runs after each change of whether companions are drawn, until `follower` is destroyed. Companions
    /// follow the setting this way instead of each reading it every frame.
    void FollowShownPets(Component& follower, std::function<void()> changed) const;

    // 0 is shown, 1 hidden.
    int _miss = 0, _critical = 0, _nickname = 0, _npc = 0, _dropItem = 0;
    int _effect_EXP = 0, _effect_Goods = 0, _effect_Skill = 0, _effect_TransformGrade = 0, _effect_Transform = 0;
    int _effect_Pet = 0, _effect_DropItem = 0;

    bool IsShow_DamageEffect = true;
    /// Only the nearest other characters are drawn.
    bool _viewRange = false;
    bool isSleepModeStarted = false;

private:
    void ApplyGraphics();
    void OnClickFullScreenOn() { SetFullScreen(true); }
    void OnClickFullScreenOff() { SetFullScreen(false); }
    void SetFullScreen(bool on);
    void SetFullScreenButton();

    int _quality = 1, _fps = 1, _shadow = 1, _pet_idx = 1;
    /// Companions are drawn.
    bool _pet = true;
    mutable Event _petsShownChanged;
    int _sleepModeTime = 1, _sleepModeSound = 1, _sleepModePVP = 0;
    bool _bloom = false, _info = true, _topInfo = true;
    /// The first shows while full screen is on, the second while it is off.
    std::vector<Ref<SceneObject>> Obj_FullScreenOnOff;
};

}  // namespace vosk
