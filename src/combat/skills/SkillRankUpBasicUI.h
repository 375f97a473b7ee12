#pragma once

#include "combat/skills/SkillGroupRows.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Animation;
class Button;
class ClientItemInfo;
class Label;
class SkillRankUpOptionSlotUI;
class TableLayout;
class Toggle;
struct SkillPromotionTableData;

/// The normal mode of the promotion window: a learned skill and materials become the skill's next step.
class SkillRankUpBasicUI : public WindowUI {
    VOSK_COMPONENT(SkillRankUpBasicUI, WindowUI)

public:
    static constexpr size_t kMaterialSlots = 3;

    static inline Ref<SkillRankUpBasicUI> Instance;
    // What the skill and material slots do.
    static void OnChangeToggle_InSkillRankUp(ItemSlotUI& slot);
    static void OnClick_InSkillRankUp(ItemSlotUI& slot);
    static void OnClick_InSkillRankUpReplace(ItemSlotUI& slot);

    void OnCreate() override;
    void OnStart() override;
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
    /// Takes every row of the skill list away, until the view opens again.
    void CloseSkillTab() { _SkillSlotList.Clear(); }

private:
    /// Empties the target and the materials.
    void ClearTarget();
    /// Null without a target, or when it has no promotion.
    const SkillPromotionTableData* Promotion() const;
    /// Shows the held and needed count of a material slot; false when the bag holds too few.
    bool ShowMaterialCount(ItemSlotUI& slot, int32_t needed);
    void EnableStart(bool isReady);
    void AddComparison(std::string_view name, std::string_view current, std::string_view next);
    void OnClick_SkillRankUp() { StartRoutine(PlayAndSend()); }
    void OnClick_FailedReturnWindow();
    void OnChangeSubTab() {}
    void OpenSkillBookTab() {}
    void CloseSkillBookTab() {}
    Routine PlayAndSend();
    void Send_C2S_Skill_Enchant();
    void Recv_S2C_Skill_Enchant(uint8_t result, int32_t prevSkillTID, int32_t nextSkillTID);
    void RecountMaterials();

    std::vector<Ref<Toggle>> Toggle_Tab;
    Ref<ItemSlotUI> Obj_RankUpTargetSlot;
    std::vector<Ref<ItemSlotUI>> Obj_MaterialSlot;
    Ref<Button> Button_RankupStart, Button_FailedReturnWindow;
    Ref<SceneObject> Obj_StartFx, Obj_SuccessFx, Obj_FailedFx;
    std::vector<Ref<Label>> Label_RankUpTips;
    Ref<Label> SL_Btn_Percell_Cost;
    Ref<Animation> _animation;
    Ref<TableLayout> Table_SkillSlot, Table_OptionSlot;
    Ref<ScrollView> ScrollView_SkillSlot, ScrollView_OptionSlot;
    Ref<SkillListSlotUI> Res_SkillSlot;
    Ref<SkillRankUpOptionSlotUI> Obj_RankUpOptionSlot;

    SkillGroupRows _SkillSlotList;
    RowList<SkillRankUpOptionSlotUI> _OptionSlotList;
};

}  // namespace vosk
