/*
 * Lists the missions of one group, shows the chosen one and handles reward claims and paid
 * completion. `CreateSlot` fills the rows, then `UpdateSlot` sorts them and selects the first
 * visible one, whose handler calls `SetInfo`. A click just sends a request; the reply updates the
 * player's entry, then the row, the details and the order. `Show` and `Hide` belong in pairs,
 * since they take and release the reward reply that the guild's quest panel also uses.
 */
#include "quests/window/QuestSubUI.h"

#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/quest/SubQuestTable.h"
#include "quests/window/ClaimList.h"
#include "quests/window/QuestSlotUI.h"
#include "quests/window/QuestUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kClearResults[] = {{0, "kMission_GetReward_Result_Success"},
                                        {1, "kTeleport_Worldmap_Result_NotEnoughGold"},
                                        {2, "kQuest_Result_Already"},
                                        {3, "kCreateCharacter_InvalidAccess"}};

/// Finished with the reward waiting, in progress, rewarded; rows without an entry before all.
int StateRank(int state) {
    switch (state) {
        case -1:
            return 0;
        case 0:
            return 1;
        case 1:
            return 2;
        default:
            return 3;
    }
}

// A group without a tip gives null, and `CreateSlot` then leaves the previous tip text in place.
const char* TipOf(int32_t groupID) {
    switch (groupID) {
        case 1:
            return "Quest_Sub_Guide02";
        case 2:
            return "Quest_Sub_Guide01";
        case 3:
            return "Quest_Sub_Guide03";
        default:
            return nullptr;
    }
}

}  // namespace

void QuestSubUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_QuestList, SL_QuestTip, SL_QuestEmpty, SL_Detail_01_Title, SL_Detail_02_Title, SL_Reward_Title,
                SL_Btn_Complete, SL_Btn_Immediately_Clear, SL_Btn_AllComplete, Label_Detail01_Info,
                Label_Detail_02_Info, Label_Detail_02_Progress, Slot_Reward, Label_Btn_Immediately_Clear,
                Obj_Btn_Complete, Obj_Btn_Immediately_Clear, Obj_Btn_AllComplete, Table_Slot, ScrollView_Slot,
                Res_QuestSlotUI);
    VOSK_METHODS(OnClick_BtnGetReward, OnClick_BtnAllComplete, OnClick_Immediately_Clear);
}

void QuestSubUI::OnCreate() {
    // Mission rows reach this panel through `Instance`, so it must be set before a row is
    // selected.
    Instance = this;
    _questSlotList.Bind(Res_QuestSlotUI, Table_Slot->Object());
}

void QuestSubUI::OnStart() {
    // Unlike the reward reply, this one is not released in `Hide`, so a paid completion that is
    // answered after the panel closes still updates the entry.
    VOSK_HANDLE(S2C_Mission_Immediately_Clear);
    SL_QuestList->SetText(GetText("Quest_Guide_QuestList"));
    SL_QuestEmpty->SetText(GetText("Quest_NoneList"));
    SL_Detail_01_Title->SetText(GetText("Quest_Guide_QuestContent"));
    SL_Detail_02_Title->SetText(GetText("Quest_Guide_Request"));
    SL_Reward_Title->SetText(GetText("Quest_Guide_Reward"));
    SL_Btn_Complete->SetText(GetText("Btn_Quest_SubComplete"));
    SL_Btn_Immediately_Clear->SetText(GetText("Btn_ImmediatelyComplete"));
    SL_Btn_AllComplete->SetText(GetText("Btn_AllComplete"));
}

void QuestSubUI::Show() {
    // The guild's quest panel takes the same reply while it shows; the first to register keeps it.
    VOSK_HANDLE_SHARED(S2C_Mission_GetReward);
    MyCharacterInfo::Instance->Send_C2S_Mission_List();
    SetActive(true);
}

