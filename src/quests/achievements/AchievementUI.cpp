/*
 * Lists the player's achievement groups, shows the selected one's progress and rewards, and claims
 * rewards. The records in MyCharacterInfo are the shared state: a row keeps just its group's ID
 * and looks up the record and its table stage whenever it needs them. Switching a row on fills the
 * detail panel. A claim sends the stage's ID and changes nothing by itself; the reply moves the
 * record on, then refreshes the row, the panel and the red dot.
 */
#include "quests/achievements/AchievementUI.h"

#include <algorithm>

#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/achievements/AchievementTable.h"
#include "quests/quest/QuestLine.h"
#include "quests/window/ClaimList.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Slider.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kRewardResults[] = {{0, "kAchievement_GetReward_Result_Success"},
                                         {1, "kAchievement_GetReward_Result_AlreadyGet"},
                                         {2, "kAchievement_GetReward_Result_NotComplete"},
                                         {3, "kAchievement_GetReward_Result_NotFound"}};

/// Reward waiting, in progress, done; rows without a record last.
int StateRank(int state) { return state == -1 ? 3 : 2 - state; }

}  // namespace

void AchievementUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Table_List, ScrollView_List, Res_AchievementListSlotUI, SL_Acievement_Info, Label_AchievementInfo,
                SL_AchievementGoal, label_AchivementGoalInfo, label_AchivementGoal, SL_AchievementCompleteReward,
                label_AchiveList, Slider_AchiveMentGoal, Table_RewardItem, Btn_AllGetReward, RewardItemSlots);
    VOSK_METHODS(OnClick_Btn_AllGetReward);
}

void AchievementUI::OnCreate() {
    Instance = this;
    _achievementSlotList.Bind(Res_AchievementListSlotUI, Table_List->Object());
}

void AchievementUI::OnStart() {
    VOSK_HANDLE_WITH(S2C_Achievement_GetReward, Recv_Achievement_GetReward);
    SL_Acievement_Info->SetText(GetText("Achievement_InfoTitle"));
    SL_AchievementGoal->SetText(GetText("SL_AchievementGoal"));
    SL_AchievementCompleteReward->SetText(GetText("Achievement_RewardTitle"));
    label_AchiveList->SetText(GetText("Quest_Info_AchievList"));
}

// Builds the rows afresh from the records at each opening, so groups that came or went since the
// last time are right.
void AchievementUI::Show() {
    SetActive(true);
    _achievementSlotList.Clear();
    for (const AchievementInfo& record : MyCharacterInfo::Instance->_achievementList) {
        _achievementSlotList.Add().SetSlot(record.groupID);
    }
    // StateRank turns the states 2, 1, 0 and -1 into 0, 1, 2 and 3, so waiting rewards rank first.
    // The selection comes afterwards, to take its row from the arranged list.
    ClaimList::Arrange(_achievementSlotList, StateRank, "slot");
    if (!_achievementSlotList.empty()) _achievementSlotList[0].Select();
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void AchievementUI::SetDetailInfo(const AchievementSlotUI& row) {
    const AchievementInfo* record = row.Info();
    const AchievementTableData* stage = row.TableData();
    // Without a record or a stage the panel keeps what it showed before.
    if (!record || !stage) return;
    Label_AchievementInfo->SetText(stage->Text);
    label_AchivementGoal->SetText(
        GetText("Achievement_TargetStatus", FormatAmount(record->actionCount), FormatAmount(stage->Count)));
    label_AchivementGoalInfo->SetText(stage->Info);
    // A stage without a count is reached at once.
    const float share =
        stage->Count > 0 ? static_cast<float>(record->actionCount) / static_cast<float>(stage->Count) : 1;
    // Progress can pass the goal: 30 of 20 is 1.5 and fills the slider as 1, while the text above
    // still gives both amounts.
    Slider_AchiveMentGoal->SetValue(std::clamp(share, 0.0f, 1.0f));
    std::vector<QuestRewardItemInfo> rewards;
    for (size_t i = 0; i < stage->ItemTIDList.size() && i < stage->ItemCountList.size(); ++i) {
        rewards.push_back({stage->ItemTIDList[i], stage->ItemCountList[i]});
    }
    QuestLine::ShowRewards(RewardItemSlots, rewards);
}

void AchievementUI::OnClick_Btn_AllGetReward() {
    // The IDs are collected before the first claim goes out, so the sending does not depend on
    // rows that replies change.
    const std::vector<int32_t> ids = ClaimList::Waiting(_achievementSlotList);
    ClaimList::ClaimEach(PacketHelper::C2S_Achievement_GetReward_Send, ids);
}

// Takes the server's answer to a claim; tableID names the claimed stage, not the group. The row is
// looked up before the record moves on, because its ClaimID changes with the record. If stage 12
// leads to 13, the row answers to 13 afterwards, and a second reply for 12 finds no row to
// advance.
void AchievementUI::Recv_Achievement_GetReward(int16_t result, int32_t tableID) {
    // A result code without a text is ignored altogether, with no message.
    if (ResultKey(kRewardResults, result).empty()) return;
    if (result == 0) {
        AchievementSlotUI* row =
            _achievementSlotList.Find([&](const AchievementSlotUI& slot) { return slot.ClaimID() == tableID; });
        AchievementInfo* record = row ? row->Info() : nullptr;
        const AchievementTableData* stage = row ? row->TableData() : nullptr;
        if (record && stage) {
            // The last stage has nothing to move to, so its record stays and is marked as taken.
            // That mark is what SlotState reports as done.
            if (stage->NextID == -1) {
                record->isGetReward = true;
            } else {
                // The group's counter goes on.
                record->tableID = stage->NextID;
            }
            row->UpdateInfo();
            SetDetailInfo(*row);
        }
        // Comes after the record has changed, so that the dot is worked out from the new state. It
        // also runs when no row matched.
        MyCharacterInfo::Instance->AchievementRedDotUpdate();
    }
    ToastResult(kRewardResults, result);
}

void AchievementSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Slot, Label_AchievementTitle, SL_GotReward, Btn_GetReward, SL_Btn_GetReward);
    VOSK_METHODS(OnToggleChange, OnClick_GetReward);
}

