#pragma once

#include "combat/skills/SkillGroupRows.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Animation;
class Button;
class ClientItemInfo;
class SkillRankUpOptionSlotUI;
class TableLayout;
class Toggle;
struct SkillPromotionTableData;

/// The normal mode of the promotion window: a learned skill and materials become the skill's next step.
class SkillRankUpBasicUI : public WindowUI {
    VOSK_COMPONENT(SkillRankUpBasicUI, WindowUI)

public:
    static inline Ref<SkillRankUpBasicUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;

    /// Makes the skill the target.
    void SettingRankUpSkillAndMaterialSlot(const std::shared_ptr<ClientSkillInfo>& skill);
    /// Lists what the promotion would change.
    void SettingOptionDiffSlot(const std::shared_ptr<ClientSkillInfo>& skill);
    /// Offers the substitutes of the material in that slot, if it has any.
    void ReplaceProgress(const ItemSlotUI& materialSlot);
    /// `position` is the item's place in the list of substitutes.
    void ReplaceMaterial(const ClientItemInfo& item, int position);
    /// Of the first stack of that template; -1 without an inventory.
    static int32_t InvenCountCheck(int32_t itemTID);

private:
    /// Null without a target, or when it has no promotion.
    const SkillPromotionTableData* Promotion() const;
    void ClearTarget();
    void ShowMaterial(size_t index, size_t position);
    void UpdateMaterialCounts();
    void OnClick_SkillRankUp() { StartRoutine(PlayAndSend()); }
    void OnClick_FailedReturnWindow();
    Routine PlayAndSend();
    void Send_C2S_Skill_Enchant();
    void Recv_S2C_Skill_Enchant(uint8_t result, int32_t prevSkillTID, int32_t nextSkillTID);
    void ShowSuccess(int32_t prevSkillTID, int32_t nextSkillTID);
    void ShowFailure(int32_t prevSkillTID);

    std::vector<Ref<Toggle>> Toggle_Tab;
    Ref<ItemSlotUI> Obj_RankUpTargetSlot;
    std::vector<Ref<ItemSlotUI>> Obj_MaterialSlot;
    Ref<Button> Button_RankupStart;
    Ref<SceneObject> Obj_StartFx, Button_FailedReturnWindow, Label_RankUpTips;
    Ref<Label> SL_Btn_Percell_Cost;
    Ref<Animation> _animation;
    Ref<TableLayout> Table_SkillSlot, Table_OptionSlot;
    Ref<ScrollView> ScrollView_SkillSlot, ScrollView_OptionSlot;
    Ref<SkillListSlotUI> Res_SkillSlot;
    Ref<SkillRankUpOptionSlotUI> Obj_RankUpOptionSlot;

    SkillGroupRows _SkillSlotList;
    RowList<SkillRankUpOptionSlotUI> _OptionSlotList;
    /// For each material, the place of the chosen item in its list of substitutes.
    std::array<uint8_t, 3> _materialIdxs{};
};

}  // namespace vosk
