#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "items/data/OptionInfo.h"
#include "ui/shared/TabBar.h"

namespace vosk {

class DragScrollView;
class Label;
class ScrollView;
class TableLayout;
class Toggle;
class Widget;
struct OptionDiscription;

/// One option of the detail panel: its name and the player's value. The item-restore view uses it for a caption line.
class StatDetailInfoSlotUI : public Component {
    VOSK_COMPONENT(StatDetailInfoSlotUI, Component)

public:
    void OnCreate() override;
    /// An empty name without a description row.
    void Set(const OptionDiscription* description);
    void SetValue(std::string_view text);
    /// A one-line caption: the text in place of the name, and no value.
    void SetRestore(std::string_view text);

    const OptionDiscription* OpDiscription = nullptr;
    Ref<Label> Label_Name, Label_Value;

private:
    /// A row that the layout places names its option here.
    OptionTypeEnum OptionType = eOption_None;
};

/// Every stat option of the player, beside the stat panel, in six sections; a second tab shows the main ones. Values
/// that follow from the stats come from their formulas, the others are the plain option totals.
class CharacterDetailInfoUI : public Component {
    VOSK_COMPONENT(CharacterDetailInfoUI, Component)

public:
    static const std::vector<OptionTypeEnum> DamageOption, CriticalOption, HitOption, ArmorOption, HpMpOption,
        EtcOption;

    void OnCreate() override;
    /// Builds the rows the first time, recomputes them and returns to the full list at its top.
    void Show();
    void Hide();
    void UpdateStatAll();
    /// Recomputes the main view, which follows every pending point.
    void UpdateMainView();
    /// The value of the first row of that option, or null; rows without a description row never match.
    Label* GetOptionLabel(OptionTypeEnum type) const;

    int TabShown() const { return _tabNum; }
    const std::vector<Ref<StatDetailInfoSlotUI>>& Rows() const { return _slotList; }

private:
    void OnChangeTab() { _tabs.OnChange(); }
    void UpdateTab();
    /// By the stat kinds' numbers, with options and pending points; the first is unused.
    static std::array<int32_t, 6> EffectiveStats();
    void ShowValue(StatDetailInfoSlotUI& row, const std::array<int32_t, 6>& stats) const;

    std::vector<Ref<StatDetailInfoSlotUI>> _slotList;
    bool isCreate = false;
    int _tabNum = -1;
    TabBar _tabs;

    std::vector<Ref<Toggle>> Toggle_Tab;
    Ref<Widget> Obj_Detail, Obj_Main;
    Ref<DragScrollView> _dragScrollView;
    Ref<ScrollView> ScrollView_List, ScrollView_Main;
    Ref<TableLayout> Table_List, Table_Damage, Table_Critical, Table_Hit, Table_Armor, Table_HpMp, Table_Etc;
    /// The rows of the main view, which its layout lays out and names.
    std::vector<Ref<StatDetailInfoSlotUI>> _mainSlots;
    Ref<StatDetailInfoSlotUI> Res_StatDetailInfoSlotUI;
};

}  // namespace vosk
