/*
 * Fills the main line's tab from the quest table and the player's current quest record.
 * `CreateSlot` builds the rows and selects the first, whose toggle calls back into `SetInfo` to
 * fill the details. While the current quest is on show, `SetInfo` stays registered in the
 * character's `_actionUpdateQuestInfo`, so a changed record redraws the details. Another row, an
 * empty list or `Hide` drops that registration. Both `CreateSlot` and `SetInfo` need
 * `MyCharacterInfo::Instance` to be set.
 */
#include "quests/window/QuestMainUI.h"

#include "items/slot/ItemSlotUI.h"
#include "quests/quest/QuestLine.h"
#include "quests/window/QuestSlotUI.h"
#include "quests/window/QuestUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void QuestMainUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_QuestList, SL_QuestTip, SL_QuestEmpty, SL_Detail_01_Title, SL_Detail_02_Title, SL_Reward_Title,
                SL_Btn_Complete, SL_Btn_Enter, Label_Detail01_Info, Label_Detail_02_Info, Label_Detail_02_Progress,
                Label_RewardExp, Label_PossibleLevel, Slot_Reward, Obj_RewardExp, Obj_Btn_Enter, Obj_Btn_Complete,
                Table_Reward, Table_Slot, ScrollView_Slot, Res_QuestSlotUI);
    VOSK_METHODS(OnClick_Btn_Action);
}

void QuestMainUI::OnCreate() {
    SL_QuestList->SetText(GetText("Quest_Guide_QuestList"));
    SL_QuestTip->SetText(GetText("Quest_Main_Guide01"));
    SL_QuestEmpty->SetText(GetText("Quest_NoneList"));
    SL_Detail_01_Title->SetText(GetText("Quest_Guide_QuestContent"));
    SL_Detail_02_Title->SetText(GetText("Quest_Guide_Request"));
    SL_Reward_Title->SetText(GetText("Quest_Guide_Reward"));
    SL_Btn_Complete->SetText(GetText("Btn_Quest_SubComplete"));
    SL_Btn_Enter->SetText(GetText("Btn_Quest_Accept"));
    _questSlotList.Bind(Res_QuestSlotUI, Table_Slot->Object());
}

void QuestMainUI::Hide() {
    DropRefresh();
    SetActive(false);
}

// The null check lets the tab hide while there is no player character.
void QuestMainUI::DropRefresh() {
    if (MyCharacterInfo::Instance) MyCharacterInfo::Instance->_actionUpdateQuestInfo.Clear();
}

// `rows` must come in ascending order of ID, since the list is made by walking it backwards. With
// rows 101 to 105 and current quest 103, the walk skips 105 and 104 and lists 103, 102, 101. If
// the current quest lies beyond the group, the whole group is listed, the highest ID first.
void QuestMainUI::CreateSlot(const std::vector<const QuestTableData*>& rows) {
    _questSlotList.Clear();
    // Ids rise along the line, so the rows up to the current one are the quests reached so far: the current one
    // first, then the earlier ones from the most recent down.
    const int32_t current = MyCharacterInfo::Instance->_questInfo.questID;
    std::vector<const QuestTableData*> listed;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // An ID of -1 means that there is no current quest, which leaves the list empty.
        if (current == -1 || (*row)->ID > current) continue;
        if ((*row)->ID == current) {
            listed.insert(listed.begin(), *row);
        } else {
            listed.push_back(*row);
        }
    }
    for (size_t i = 0; i < listed.size(); ++i) {
        QuestSlotUI& slot = _questSlotList.Add();
        // The padded number keeps the order right when names are compared as text: 002 comes
        // before 010.
        slot.Object().SetName(Format("QuestSlotUI_{0}", FormatNumber(static_cast<int>(i), "000")));
        slot.SetMainSlot(*listed[i]);
    }

    SL_QuestEmpty->SetActive(listed.empty());
    if (listed.empty()) {
        // A refresh left in place would write a quest's details over the empty texts set below.
        DropRefresh();
        Label_Detail01_Info->SetText(GetText("Quest_NoneList"));
        Label_Detail_02_Info->SetText(GetText("Quest_NoneList"));
        Label_Detail_02_Progress->SetText("");
        Label_PossibleLevel->SetText("");
        QuestLine::ShowRewards(Slot_Reward, {});
        Obj_Btn_Enter->SetActive(false);
        Obj_Btn_Complete->SetActive(false);
        Obj_RewardExp->SetActive(false);
    } else {
        // Selecting the row also fills the details, because the row's handler calls `SetInfo`.
        _questSlotList[0].Select();
        Obj_RewardExp->SetActive(true);
    }
    Table_Slot->Reposition();
    ScrollView_Slot->ResetPosition();
}

void QuestMainUI::SetInfo(const QuestTableData& row) {
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    Label_Detail01_Info->SetText(row.Text);
    Label_Detail_02_Info->SetText(row.Info);
    const bool isCurrent = row.ID == me._questInfo.questID;
    if (isCurrent) {
        Label_Detail_02_Progress->SetText(
            GetText("Quest_Guide_Progress", me._questInfo.progressCount, row.ActionCount));
        // The refresh runs `SetInfo` again, so it is set only when none is there; otherwise it
        // would replace itself while running. Once the player's quest has another ID, the next
        // refresh takes the other branch and drops it.
        if (me._actionUpdateQuestInfo.IsEmpty()) {
            // Table rows live as long as the tables.
            const QuestTableData* shown = &row;
            me._actionUpdateQuestInfo.Set(this, [this, shown] { SetInfo(*shown); });
        }
        Obj_Btn_Enter->SetActive(me._questInfo.questState == kQuestState_AcceptWait);
        Obj_Btn_Complete->SetActive(me._questInfo.questState == kQuestState_Complete);
    } else {
        DropRefresh();
        // A row that is not the current quest is an earlier one, so its count is shown as full,
        // such as 5 of 5.
        Label_Detail_02_Progress->SetText(GetText("Quest_Guide_Progress", row.ActionCount, row.ActionCount));
        Obj_Btn_Enter->SetActive(false);
        Obj_Btn_Complete->SetActive(false);
    }
    Label_RewardExp->SetText(FormatAmount(row.RewardExp));
    QuestLine::ShowRewards(Slot_Reward, QuestLine::Rewards(row));
    // The reward row lays itself out again.
    Label_PossibleLevel->SetText(GetText("Quest_Main_RecommendLV", row.Lv));
}

// Sends nothing itself: the window closes and the handler of the HUD's quest quick slot takes
// over. The window goes first because the step player opens once no other window is in the way.
void QuestMainUI::OnClick_Btn_Action() {
    QuestUI::Instance->Hide();
    MainUI::Instance->OnClick_QuestQuickSlot();
}

}  // namespace vosk
