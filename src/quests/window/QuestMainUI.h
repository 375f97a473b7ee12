#pragma once

#include "ui/shared/RowList.h"

namespace vosk {

class ItemSlotUI;
class Label;
class QuestSlotUI;
class ScrollView;
class TableLayout;
class Widget;
struct QuestTableData;

/// The main line's tab: the quests of one level group reached so far, the current one first, and the details of the
/// chosen one. Accepting and collecting go through the step player, which the buttons open.
class QuestMainUI : public Component {
    VOSK_COMPONENT(QuestMainUI, Component)

public:
    void OnCreate() override;
    void Show() { SetActive(true); }
    /// Also lets go of the refresh after each main quest record.
    void Hide();

    void CreateSlot(const std::vector<const QuestTableData*>& rows);
    void SetInfo(const QuestTableData& row);

    const RowList<QuestSlotUI>& Rows() const { return _questSlotList; }

private:
    void OnClick_Btn_Action();
    void DropRefresh();

    RowList<QuestSlotUI> _questSlotList;

    Ref<Label> SL_QuestList, SL_QuestTip, SL_QuestEmpty, SL_Detail_01_Title, SL_Detail_02_Title, SL_Reward_Title,
        SL_Btn_Complete, SL_Btn_Enter;
    Ref<Label> Label_Detail01_Info, Label_Detail_02_Info, Label_Detail_02_Progress, Label_RewardExp,
        Label_PossibleLevel;
    std::vector<Ref<ItemSlotUI>> Slot_Reward;
    Ref<Widget> Obj_RewardExp, Obj_Btn_Enter, Obj_Btn_Complete;
    Ref<Widget> Table_Reward;
    Ref<TableLayout> Table_Slot;
    Ref<ScrollView> ScrollView_Slot;
    Ref<QuestSlotUI> Res_QuestSlotUI;
};

}  // namespace vosk
