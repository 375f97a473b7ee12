#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ToggleGroup;

/// Chooses what the HUD's nearby-target list shows. The controls are the working copy, and Apply commits them.
class NearByTargetSettingUI : public WindowUI {
    VOSK_COMPONENT(NearByTargetSettingUI, WindowUI)

public:
    struct Filters {
        bool _PartyLeaderTarget = true;
        bool _isMonsterFileter = true, _isQuestMonsterFileter = true, _isBossMonsterFileter = true;
        bool _isEliteMonsterFileter = true, _isNormalMonsterFileter = true, _isStructureFileter = true;
        bool _isPlayerFilter = true, _isEnemyGuildFilter = true, _isAllianceGuildFilter = true,
             _isGuildMemberFilter = true;
        bool _isPartyPlayerFilter = true, _isNormalPlayerFilter = true, _IsAttackerPlayerFilter = true;
        /// It has no control and is never stored.
        bool _isFriendPlayerFilter = true;
    };

    static inline Ref<NearByTargetSettingUI> Instance;

    void OnCreate() override;
    void Show() override;
    /// Hiding discards what was not applied.
    void Hide() override;
    void OnClick_Close() { Hide(); }

    const Filters& Applied() const { return _applied; }
    /// Between rebuilds of the list; 0 when only events rebuild it. It follows the choice at once.
    float AutoSearchSeconds() const;

private:
    void Load();
    void ShowApplied();
    void OnToggleChange_RefreshTime();
    void OnChange_TargetFromLeader();
    void OnClick_ApplyCustomSetting();

    Ref<ToggleGroup> Toggles_RefreshTime;
    Filters _applied;
    /// Indexes of the interval toggles, -1 for none: the stored one, and the one in effect.
    int _appliedInterval = 1, _NowSelect_AutoSearchtime = 1;
};

}  // namespace vosk
