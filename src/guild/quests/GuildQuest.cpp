/*
 * Runs the guild window's quest page: side tabs choose a mission group, the list shows its
 * missions, and a panel shows one mission with its rewards. Show registers for claim replies,
 * builds the tabs on first use and selects the first, which leads through OnChangeTab to
 * CreateSlot and so fills, refreshes and sorts the list. A successful claim reply marks the row as
 * rewarded, redraws the panel and sorts again. The reply handler is shared with the quest window,
 * so Show and Hide have to stay paired.
 */
#include "guild/quests/GuildQuest.h"

#include <map>

#include "engine/text/Format.h"
#include "items/slot/ItemSlotUI.h"
#include "network/PacketManager.h"
#include "quests/quest/SubQuestTable.h"
#include "quests/window/ClaimList.h"
#include "quests/window/QuestSlotUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// By group id - 1: the side tab's caption and the tip under the list.
constexpr std::string_view kGroupCaptions[] = {"Quest_SubTab_Daily", "Quest_SubTab_Weekly", "Quest_SubTab_Monthly",
                                               "Quest_MainTab_Event"};
// The last group has no tip; CreateSlot then blanks the label instead of looking up an empty key.
constexpr std::string_view kGroupTips[] = {"Quest_Sub_Guide02", "Quest_Sub_Guide01", "Quest_Sub_Guide03", ""};
// Has to match the length of both arrays above, since IsGroup guards the indexing into them.
constexpr int32_t kGroups = 4;

bool IsGroup(int32_t groupID) { return groupID >= 1 && groupID <= kGroups; }

/// Finished with the reward waiting, in progress, rewarded.
int StateRank(int state) { return state < 0 ? 3 : state; }

}  // namespace

void GuildQuestSideTabSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Label_Name, Label_Select_Name, Obj_RedDot);
    VOSK_METHODS(OnChangeTab);
}

void GuildQuestSideTabSlotUI::SetSlot(int32_t groupID) {
    _groupID = groupID;
    // A group outside 1 to 4 still gets a tab, but with an empty caption.
    const std::string caption = IsGroup(groupID) ? GetText(kGroupCaptions[groupID - 1]) : std::string();
    Label_Name->SetText(caption);
    Label_Select_Name->SetText(caption);
    Obj_RedDot->SetActive(false);
}

void GuildQuestSideTabSlotUI::RedDotActive(bool isActive) { Obj_RedDot->SetActive(isActive); }

bool GuildQuestSideTabSlotUI::IsRedDotShown() const { return Obj_RedDot->IsActive(); }

void GuildQuestSideTabSlotUI::Select() {
    // Without the reset, a tab that is already on would see no change of value and the list would
    // not be filled again.
    Toggle_Tab->ResetSilently();
    Toggle_Tab->SetValue(true);
    if (Toggle::Current()) OnChangeTab();
}

void GuildQuestSideTabSlotUI::OnChangeTab() {
    // The value is tested because a tab being switched off must not fill the list with its own
    // group.
    if (Toggle_Tab->Value() && GuildQuest::Instance) GuildQuest::Instance->CreateSlot(_groupID);
}

void GuildQuest::Declare(ClassInfo& type) {
    VOSK_FIELDS(Table_Side, Table_Slot, Table_Reward, ScrollView_Slot, Res_SideTab, Res_QuestSlotUI, SL_QuestList,
                SL_QuestContent, SL_Request, SL_Reward, SL_BtnComplete, SL_BtnAllComplete, SL_Empty, SL_Tip, Label_Text,
                Label_Info, Label_Progress, Label_GuildExp, Label_GuildPoint, Obj_GuildExp, Obj_GuildPoint,
                Obj_BtnComplete, Obj_BtnAllComplete, Slot_Reward);
    VOSK_METHODS(OnClick_BtnGetReward, OnClick_BtnAllComplete);
}

void GuildQuest::OnCreate() {
    _questLevelSideTabList.Bind(Res_SideTab, Table_Side->Object());
    _questSlotList.Bind(Res_QuestSlotUI, Table_Slot->Object());
}

void GuildQuest::OnStart() {
    SL_QuestList->SetText(GetText("Quest_Guide_QuestList"));
    SL_QuestContent->SetText(GetText("Quest_Guide_QuestContent"));
    SL_Request->SetText(GetText("Quest_Guide_Request"));
    SL_Reward->SetText(GetText("Quest_Guide_Reward"));
    SL_BtnComplete->SetText(GetText("Btn_Quest_SubComplete"));
    SL_BtnAllComplete->SetText(GetText("Btn_Guild_QuestAllComplete"));
    SL_Empty->SetText(GetText("Quest_NoneList"));
}

// The quest window takes the same reply while it shows; the first to register keeps it.
void GuildQuest::Show() {
    VOSK_HANDLE_SHARED(S2C_Mission_GetReward);
    SetActive(true);
    // SetInfo is what turns these on, and with an empty list no row is selected, so rewards from
    // an earlier visit must be cleared first.
    Obj_GuildExp->SetActive(false);
    Obj_GuildPoint->SetActive(false);
    if (!isCreateSideTab) {
        // The map drops duplicates and sorts by id: rows of groups 2, 1 and 2 give two tabs, 1 and
        // then 2.
        std::map<int32_t, bool> groups;
        for (const SubQuestTableData& row : SubQuestTable::TableList()) {
            if (row.IsGuildQuest) groups[row.GroupID] = true;
        }
        for (const auto& [groupID, present] : groups) _questLevelSideTabList.Add().SetSlot(groupID);
        isCreateSideTab = true;
        Table_Side->Reposition();
    }
    if (!_questLevelSideTabList.empty()) _questLevelSideTabList[0].Select();
    // Comes after the tabs are built, because ShowRedDot and HideRedDot do nothing for a group
    // that has no tab.
    MyCharacterInfo::Instance->MissionUIRedDotUpdate();
}

