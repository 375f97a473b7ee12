#pragma once

#include <vector>

#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"
#include "upgrades/grace/GraceTables.h"

namespace vosk {

class Label;
class Sprite;
class TableLayout;
class Toggle;
class GracePhaseUI;
struct GraceInfo;

/// What a level-up reply says.
enum Grace_LevelUp_Result : uint8_t {
    kGrace_LevelUp_Result_Suceess = 0,
    kGrace_LevelUp_Result_Fail = 1,
    kGrace_LevelUp_Result_NotEnoughMaterialItemCount = 2,
    kGrace_LevelUp_Result_MaxLevel = 3,
    kGrace_LevelUp_Result_InvalidAccess = 4,
    kGrace_LevelUp_Result_MaterialItemMissmatch = 5,
    kGrace_LevelUp_Result_NotEnoughCostItem = 6,
    kGrace_LevelUp_Result_NotFoundRate = 7,
};

/// One grace group of the list: its name, the step reached and the phase of its chapter.
class GraceInfoSlotUI : public Component {
    VOSK_COMPONENT(GraceInfoSlotUI, Component)

public:
    void SetSlot(std::string_view prefix, std::string_view name, std::string_view chapter, std::string_view graceIcon,
                 std::string_view gracePhase);
    /// A tap on the selected slot shows what its step grants.
    void OnClick_Button_Slot();

    Ref<Toggle> _toggle;

private:
    Ref<Label> Label_Prefix, Label_Name, Label_Chapter;
    Ref<Sprite> Sprite_GraceIcon, Sprite_GracePhase;
};

/// The grace window: every group with the chapter and step reached, the options the chosen group's step grants, and
/// the step panel in which a level-up is tried.
class GraceUI : public WindowUI {
    VOSK_COMPONENT(GraceUI, WindowUI)

public:
    static inline Ref<GraceUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override;

    void OnChangeToggle_MainTab();
    void Send_C2S_GraceInfoList();
    void Recv_S2C_GraceInfoList(const std::vector<GraceInfo>& graceInfoList);
    void Recv_S2C_Grace_LevelUp(uint8_t result, int64_t materialItemUID, int64_t materialItemCount,
                                const GraceInfo& graceInfo);
    /// Redraws the group slots; the argument is not used.
    void SetMainWindow(int tabIdx = 0);
    /// Called by the step panel once the player has confirmed an attempt.
    void Send_C2S_Grace_LevelUp(int64_t materialUID, int32_t rate);
    void OnClick_GraceInfoSlot();
    void OnClick_HidePopUp();
    void OnClick_LevelUp_Grace();
    void OnClick_Close() { Hide(); }
    /// Back from the step panel to the list of groups.
    void ShowMainPart();

    /// The current step of the selected group, or null.
    const GraceTableData* CurrentStep() const;
    int CurrentTab() const { return _currentTab; }
    const std::vector<const GraceTableData*>& Steps() const { return _infoList; }

    /// Set while a result shows: closing and the step panel's controls wait for it.
    bool _isShowResult = false;

private:
    Ref<SceneObject> Obj_MainUI, Obj_PhaseUI, Obj_Popup_Effect, Obj_Option, Obj_NoOption;
    Ref<GracePhaseUI> _gracePhaseUI;
    std::vector<Ref<Toggle>> Toggles_GraceSlot;
    std::vector<GraceInfoSlotUI*> _slots;
    Ref<Label> Label_Title, Label_OptionTitle, Label_LevelUp, Label_AllOptionNone, Label_PopupGroupName,
        Label_OptionName, Label_OptionValue;
    Ref<TableLayout> Table_GraceSlot;

    TabBar _tabs;
    std::vector<const GraceMainTableData*> _graceList;
    /// Entry i is the current step of group i, as last reported; null where the reported step is unknown.
    std::vector<const GraceTableData*> _infoList;
    int _currentTab = -1;
};

}  // namespace vosk
