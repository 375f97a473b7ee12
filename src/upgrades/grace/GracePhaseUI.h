#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "upgrades/grace/GraceTables.h"

namespace vosk {

class Animation;
class Button;
class ItemSlotUI;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
class TweenScale;

/// One chapter of the step panel's sliding row.
class GracePhaseSlotUI : public Component {
    VOSK_COMPONENT(GracePhaseSlotUI, Component)

public:
    void OnCreate() override;
    /// Nothing without a row.
    void SetSlot(const GraceTableData* data, bool isActivated, bool isStepZero);
    void OnChange_Toggle();
    void ShowSucceed();
    void ShowFailed();
    Routine ShowUnlock();
    void PlaySucceedSound();
    void PlayFailedSound();
    void ActivateArrow();
    void DeactivateArrow();

    std::vector<Ref<SceneObject>> Objs_StepFx, Sprites_Arrow;
    Ref<SceneObject> Obj_ActiveFx, Obj_Lock, Fx_Unlock;
    Ref<Toggle> _toggle;
    GraceTableData _graceData;
    bool _isStepZero = false;

private:
    void PlayScaleTo(float scale);

    Ref<Animation> _animation;
    Ref<Label> Label_Chapter;
    Ref<Sprite> Sprite_Phase;
};

/// One option of the compared steps: its name, the value now and the value that the viewed step gives.
class GraceOptionSlotUI : public Component {
    VOSK_COMPONENT(GraceOptionSlotUI, Component)

public:
    void SetSlot(std::string_view name, std::string_view value, std::string_view nextValue, bool showArrow);
    void ResetSlot();

private:
    Ref<Label> Label_Name, Label_Value, Label_NextValue;
    Ref<SceneObject> Obj_Arrow;
};

/// The grace window's step panel: the ten chapters of a group as a sliding row, the options of the step viewed beside
/// those of the current step, and the rate, material and price of a level-up from the current step.
class GracePhaseUI : public Component {
    VOSK_COMPONENT(GracePhaseUI, Component)

public:
    static inline Ref<GracePhaseUI> Instance;
    static constexpr int kChapters = 10;
    /// Between neighbouring phase slots, and where the first slot rests.
    static constexpr float kSlotSpacing = 205, kFirstOffset = 410;

    void OnCreate() override;
    void Show(const GraceTableData* data, bool isUpdate);
    void Hide();
    void OnClick_HideButton();
    void OnClick_PrevLevel();
    void OnClick_NextLevel();
    void OnClick_Rate_Minus();
    void OnClick_Rate_Plus();
    void OnClick_Rate_Min();
    void OnClick_Rate_Max();
    void OnClick_Replace_Mat();
    void ReplaceMaterial(int index);
    void OnClick_Enchant();
    void OnClick_EffectOptionPopUp();
    void OnClick_HideEffectOptionPopup();
    void OnChange_Toggle();
    void UpdateOptionInfo();
    void UpdateEnchantMaterialInfo(const GracePercentTableData* offer, int matIdx);

    /// The selected phase slot, or null.
    GracePhaseSlotUI* SelectedSlot() const;
    const std::vector<Ref<GracePhaseSlotUI>>& PhaseSlots() const { return _phaseSlots; }
    const GraceTableData& Viewed() const { return _displayGrace; }
    int RateIndex() const { return _rateIdx; }
    int MaterialIndex() const { return _matIdx; }
    bool CanEnchant() const { return _canEnchant; }
    int CurrentTab() const { return _currentTab; }

private:
    static bool IsBlocked();
    void DrawPhaseSlots();
    void ShowChosenOffer();
    Routine Slide(bool isFirst, bool moveForward, bool isUpdate);
    void StartSlide(bool isFirst, bool moveForward, bool isUpdate);

    Ref<SceneObject> Obj_PhaseInfo, Obj_PrevBtn, Obj_NextBtn;
    std::vector<Ref<Toggle>> Toggles_Phase;
    std::vector<Ref<GracePhaseSlotUI>> _phaseSlots;
    Ref<TableLayout> Table_Option;
    std::vector<Ref<GraceOptionSlotUI>> _optionSlots;
    Ref<Label> Label_NoOption, Label_GroupName, Label_Preview, Label_MatTitle, Label_RateTitle, Label_ReplaceMat,
        Label_MaxRate, Label_MinRate, Label_OptionCheck, Label_FailTip, Label_Enchant, Label_MatName, Label_MatCount,
        Label_Rate, Label_Cost;
    Ref<Sprite> Sprite_Grace_Chapter, Sprite_Cost;
    std::vector<Ref<SceneObject>> Sprites_Grace_Step;
    Ref<SceneObject> Obj_EnchantInfo, Obj_Rate_Minus, Obj_Rate_Plus;
    Ref<ItemSlotUI> ItemSlot_Mat;
    Ref<Button> Btn_Enchant, Btn_ReplaceMat;
    Ref<vosk::ScrollView> ScrollView;

    GraceTableData _currentGrace, _displayGrace;
    int32_t _currentPercent = 0;
    std::vector<const GracePercentTableData*> _percentList;
    std::vector<std::pair<int32_t, int32_t>> _matList;
    int _rateIdx = 0, _matIdx = 0;
    bool _canEnchant = false;
    float _offset = kFirstOffset;
    int _currentTab = -1;
};

}  // namespace vosk
