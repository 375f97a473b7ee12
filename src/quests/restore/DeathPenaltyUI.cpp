/*
 * Shows what a death cost and holds the player there until the restart. The server's penalty
 * message opens the screen and fills in the lost experience and items; the confirm button stays
 * hidden until HideRestartTip is called. Opening it also asks for fresh restore lists and drops
 * the character's target and path.
 */
#include "quests/restore/DeathPenaltyUI.h"

#include "combat/sleep/SleepModeUI.h"
#include "combat/sleep/UnlockMode.h"
#include "engine/text/Format.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "network/PacketManager.h"
#include "quests/restore/ExpRestoreUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/QuestMessages.h"
#include "world/manager/WorldManager.h"

namespace vosk {

void DeathPenaltyUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_LossExp, Label_RestartTip, Btn_Confirm, ItemIcons);
    VOSK_METHODS(OnRestartButtonClick);
}

void DeathPenaltyUI::OnCreate() {
    VOSK_HANDLE(S2C_Death_Penalty);
    Hide();
}

void DeathPenaltyUI::Show() {
    SetActive(true);
    VirtualPadUI::Instance->SetAutoToggle(false);
    ExpRestoreUI& losses = *ExpRestoreUI::Instance;
    // Passing false uses a plain send. The replies refresh the cached lists and red dots even
    // while the restore window is closed.
    losses.Send_C2S_Death_Penalty_ExpList(false);
    losses.Send_C2S_Death_Penalty_ItemList(false);
    Label_RestartTip->SetActive(true);
    Btn_Confirm->SetActive(false);
    WorldManager::Instance->RemoveTarget();
    WorldManager::Instance->ClearMovePath();
}

void DeathPenaltyUI::HideRestartTip() {
    Label_RestartTip->SetActive(false);
    Btn_Confirm->SetActive(true);
}

void DeathPenaltyUI::Recv_S2C_Death_Penalty(int64_t exp, std::vector<int32_t> lossItem) {
    Show();
    Label_LossExp->SetText(FormatAmount(exp));
    for (size_t i = 0; i < ItemIcons.size(); ++i) {
        // Icons beyond the list, and ids without an item row, give null and are hidden, so icons
        // from an earlier death don't remain.
        const ItemTableData* item = i < lossItem.size() ? ItemTable::GetProperty(lossItem[i]) : nullptr;
        ItemIcons[i]->SetActive(item != nullptr);
        if (item) ItemIcons[i]->SetSprite(GetItemSubTypeAtlas(*item), item->IconID);
    }
    if (SleepModeUI::Instance) SleepModeUI::Instance->_unlockMode->UnlockSleepMode();
}

}  // namespace vosk
