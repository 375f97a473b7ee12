/*
 * Builds a readable log of the dialogue in one chain of quest steps. Any step of the chain will do
 * as the entry: the chain is traced to its start and collected whole, then turned into rows, with
 * a divider between messages.
 */
#include "quests/quest/QuestLogUI.h"

#include "items/detail/ItemDetailInfoSlotUI.h"
#include "quests/scenario/ScenarioTables.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"

namespace vosk {
namespace {

// Serves both step tables; the result is copied into the common row type, so ShowChain needs no
// second version.
template <class Steps>
QuestLogUI::Chain WholeChain(int32_t stepID) {
    const auto chain = Steps::GetChain(Steps::GetChainStart(stepID));
    return {chain.begin(), chain.end()};
}

}  // namespace

void QuestLogUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Title, ScrollView_List, Table_List, Res_SlotA, Res_SlotB, Res_Line);
    VOSK_METHODS(OnClick_Confirm, OnClick_Close);
}

QuestLogUI::Chain QuestLogUI::GetAllProgressData(const QuestProgressTableData& step) {
    return WholeChain<QuestProgressTable>(step.ID);
}

QuestLogUI::Chain QuestLogUI::GetAllProgressData(const ScenarioProgressTableData& step) {
    return WholeChain<ScenarioProgressTable>(step.ID);
}

void QuestLogUI::ShowChain(const QuestTableData& quest, const Chain& chain) {
    Label_Title->SetText(quest.Name);
    // The exchange empties MsgList before the old rows are destroyed, so it holds no dead rows
    // while the new ones are added.
    for (const Ref<SceneObject>& row : std::exchange(MsgList, {})) row->DestroyNow();

    for (const QuestProgressTableData* step : chain) {
        if (step->ShapeType != kOpenMessageDialogue) continue;
        for (const std::string& message : step->Msg) {
            ItemDetailInfoSlotUI& line = Instantiate(step->PlayLocation == "Right" ? Res_SlotB : Res_SlotA, Table_List);
            line.Set(step->NPCName, message);
            MsgList.emplace_back(line.Object());
            // Compares addresses, not texts, so a repeated sentence still gets its divider. Two
            // dialogue steps with two messages and one give three lines and two dividers.
            if (&message != &step->Msg.back() || step != chain.back()) {
                MsgList.emplace_back(Instantiate(Res_Line, Table_List));
            }
        }
    }
    if (MsgList.empty()) return;
    for (const Ref<SceneObject>& row : MsgList) row->SetActive(true);
    Show();
    ScrollView_List->ResetPosition();
}

}  // namespace vosk
