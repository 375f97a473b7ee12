/*
 * Shows one main quest or mission as a row and passes the chosen one to the panel that holds the
 * details. `SetMainSlot` or `SetSubSlot` binds the row; switching its toggle on then runs
 * `OnChangeTab`, which calls `SetInfo` on the main, mission or guild panel. Mission progress lives
 * in the character's `_missionList`, and a row keeps just the mission's id to look it up. The
 * static helpers serve both mission lists: they fill and rebind rows, send claims and write a
 * granted reward back to the entry.
 */
#include "quests/window/QuestSlotUI.h"

#include "guild/quests/GuildQuest.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "quests/quest/QuestTable.h"
#include "quests/quest/SubQuestTable.h"
#include "quests/window/ClaimList.h"
#include "quests/window/QuestMainUI.h"
#include "quests/window/QuestSubUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/QuestInfo.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void QuestSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Obj_RedDot, Obj_Complete, Label_Name, Label_SelectName, Label_Complete, Label_Afoot);
    VOSK_METHODS(OnChangeTab);
}

void QuestSlotUI::OnStart() {
    Label_Complete->SetText(GetText("Quest_Guide_PossibleComplete"));
    Label_Afoot->SetText(GetText("AchievementList_Progress"));
}

void QuestSlotUI::SetMainSlot(const QuestTableData& row) {
    _tabType = QuestUI::Main;
    _tableData = &row;
    Label_Name->SetText(row.Name);
    Label_SelectName->SetText(row.Name);
    const QuestInfo& current = MyCharacterInfo::Instance->_questInfo;
    const bool isCurrent = row.ID == current.questID;
    const int state = current.questState;
    Label_SelectName->SetActive(isCurrent);
    Label_Name->SetActive(!isCurrent);
    Label_Complete->SetActive(isCurrent && state == kQuestState_Complete);
    Label_Afoot->SetActive(isCurrent && state == kQuestState_Progress);
    // The main tab lists no quest beyond the current one, so a row other than the current one
    // counts as completed.
    Obj_Complete->SetActive(!isCurrent || state == kQuestState_GotReward);
    // The dot marks the two states in which the player has something to do: accept the quest or
    // collect its reward.
    Obj_RedDot->SetActive(isCurrent && (state == kQuestState_AcceptWait || state == kQuestState_Complete));
}

void QuestSlotUI::SetSubSlot(const MissionInfo& entry, SlotType slotType) {
    _slotType = slotType;
    _tabType = QuestUI::Sub;
    _missionID = entry.tableID;
    _subTableData = SubQuestTable::GetProperty(entry.tableID);
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the function. A mission that the table does not know gets an empty name.
    const std::string& name = _subTableData ? _subTableData->Name : std::string();
    Label_Name->SetText(name);
    Label_SelectName->SetText(name);
    const bool isTaken = entry.isGetReward;
    // With a `Count` of 10, an entry at 9 is still in progress and one at 10 is reached, until its
    // reward is taken.
    const bool isReached = !isTaken && _subTableData && entry.actionCount >= _subTableData->Count;
    Label_SelectName->SetActive(!isTaken);
    Label_Name->SetActive(isTaken);
    Label_Complete->SetActive(isReached);
    Label_Afoot->SetActive(!isTaken && !isReached);
    Obj_Complete->SetActive(isTaken);
    Obj_RedDot->SetActive(isReached);
}

// The pointer leads into the character's vector, so it must not be kept across anything that may
// add, remove or replace entries. Null means that the player has no entry for the mission.
MissionInfo* QuestSlotUI::FindEntry(int32_t missionID) {
    std::vector<MissionInfo>& entries = MyCharacterInfo::Instance->_missionList;
    const auto found = std::ranges::find(entries, missionID, &MissionInfo::tableID);
    return found != entries.end() ? &*found : nullptr;
}

void QuestSlotUI::FillMissions(RowList<QuestSlotUI>& rows, std::span<const SubQuestTableData* const> missions,
                               SlotType slotType) {
    rows.Clear();
    for (const SubQuestTableData* mission : missions) {
        if (const MissionInfo* entry = FindEntry(mission->ID)) rows.Add().SetSubSlot(*entry, slotType);
    }
}

// Adds no rows: a mission that gains its first entry later appears after the next `FillMissions`.
// A hidden row keeps its mission id, so it comes back if its entry does.
void QuestSlotUI::RefreshMissions(const RowList<QuestSlotUI>& rows, SlotType slotType) {
    for (const Ref<QuestSlotUI>& row : rows) {
        const MissionInfo* entry = FindEntry(row->ClaimID());
        row->SetActive(entry != nullptr);
        if (entry) row->SetSubSlot(*entry, slotType);
    }
}

