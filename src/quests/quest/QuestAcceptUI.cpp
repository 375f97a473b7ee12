/*
 * Fills the quest offer for the main line or the scenario and sends the acceptance. Show stores
 * the chosen line and starts a routine that waits until the reward window has closed, then reads
 * that line's record into the labels and slots. The accept button sends for the same stored line,
 * so the flag must be set before either runs.
 */
#include "quests/quest/QuestAcceptUI.h"

#include "items/slot/ItemSlotUI.h"
#include "quests/quest/QuestLine.h"
#include "quests/quest/QuestRewardUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "wire/QuestInfo.h"

namespace vosk {

void QuestAcceptUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_QuestTitle, Label_DetailInfo, Label_DetailInfo2, Label_Grade, Label_RewardExp, ItemSlots,
                ScrollViw_Quest);
    VOSK_METHODS(OnClick_Btn_Accept, OnClick_Btn_Refuse);
}

void QuestAcceptUI::Show(bool isScenario) {
    _isScenario = isScenario;
    WindowUI::Show();
    // Show may be called again while the last call still waits; without this two routines would
    // fill the window.
    StopAllRoutines();
    StartRoutine(DelayShow());
}

Routine QuestAcceptUI::DelayShow() {
    while (QuestRewardUI::Instance->IsActive()) co_await NextFixedStep();

    Label_Grade->SetText(GetText(_isScenario ? "Quest_Type_Scenario" : "Quest_Type_Main"));
    // Read after the wait, so the record as it stands at display time decides what is offered.
    const QuestInfo& info = QuestLine::Record(_isScenario);
    const QuestTableData* quest = QuestLine::Quest(_isScenario, info.questID);
    if (quest && info.questState == kQuestState_AcceptWait) {
        Label_QuestTitle->SetText(quest->Name);
        Label_DetailInfo->SetText(quest->Text);
        Label_DetailInfo2->SetText(quest->Info);
        Label_RewardExp->SetText(FormatAmount(quest->RewardExp));
        QuestLine::ShowRewards(ItemSlots, QuestLine::Rewards(*quest));
    }
    ScrollViw_Quest->ResetPosition();
}

void QuestAcceptUI::OnClick_Btn_Accept() {
    QuestLine::SendAction(_isScenario, kQuestActionType_Accept);
    Hide();
}

}  // namespace vosk
