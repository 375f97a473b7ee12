#pragma once

#include "ui/shared/RowList.h"
#include "wire/AchievementInfo.h"

namespace vosk {

class AchievementSlotUI;
class ItemSlotUI;
class Label;
class ProgressBar;
class ScrollView;
class TableLayout;
class Toggle;
class Widget;
struct AchievementTableData;

/// The achievements' tab of the quest window: a row for each group, at the stage that the player works on, with its
/// progress and reward. A reward moves its group on to the next stage, or marks the last one as done.
class AchievementUI : public Component {
    VOSK_COMPONENT(AchievementUI, Component)

public:
    static inline Ref<AchievementUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show();
    void Hide() { SetActive(false); }

    void SetDetailInfo(const AchievementSlotUI& row);

    const RowList<AchievementSlotUI>& Rows() const { return _achievementSlotList; }

private:
    void OnClick_Btn_AllGetReward();
    void Recv_Achievement_GetReward(int16_t result, int32_t tableID);

    RowList<AchievementSlotUI> _achievementSlotList;

    Ref<TableLayout> Table_List;
    Ref<ScrollView> ScrollView_List;
    Ref<AchievementSlotUI> Res_AchievementListSlotUI;
    Ref<Label> SL_Acievement_Info, Label_AchievementInfo, SL_AchievementGoal, label_AchivementGoalInfo,
        label_AchivementGoal, SL_AchievementCompleteReward, label_AchiveList;
    Ref<ProgressBar> Slider_AchiveMentGoal;
    Ref<Widget> Table_RewardItem, Btn_AllGetReward;
    std::vector<Ref<ItemSlotUI>> RewardItemSlots;
};

/// One group's row: its present stage, and its reward button or the mark that the last one is taken.
class AchievementSlotUI : public Component {
    VOSK_COMPONENT(AchievementSlotUI, Component)

public:
    void OnStart() override;

    /// Binds the row to the group's record, which it finds again by the group each time: a list reply may replace it.
    void SetSlot(int32_t groupID);
    void UpdateInfo();
    /// Switches the row on afresh, which shows its details.
    void Select();

    /// The group's record, or null.
    AchievementInfo* Info() const;
    /// The record's present stage, or null.
    const AchievementTableData* TableData() const;

    /// -1 without a record, 1 in progress, 2 with its reward waiting, 0 done.
    int SlotState() const;
    /// The stage that a claim names.
    int32_t ClaimID() const;
    bool IsClaimable() const { return SlotState() == 2; }

private:
    void OnToggleChange();
    void OnClick_GetReward();

    int32_t _groupID = 0;

    Ref<Toggle> Toggle_Slot;
    std::vector<Ref<Label>> Label_AchievementTitle, SL_GotReward;
    Ref<Widget> Btn_GetReward;
    Ref<Label> SL_Btn_GetReward;
};

}  // namespace vosk
