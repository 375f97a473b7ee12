#pragma once

#include "ui/shared/RowList.h"

namespace vosk {

class ItemSlotUI;
class Label;
class QuestSlotUI;
class ScrollView;
class TableLayout;
class Toggle;
class Widget;
struct SubQuestTableData;

/// A side tab of the guild's quests: one mission group.
class GuildQuestSideTabSlotUI : public Component {
    VOSK_COMPONENT(GuildQuestSideTabSlotUI, Component)

public:
    void SetSlot(int32_t groupID);
    int32_t GroupID() const { return _groupID; }
    void RedDotActive(bool isActive);
    bool IsRedDotShown() const;
    /// Switches the tab on afresh, so that it fills the list even when it was on.
    void Select();

private:
    void OnChangeTab();

    int32_t _groupID = 0;
    Ref<Toggle> Toggle_Tab;
    Ref<Label> Label_Name, Label_Select_Name;
    Ref<Widget> Obj_RedDot;
};

/// The guild window's quests: the guild missions that the player has a record of, by group, each claimed by itself or
/// all at once. While it shows it takes the replies to the claims.
class GuildQuest : public Component {
    VOSK_COMPONENT(GuildQuest, Component)

public:
    static inline Ref<GuildQuest> Instance;

    void OnCreate() override;
    void OnStart() override;

    void Show();
    void Hide();
    void CreateSlot(int32_t groupID);
    void SetInfo(const SubQuestTableData& row);
    /// A mission group's dot, by its group id - 1.
    void ShowRedDot(int index);
    void HideRedDot(int index);
    void AllHideRedDot() {}

    void OnClick_BtnGetReward();
    void OnClick_BtnAllComplete();

    const RowList<QuestSlotUI>& Rows() const { return _questSlotList; }
    const RowList<GuildQuestSideTabSlotUI>& SideTabs() const { return _questLevelSideTabList; }
    const SubQuestTableData* Current() const { return _currentData; }

private:
    void UpdateInfo();
    void UpdateSlot();
    void UpdateAllCompleteButton();
    GuildQuestSideTabSlotUI* FindSideTab(int32_t groupID) const;
    void Recv_S2C_Mission_GetReward(int16_t result, int32_t tableID);

    RowList<GuildQuestSideTabSlotUI> _questLevelSideTabList;
    RowList<QuestSlotUI> _questSlotList;
    bool isCreateSideTab = false;
    const SubQuestTableData* _currentData = nullptr;

    Ref<TableLayout> Table_Side, Table_Slot, Table_Reward;
    Ref<ScrollView> ScrollView_Slot;
    Ref<GuildQuestSideTabSlotUI> Res_SideTab;
    Ref<QuestSlotUI> Res_QuestSlotUI;
    Ref<Label> SL_QuestList, SL_QuestContent, SL_Request, SL_Reward, SL_BtnComplete, SL_BtnAllComplete, SL_Empty,
        SL_Tip;
    Ref<Label> Label_Text, Label_Info, Label_Progress, Label_GuildExp, Label_GuildPoint;
    Ref<Widget> Obj_GuildExp, Obj_GuildPoint, Obj_BtnComplete, Obj_BtnAllComplete;
    Ref<ItemSlotUI> Slot_Reward;
};

}  // namespace vosk
