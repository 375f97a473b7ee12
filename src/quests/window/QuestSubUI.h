#pragma once

#include "ui/shared/RowList.h"
#include "wire/MissionInfo.h"

namespace vosk {

class CostView;
class ItemSlotUI;
class Label;
class QuestSlotUI;
class ScrollView;
class TableLayout;
class Widget;
struct SubQuestTableData;

/// The missions' tab: the missions of one period that the server has reported, finished ones with their reward
/// first; each reward is taken by itself or all at once, and an unfinished mission may be cleared for a price.
class QuestSubUI : public Component {
    VOSK_COMPONENT(QuestSubUI, Component)

public:
    /// A period's dot: the mission row's group - 1.
    enum QuestSubUI_RedDot {
        kDailyMission_RedDot,
        kWeeklyMission_RedDot,
        kMonthlyMission_RedDot,
        kEventMission_RedDot,
        kEnd
    };

    static inline Ref<QuestSubUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    /// While shown it takes the reward replies.
    void Show();
    void Hide();

    void CreateSlot(int32_t groupID);
    void SetInfo(const SubQuestTableData& row);

    void ShowRedDot(int index);
    void HideRedDot(int index);
    void AllHideRedDot();

    const RowList<QuestSlotUI>& Rows() const { return _questSlotList; }

private:
    void UpdateInfo();
    void UpdateSlot();
    void UpdateAllCompleteButton();
    void ShowNothing();

    void OnClick_BtnGetReward();
    void OnClick_BtnAllComplete();
    void OnClick_Immediately_Clear();
    void Send_Mission_Immediately_Clear(int32_t missionID);

    void Recv_S2C_Mission_GetReward(int16_t result, int32_t tableID);
    void Recv_S2C_Mission_Immediately_Clear(uint8_t result, MissionInfo missionInfo);

    RowList<QuestSlotUI> _questSlotList;
    const SubQuestTableData* _currentData = nullptr;

    Ref<Label> SL_QuestList, SL_QuestTip, SL_QuestEmpty, SL_Detail_01_Title, SL_Detail_02_Title, SL_Reward_Title,
        SL_Btn_Complete, SL_Btn_Immediately_Clear, SL_Btn_AllComplete;
    Ref<Label> Label_Detail01_Info, Label_Detail_02_Info, Label_Detail_02_Progress;
    Ref<ItemSlotUI> Slot_Reward;
    Ref<CostView> Label_Btn_Immediately_Clear;
    Ref<Widget> Obj_Btn_Complete, Obj_Btn_Immediately_Clear, Obj_Btn_AllComplete;
    Ref<TableLayout> Table_Slot;
    Ref<ScrollView> ScrollView_Slot;
    Ref<QuestSlotUI> Res_QuestSlotUI;
};

}  // namespace vosk
