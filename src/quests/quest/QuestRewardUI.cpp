/*
 * Shows the experience and items of one main quest. Slots are filled through QuestLine, which
 * hides the unused ones, so they are switched on again afterwards; an id without a row hides the
 * window instead.
 */
#include "quests/quest/QuestRewardUI.h"

#include "items/slot/ItemSlotUI.h"
#include "quests/quest/QuestLine.h"
#include "widgets/Label.h"

namespace vosk {

void QuestRewardUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_RewardExp, ItemSlots);
    VOSK_METHODS(OnClick_Back);
}

void QuestRewardUI::ShowQuestReward(int32_t questID) {
    const QuestTableData* quest = QuestTable::GetProperty(questID);
    if (!quest) return Hide();
    Label_RewardExp->SetText(QuestLine::RewardExpText(*quest));
    QuestLine::ShowRewards(ItemSlots, QuestLine::Rewards(*quest));
    // This window keeps its empty slots in view.
    for (const Ref<ItemSlotUI>& slot : ItemSlots) slot->SetActive(true);
    Show();
}

}  // namespace vosk