void QuestSubUI::Hide() {
    // Frees the reward reply for the guild's quest panel, which could not register for it while
    // this panel held it.
    PacketManager::Instance->RemovePacket(PacketType::protocol_S2C_Mission_GetReward_Recv);
    SetActive(false);
    // With no mission chosen, the claim and paid completion handlers do nothing.
    _currentData = nullptr;
}

void QuestSubUI::CreateSlot(int32_t groupID) {
    QuestSlotUI::FillMissions(_questSlotList, SubQuestTable::GetSubDataListByGroupID(groupID), QuestSlotUI::Quest);
    UpdateInfo();
    UpdateSlot();
    if (const char* tip = TipOf(groupID)) SL_QuestTip->SetText(GetText(tip));
}

void QuestSubUI::UpdateInfo() { QuestSlotUI::RefreshMissions(_questSlotList, QuestSlotUI::Quest); }

// Sorts by state, then id, and moves the selection to the top row, whichever was chosen before.
// Rows 10 (waiting), 11 (in progress), 12 (rewarded) and 13 (waiting) end up as 10, 13, 11, 12.
void QuestSubUI::UpdateSlot() {
    ClaimList::Arrange(_questSlotList, StateRank, "QuestSlotUI");
    QuestSlotUI* first = nullptr;
    for (const Ref<QuestSlotUI>& row : _questSlotList) {
        // Rows without an entry are hidden but stay in the list, and their rank of 0 sorts them to
        // the front, so the first row cannot simply be taken.
        if (row->IsActive()) {
            first = row;
            break;
        }
    }
    SL_QuestEmpty->SetActive(!first);
    if (first) {
        first->Select();
    } else {
        ShowNothing();
    }
    // The layout comes last, when the names that carry the order and the rows' visibility are
    // settled.
    Table_Slot->Reposition();
    ScrollView_Slot->ResetPosition();
}

void QuestSubUI::ShowNothing() {
    // Nothing of another period stays on show, nor a button that would claim it.
    _currentData = nullptr;
    Label_Detail01_Info->SetText(GetText("Quest_NoneList"));
    Label_Detail_02_Info->SetText("");
    Label_Detail_02_Progress->SetText("");
    Slot_Reward->SetEmptySlot();
    Obj_Btn_Complete->SetActive(false);
    Obj_Btn_Immediately_Clear->SetActive(false);
    // No row is active here, so this hides the button that claims all rewards.
    UpdateAllCompleteButton();
}

// Makes `row` the mission that the claim and paid completion buttons act on. With a `Count` of 10,
// an entry at 4 offers paid completion, one at 10 offers the claim, and a rewarded one offers
// neither.
void QuestSubUI::SetInfo(const SubQuestTableData& row) {
    _currentData = &row;
    Label_Detail01_Info->SetText(row.Text);
    Label_Detail_02_Info->SetText(row.Info);
    QuestSlotUI::ShowReward(*Slot_Reward, row);
    if (const MissionInfo* entry = QuestSlotUI::FindEntry(row.ID)) {
        // Tested before the count, so that a rewarded mission offers no button whatever its count
        // says.
        if (entry->isGetReward) {
            Obj_Btn_Complete->SetActive(false);
            Obj_Btn_Immediately_Clear->SetActive(false);
        } else if (entry->actionCount < row.Count) {
            Obj_Btn_Complete->SetActive(false);
            // A cost item that the item table does not know leaves the mission without a paid
            // completion button, and its price is not drawn.
            const bool isPayable = ItemTable::GetProperty(row.ImmediatelyCostItemID) != nullptr;
            Obj_Btn_Immediately_Clear->SetActive(isPayable);
            if (isPayable) Label_Btn_Immediately_Clear->Show(row.ImmediatelyCostItemID, row.ImmediatelyCost);
        } else {
            Obj_Btn_Complete->SetActive(true);
            Obj_Btn_Immediately_Clear->SetActive(false);
        }
        Label_Detail_02_Progress->SetText(GetText("Quest_Guide_Progress", entry->actionCount, row.Count));
    }
    UpdateAllCompleteButton();
}