QuestSlotUI* QuestSlotUI::FindMission(const RowList<QuestSlotUI>& rows, int32_t missionID) {
    return rows.Find([&](const QuestSlotUI& row) { return row.ClaimID() == missionID; });
}

// Changes nothing locally; the entry and the row are marked when the reply reports success.
void QuestSlotUI::ClaimReward(const SubQuestTableData* shown) {
    if (shown) Network::Request(PacketHelper::C2S_Mission_GetReward_Send, shown->ID);
}

void QuestSlotUI::ClaimAllRewards(const RowList<QuestSlotUI>& rows) {
    // The ids are gathered before the first request, so sending does not depend on the rows or
    // their order.
    const std::vector<int32_t> ids = ClaimList::Waiting(rows);
    ClaimList::ClaimEach(PacketHelper::C2S_Mission_GetReward_Send, ids);
}

void QuestSlotUI::ToastRewardResult(int result) {
    static constexpr ResultText kRewardResults[] = {{0, "kMission_GetReward_Result_Success"},
                                                    {1, "kMission_GetReward_Result_AlreadyGet"},
                                                    {2, "kMission_GetReward_Result_NotComplete"},
                                                    {3, "kMission_GetReward_Result_NotFound"},
                                                    {4, "kMission_GetReward_Result_NotGuildMember"}};
    ToastResult(kRewardResults, result);
}

// Changes nothing unless both the row and the entry are found. The entry is written first, because
// `SetSubSlot` draws the row from it.
const SubQuestTableData* QuestSlotUI::MarkRewarded(const RowList<QuestSlotUI>& rows, int32_t missionID,
                                                   SlotType slotType) {
    QuestSlotUI* row = FindMission(rows, missionID);
    MissionInfo* entry = FindEntry(missionID);
    if (!row || !entry) return nullptr;
    entry->isGetReward = true;
    row->SetSubSlot(*entry, slotType);
    MyCharacterInfo::Instance->MissionUIRedDotUpdate();
    return row->MissionRow();
}

void QuestSlotUI::ShowReward(ItemSlotUI& slot, const SubQuestTableData& mission) {
    if (mission.RewardItemTableID > 0 && ItemTable::GetProperty(mission.RewardItemTableID)) {
        slot.ShowTemplate(mission.RewardItemTableID, mission.RewardItemCount);
        slot.SetButton();
    } else {
        slot.SetEmptySlot();
    }
}

MissionInfo* QuestSlotUI::Entry() const { return _tabType == QuestUI::Sub ? FindEntry(_missionID) : nullptr; }

// With a `Count` of 10, an entry at 4 gives 1, one at 10 with its reward untaken gives 0, and one
// at 10 with it taken gives 2. `ClaimList` claims on 0, and the mission panel sorts by these
// values.
int QuestSlotUI::SlotState() const {
    const MissionInfo* entry = Entry();
    if (!entry) return -1;
    const int32_t count = _subTableData ? _subTableData->Count : 0;
    if (entry->actionCount < count) return 1;
    return entry->isGetReward ? 2 : 0;
}

void QuestSlotUI::Select() {
    // Resetting first makes the next line a real change even for a row that is already on, so its
    // details are shown again.
    Toggle_Tab->ResetSilently();
    Toggle_Tab->SetValue(true);
    // Inside another toggle's handler, as when a side tab fills the list, the row does not notify.
    if (Toggle::Current()) OnChangeTab();
}

bool QuestSlotUI::IsRedDotShown() const { return Obj_RedDot->IsActive(); }

void QuestSlotUI::OnChangeTab() {
    // The handler also runs for a row being switched off, which must not overwrite the details of
    // the newly chosen one.
    if (!Toggle_Tab->Value()) return;
    if (_tabType == QuestUI::Sub && !_subTableData) return;
    // Guild rows are bound through `SetSubSlot` and so carry the `Sub` tab type too. This test has
    // to come first, or their details would go to the quest window.
    if (_slotType == Guild) {
        GuildQuest::Instance->SetInfo(*_subTableData);
    } else if (_tabType == QuestUI::Sub) {
        QuestSubUI::Instance->SetInfo(*_subTableData);
    } else if (_tabType == QuestUI::Main && _tableData) {
        QuestUI::Instance->MainPanel().SetInfo(*_tableData);
    }
}

}  // namespace vosk