// A tab that is not shown holds no registration to give up: the guild window hides every page it does not show.
void GuildQuest::Hide() {
    // Has to be tested before SetActive(false) clears the state. Removing the packet while this
    // page is hidden could drop the quest window's registration instead.
    if (IsActive()) PacketManager::Instance->RemovePacket(PacketType::protocol_S2C_Mission_GetReward_Recv);
    SetActive(false);
    _currentData = nullptr;
}

void GuildQuest::CreateSlot(int32_t groupID) {
    QuestSlotUI::FillMissions(_questSlotList, SubQuestTable::GetGuildDataListByGroupID(groupID), QuestSlotUI::Guild);
    // The rows are refreshed before UpdateSlot sorts them, as the order depends on each mission's
    // state.
    UpdateInfo();
    UpdateSlot();
    if (IsGroup(groupID)) {
        const std::string_view tip = kGroupTips[groupID - 1];
        SL_Tip->SetText(tip.empty() ? std::string() : GetText(tip));
    }
}

void GuildQuest::UpdateInfo() { QuestSlotUI::RefreshMissions(_questSlotList, QuestSlotUI::Guild); }

void GuildQuest::UpdateSlot() {
    // Sorting comes first so that the row selected below is the top one. Any negative state ranks
    // 3, so with states 1, -1 and 0 the order becomes 0, 1, -1, and a rewarded mission sinks to
    // the end.
    ClaimList::Arrange(_questSlotList, StateRank, "QuestSlotUI");
    SL_Empty->SetActive(_questSlotList.empty());
    if (!_questSlotList.empty()) _questSlotList[0].Select();
    UpdateAllCompleteButton();
    Table_Slot->Reposition();
    // Done after the table is laid out again, so that the scroll position is reset against the new
    // arrangement.
    ScrollView_Slot->ResetPosition();
}

void GuildQuest::SetInfo(const SubQuestTableData& row) {
    // Keeps the address of the row, not a copy, so callers must pass a row that outlives the
    // selection, such as one in the quest table.
    _currentData = &row;
    Label_Text->SetText(row.Text);
    Label_Info->SetText(row.Info);
    Obj_GuildExp->SetActive(row.RewardGuildExp > 0);
    if (row.RewardGuildExp > 0) Label_GuildExp->SetText(FormatAmount(row.RewardGuildExp));
    Obj_GuildPoint->SetActive(row.RewardGuildPoint > 0);
    if (row.RewardGuildPoint > 0) Label_GuildPoint->SetText(FormatAmount(row.RewardGuildPoint));
    Table_Reward->Reposition();
    QuestSlotUI::ShowReward(*Slot_Reward, row);
    if (const MissionInfo* entry = QuestSlotUI::FindEntry(row.ID)) {
        // With a required count of 10, the button is hidden at 9 and shown at 10 or more, until
        // the reward has been taken.
        Obj_BtnComplete->SetActive(!entry->isGetReward && entry->actionCount >= row.Count);
        Label_Progress->SetText(GetText("Quest_Guide_Progress", entry->actionCount, row.Count));
    }
    UpdateAllCompleteButton();
}

void GuildQuest::UpdateAllCompleteButton() { Obj_BtnAllComplete->SetActive(ClaimList::AnyWaiting(_questSlotList)); }

GuildQuestSideTabSlotUI* GuildQuest::FindSideTab(int32_t groupID) const {
    // Searches by group id because positions can differ from it: with only groups 1 and 4 present,
    // dot index 3 means group 4, whose tab is at position 1.
    return _questLevelSideTabList.Find([&](const GuildQuestSideTabSlotUI& tab) { return tab.GroupID() == groupID; });
}

void GuildQuest::ShowRedDot(int index) {
    if (GuildQuestSideTabSlotUI* tab = FindSideTab(index + 1)) tab->RedDotActive(true);
}

void GuildQuest::HideRedDot(int index) {
    if (GuildQuestSideTabSlotUI* tab = FindSideTab(index + 1)) tab->RedDotActive(false);
}

void GuildQuest::OnClick_BtnGetReward() { QuestSlotUI::ClaimReward(_currentData); }

void GuildQuest::OnClick_BtnAllComplete() { QuestSlotUI::ClaimAllRewards(_questSlotList); }

void GuildQuest::Recv_S2C_Mission_GetReward(int16_t result, int32_t tableID) {
    if (result == 0) {
        const SubQuestTableData* shown = QuestSlotUI::MarkRewarded(_questSlotList, tableID, QuestSlotUI::Guild);
        // MarkRewarded can return null, and the panel is then not redrawn here. UpdateSlot runs
        // either way and selects the top row of the new order.
        if (shown) SetInfo(*shown);
        UpdateSlot();
    }
    // Runs for every result; a failed claim leaves the list as it was and only shows the message.
    QuestSlotUI::ToastRewardResult(result);
}

}  // namespace vosk
