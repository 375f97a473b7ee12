#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "items/data/OptionInfo.h"
#include "maps/character/StatSlotUI.h"

namespace vosk {

class CharacterDetailInfoUI;
class ToolTip;
struct CharacterStatsInfo;

/// The stat tab of the character window, and the formulas of the values that follow from the base stats.
class CharacterStatInfoUI : public Component {
    VOSK_COMPONENT(CharacterStatInfoUI, Component)

public:
    static constexpr Color OriColor = Color::FromRgba(0xFFDE87FF);
    /// Of a value that pending points raise.
    static constexpr Color ChangeColor = Color::FromRgba(0x00FF00FF);

    static inline Ref<CharacterStatInfoUI> Instance;

    void OnCreate() override;
    void OnStart() override;

    /// The raw total over equipment, buffs and the three kinds of collection.
    static int32_t GetOptionPoint(OptionTypeEnum type);

    // Each takes the value of its base stat, and gives 0 when that stat's table has no such row.
    static int32_t GetAttackDamage_Melee(int32_t str);
    static int32_t GetAttackRate_Melee(int32_t str);
    static int32_t GetCriticalRate_Melee(int32_t str);
    static int32_t GetAttackDamage_Range(int32_t dex);
    static int32_t GetAttackRate_Range(int32_t dex);
    static int32_t GetCriticalRate_Range(int32_t dex);
    static int32_t GetDodgeRange(int32_t dex);
    static int32_t GetStatHp(int32_t con);
    static int32_t GetArmorClass(int32_t con);
    static int32_t GetHpRecoveryTick(int32_t con);
    /// In hundreds of weight points.
    static int32_t GetWeightFromStat(int32_t con);
    static int32_t GetReduction(int32_t con);
    static int32_t GetAttackDamage_Magic(int32_t intelligence);
    static int32_t GetDefultAttackDamage_Magic(int32_t intelligence);
    static int32_t GetAttackRate_Magic(int32_t intelligence);
    static int32_t GetAttackRate_MagicSkill(int32_t intelligence);
    static int32_t GetCriticalRate_Magic(int32_t intelligence);
    static int32_t GetHealRatePlus(int32_t intelligence);
    static int32_t GetMpCostReduce(int32_t wiz);
    static int32_t GetStatMp(int32_t wiz);
    static int32_t GetMpRecoveryTick(int32_t wiz);
    static int32_t GetMagicRegist(int32_t wiz);

    /// With what the player's class has at its level; 0 for an unknown class or level.
    static int32_t GetMaxHp(int32_t con);
    static int32_t GetMaxMp(int32_t wiz);
    /// What the player can carry, in weight points.
    static int32_t GetWeightTotal();

    void Show();
    void Hide();
    /// Refreshes the top bar and the HUD's weight too, also while the panel is hidden.
    void UpdateStatInfo();
    /// Redraws the values that follow from one stat.
    void UpdateDetailInfoStat(StatSlotTypeEnum stat);
    /// With options and pending points.
    int32_t GetSlotStatPoint(StatSlotTypeEnum stat) const;
    int32_t GetSlotPlusPoint(StatSlotTypeEnum stat) const;
    int32_t GetAllSlotPlusPoint() const;
    void BonusStatAdd(int32_t add);
    void UpdateAllStatButtonState();

    /// The bonus points that are not pending on a stat.
    int32_t BonusStat = 0;

private:
    const StatSlotUI* FindSlot(StatSlotTypeEnum stat) const;
    Label& LabelNamed(const std::string& name) const;
    void ToolTip_Progress(size_t guide, std::string_view text);

    void OnClick_ShowDeatilInfo();
    void OnClick_DetailInfoClose();
    void OnClick_Btn_BonusStat_Info();
    void OnClick_IntQuestion();
    void OnClick_StatConfirm();
    void OnClick_StatResetButton();
    void Recv_S2C_StatReset(int16_t result, CharacterStatsInfo stats);

    /// In the order of the derived values' table.
    std::vector<Ref<Label>> _valueLabels;
    /// One for each of `Btn_GuideInfo`, made when it is first asked for.
    std::array<Ref<ToolTip>, 2> Dict_Stat_ToolTip;

    std::vector<Ref<StatSlotUI>> StatSlots;
    std::vector<Ref<SceneObject>> Btn_GuideInfo;
    Ref<ToolTip> ToolTipPrefab;
    Ref<CharacterDetailInfoUI> _StatDetailInfo;
    Ref<Label> Label_BonusStat;
    Ref<Button> Button_StatReset, BTN_StatConfirm;
};

}  // namespace vosk