void AchievementSlotUI::OnStart() {
    SL_Btn_GetReward->SetText(GetText("GetReward"));
    for (const Ref<Label>& label : SL_GotReward) label->SetText(GetText("Quest_Info_Rewarded"));
}

void AchievementSlotUI::SetSlot(int32_t groupID) {
    _groupID = groupID;
    UpdateInfo();
}

// The pointer leads into the character's own list, so writing through it changes the shared
// record. Use it at once and do not store it: a change to the list can leave it dangling.
AchievementInfo* AchievementSlotUI::Info() const {
    std::vector<AchievementInfo>& records = MyCharacterInfo::Instance->_achievementList;
    const auto found = std::ranges::find(records, _groupID, &AchievementInfo::groupID);
    return found != records.end() ? &*found : nullptr;
}

// Follows the record's current tableID, so the result changes as soon as a claim moves the record
// on.
const AchievementTableData* AchievementSlotUI::TableData() const {
    const AchievementInfo* record = Info();
    return record ? AchievementTable::GetProperty(record->tableID) : nullptr;
}

int AchievementSlotUI::SlotState() const {
    const AchievementInfo* record = Info();
    const AchievementTableData* stage = TableData();
    if (!record) return -1;
    // A stage missing from the table counts as in progress, so it can't be claimed. Reaching the
    // count exactly is enough: 20 of 20 goes on to the next line.
    if (!stage || record->actionCount < stage->Count) return 1;
    return record->isGetReward ? 0 : 2;
}

int32_t AchievementSlotUI::ClaimID() const {
    const AchievementInfo* record = Info();
    // The -1 stands for no record, for a row whose group has left the list.
    return record ? record->tableID : -1;
}

void AchievementSlotUI::UpdateInfo() {
    const AchievementInfo* record = Info();
    const AchievementTableData* stage = TableData();
    if (!record || !stage) return;
    Btn_GetReward->SetActive(false);
    for (const Ref<Label>& label : Label_AchievementTitle) label->SetText(stage->Title);
    for (const Ref<Label>& label : SL_GotReward) label->SetActive(record->isGetReward);
    // The same condition as state 2 in SlotState. Keep the two in step, or the button and the
    // claim-all list will disagree.
    Btn_GetReward->SetActive(!record->isGetReward && record->actionCount >= stage->Count);
}

void AchievementSlotUI::Select() {
    // Switching off first makes the next line a real change, even for a row that was already on.
    Toggle_Slot->ResetSilently();
    Toggle_Slot->SetValue(true);
    if (Toggle::Current()) OnToggleChange();
}

void AchievementSlotUI::OnToggleChange() {
    // The handler also runs when a row goes off. Only the row that is now on may fill the panel,
    // or the one being left could overwrite it.
    if (Toggle_Slot->Value()) AchievementUI::Instance->SetDetailInfo(*this);
}

void AchievementSlotUI::OnClick_GetReward() {
    // The ID is read at the click, so it names the stage that the record is at now.
    if (const AchievementTableData* stage = TableData()) {
        Network::Request(PacketHelper::C2S_Achievement_GetReward_Send, stage->ID);
    }
}

}  // namespace vosk