void QuestSubUI::UpdateAllCompleteButton() { Obj_Btn_AllComplete->SetActive(ClaimList::AnyWaiting(_questSlotList)); }

void QuestSubUI::OnClick_BtnGetReward() { QuestSlotUI::ClaimReward(_currentData); }

void QuestSubUI::OnClick_BtnAllComplete() { QuestSlotUI::ClaimAllRewards(_questSlotList); }

void QuestSubUI::OnClick_Immediately_Clear() {
    if (!_currentData) return;
    // The id is copied because the popup is confirmed later, when `_currentData` may point to
    // another mission or be null.
    const int32_t missionID = _currentData->ID;
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .title = GetText("PopUp_Title_QuestImmeComplete"),
                                        .text = GetText("Popup_Guide_ImmeCompleteCheck"),
                                        .payment = {_currentData->ImmediatelyCostItemID, _currentData->ImmediatelyCost},
                                        .confirm = [this, missionID] { Send_Mission_Immediately_Clear(missionID); }});
}

void QuestSubUI::Send_Mission_Immediately_Clear(int32_t missionID) {
    Network::Request(PacketHelper::C2S_Mission_Immediately_Clear_Send, missionID);
}

// A result of 0 means success. The entry is marked before `UpdateSlot`, since the sort reads its
// state and moves the mission down among the rewarded ones. `UpdateSlot` then selects the top row,
// so the details end on that one. Other results change nothing and just show their toast. After a
// claim of all rewards, this runs for each reply in turn.
void QuestSubUI::Recv_S2C_Mission_GetReward(int16_t result, int32_t tableID) {
    if (result == 0) {
        const SubQuestTableData* shown = QuestSlotUI::MarkRewarded(_questSlotList, tableID, QuestSlotUI::Quest);
        if (shown) SetInfo(*shown);
        UpdateSlot();
    }
    QuestSlotUI::ToastRewardResult(result);
}

void QuestSubUI::Recv_S2C_Mission_Immediately_Clear(uint8_t result, MissionInfo missionInfo) {
    if (result == 0) {
        QuestSlotUI* row = QuestSlotUI::FindMission(_questSlotList, missionInfo.tableID);
        MissionInfo* entry = QuestSlotUI::FindEntry(missionInfo.tableID);
        // Two fields are copied into the entry the player already has; a mission with no row here
        // or no entry is not added. The list is still rebound and sorted below.
        if (row && entry) {
            entry->isGetReward = missionInfo.isGetReward;
            entry->actionCount = missionInfo.actionCount;
            row->SetSubSlot(*entry, QuestSlotUI::Quest);
            MyCharacterInfo::Instance->MissionUIRedDotUpdate();
            if (row->MissionRow()) SetInfo(*row->MissionRow());
        }
        UpdateInfo();
        UpdateSlot();
    }
    ToastResult(kClearResults, result);
}

// `index` counts from 0 and the side tabs from 1, so index 0 marks tab 1. The window's own mission
// dot goes on as well, even when no such side tab is found.
void QuestSubUI::ShowRedDot(int index) {
    if (QuestLevelSideTabSlotUI* tab = QuestUI::Instance->FindSideTab(QuestUI::Sub, index + 1)) tab->RedDotActive(true);
    QuestUI::Instance->ShowRedDot(QuestUI::kSubQuest_RedDot);
}

// Clears one side tab's dot and leaves the window's mission dot alone, since another group may
// still need it.
void QuestSubUI::HideRedDot(int index) {
    if (QuestLevelSideTabSlotUI* tab = QuestUI::Instance->FindSideTab(QuestUI::Sub, index + 1))
        tab->RedDotActive(false);
}

// Clears the window's mission dot; the side tabs keep theirs until `HideRedDot` is called for
// them.
void QuestSubUI::AllHideRedDot() { QuestUI::Instance->HideRedDot(QuestUI::kSubQuest_RedDot); }

}  // namespace vosk
