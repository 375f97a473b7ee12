#pragma once

#include <map>

#include "ui/settings/SettingPanel.h"

namespace vosk {

/// The hunting tab, and the record of settings that targeting, pick-up, the quick slots and the minimap read.
class HunttingSettingUI : public SettingPanel {
    VOSK_COMPONENT(HunttingSettingUI, SettingPanel)

public:
    static inline Ref<HunttingSettingUI> Instance;

    void Initialized() override;
    std::vector<std::string> GetSideTabLabel() const override;

    /// Fractions of the maximum: heal below the first, and use automatic skills only from the second up.
    float HpRecoveryRate() const { return _hpRecoveryRate; }
    float MpUseRate() const { return _mpUseRate; }
    bool HPRecovery_PVP() const { return _hpRecovery_PVP; }
    bool MPIgnore_Buff() const { return _mpIgnore_Buff; }
    bool MPIgnore_PVP() const { return _mpIgnore_PVP; }
    /// In memory only, for the time of a fight with a player.
    void SetHPRecoveryRate(float rate) { _hpRecoveryRate = rate; }
    void SetMPRate(float rate) { _mpUseRate = rate; }
    /// The stored rates.
    float GetHPTempRate() const;
    float GetMPTempRate() const;

    /// The least grades for the pad's button, for automatic pick-up of equipment, and of the rest.
    int ItemPickupNormalGrade() const { return _itemPickupNormal_Grade; }
    int ItemPickupAutolGrade() const { return _itemPickupAuto_Grade; }
    int ItemPickupOthersGrade() const { return _itemPickupOthers_Grades; }
    bool PickupItemFirst() const { return _pickupItemFirst; }
    /// Whether automatic pick-up takes items of this subtype.
    bool FilterItemPickUpSetting(int type) const;
    bool HasWeightLimit() const { return _weightLimit != kNoWeightLimit; }
    /// In percent; 0 without a limit.
    float WeightLimit() const { return !HasWeightLimit() ? 0 : _weightLimit == 0 ? 49.9f : 84.9f; }

    /// In cells.
    int TargetDistance() const { return _targetDistance == 0 ? 6 : _targetDistance == 1 ? 10 : 15; }
    bool MannerMode_Normal() const { return _mannerMode_Normal; }
    bool FirstMonsterTarget() const { return _firstAttackMonsterTarget; }
    bool QuestMonsterTarget() const { return _questMonsterTarget; }
    bool ThirdTargetMonster() const { return _thirdTargetMonster; }

    /// 1 lets automatic buff slots fire only while the player moves, casts or attacks.
    int BuffQuickSlot() const { return _buffQuickSlot ? 0 : 1; }
    /// Whether the minimap shows the dots of this `MinimapDepth`.
    bool MinimapPoint_CanActivated(int minimapType) const;

    /// Targeting a player shows the interaction bar.
    bool _targetInteraction = true;

private:
    static constexpr int kNoWeightLimit = 2;

    void OnClick_QuickSlotReset();

    float _hpRecoveryRate = 0, _mpUseRate = 0;
    bool _hpRecovery_PVP = true, _mpIgnore_Buff = true, _mpIgnore_PVP = true;
    int _itemPickupNormal_Grade = 1, _itemPickupAuto_Grade = 1, _itemPickupOthers_Grades = 1;
    int _weightLimit = 1, _targetDistance = 2;
    bool _pickupItemFirst = true;
    bool _pickupSubItem_Goods = true, _pickupSubItem_Stone = true, _pickupSubItem_Material = true;
    bool _pickupSubItem_Potion = true, _pickupSubItem_ItemBox = true, _pickupSubItem_Etc = true;
    bool _mannerMode_Normal = false, _firstAttackMonsterTarget = true, _questMonsterTarget = true,
         _thirdTargetMonster = true;
    bool _buffQuickSlot = true, _potionQuickSlot = true;
    std::map<int, bool> _minimapDots;
};

}  // namespace vosk
