/*
 * Shows the rewards of the raid chosen in BossRaidUI and lets the player claim them or reset the
 * missions. Show stores the raid's row and asks the server for the progress, and the answer
 * rebuilds the mission rows. A claim or a reset only sends a request; the rows change once the
 * server has answered, one row after a successful claim and the whole list after a successful
 * reset. Show has to come before the progress and reset requests, because they send the raid id
 * that it stores.
 */
#include "maps/raid/BossRaidRewardUI.h"

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/raid/BossRaidUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "wire/WorldMessages.h"

namespace vosk {
namespace {

// Success is listed here because the claim handler leaves its messages to ToastResult;
// kResetFailures omits it, since the reset handler toasts success by itself.
constexpr ResultText kClaimReplies[] = {
    {kBossRaid_GetMissionReward_Result_Success, "kBossRaid_GetMissionReward_Result_Success"},
    {kBossRaid_GetMissionReward_Result_AlreadyGet, "kBossRaid_GetMissionReward_Result_AlreadyGet"},
    {kBossRaid_GetMissionReward_Result_PrevRewardGet, "kBossRaid_GetMissionReward_Result_PrevRewardGet"},
    {kBossRaid_GetMissionReward_Result_LowMissionCount, "kBossRaid_GetMissionReward_Result_LowMissionCount"}};

constexpr ResultText kResetFailures[] = {
    {kBossRaid_MissionReset_Result_NotEnoughCostItem, "kBossRaid_MissionReset_Result_NotEnoughCostItem"},
    {kBossRaid_MissionReset_Result_NotAllGetReward, "kBossRaid_MissionReset_Result_NotAllGetReward"}};

// The look of a mission row in one state: the text key of the button's caption, whether the button
// can be pressed, and whether the check over the item shows.
struct StateLook {
    std::string_view caption;
    bool enabled, claimed;
};

/// By `BossRaidRewardSlotUI::GetInfo`.
constexpr StateLook kStateLooks[] = {
    {"SL_Incomplete", false, false}, {"GetReward", true, false}, {"SL_GotReward", false, true}};

}  // namespace

void BossRaidRewardSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ItemSlot, Label_Count, Label_ItemName, Btn_GetReward, Label_Btn_GetReward, Obj_ItemSlotCheck);
    VOSK_METHODS(OnClick_GetReward);
}

void BossRaidRewardSlotUI::SetSlot(const BossRaidRewardData& tableData, int getInfo, ScrollView* scrollView) {
    // A copy, so the row does not depend on the raid's mission list afterwards.
    _tableData = tableData;
    Label_Count->SetText(Format("{0}{1}", tableData.MissionCount, GetText("kCount")));
    const ItemTableData* item = ItemTable::GetProperty(tableData.MissionItemID);
    // An item that the table lacks gives an empty name, which also removes the text of an earlier
    // mission.
    Label_ItemName->SetText(item ? item->GetName() : std::string());
    SetItemGet(getInfo);
    for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
    ItemSlot->ShowTemplate(tableData.MissionItemID, tableData.MissionItemCount, scrollView);
    ItemSlot->SetButton();
}

void BossRaidRewardSlotUI::SetItemGet(int getInfo) {
    // Stored before the range check, so OnClick_GetReward goes by the new state even when the look
    // stays as it was.
    _getInfo = getInfo;
    if (getInfo < 0 || getInfo >= static_cast<int>(std::size(kStateLooks))) return;
    const StateLook& look = kStateLooks[getInfo];
    Label_Btn_GetReward->SetText(GetText(look.caption));
    SystemUtil::SetButtonEnable(Btn_GetReward, look.enabled);
    Obj_ItemSlotCheck->SetActive(look.claimed);
}

void BossRaidRewardSlotUI::OnClick_GetReward() {
    const BossRaidSlotUI* raid = BossRaidUI::Instance ? BossRaidUI::Instance->SelectSlot() : nullptr;
    // The state is only read here. The row becomes claimed in Recv_S2C_BossRaid_GetMissionReward,
    // after the server has agreed.
    if (_getInfo != kReached || !raid || !raid->_tableData) return;
    // The mission number fits a byte, because BossRaidTableData::Finish numbers its ten columns
    // from 1 to 10.
    Network::Request(PacketHelper::C2S_BossRaid_GetMissionReward_Send, raid->_tableData->ID,
                     static_cast<uint8_t>(_tableData.MissionID));
}

void BossRaidRewardUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(BaseReward_ItemSlotUI, Effect_Get, Label_MissionCount, Res_BossRaidRewardSlotUI, Table_RewardList,
                ScrollView_RewardList);
    VOSK_METHODS(OnClick_Btn_Close, OnClick_MissionResetBtn);
}

void BossRaidRewardUI::OnCreate() {
    Instance = *this;
    SetActive(false);
    // The list is bound before the handlers are registered, because the progress handler adds rows
    // to it.
    _rewardList.Bind(Res_BossRaidRewardSlotUI, Table_RewardList->Object());
    VOSK_HANDLE(S2C_BossRaid_RewardInfo);
    VOSK_HANDLE(S2C_BossRaid_GetMissionReward);
    VOSK_HANDLE(S2C_BossRaid_MissionReset);
    VOSK_HANDLE(S2C_BossRaid_BaseRewardGet);
}

void BossRaidRewardUI::Show() {
    // The rewards are those of the boss chosen in the raid window; with none chosen there is nothing to show.
    const BossRaidSlotUI* raid = BossRaidUI::Instance ? BossRaidUI::Instance->SelectSlot() : nullptr;
    if (!raid || !raid->_tableData) return;
    WindowUI::Show();
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
    // Both members are set before the request at the end: the request sends _raidTableID, and the
    // handler of its answer builds the rows from _tableData.
    _tableData = raid->_tableData;
    _raidTableID = _tableData->ID;
    Effect_Get->SetActive(false);
    BaseReward_ItemSlotUI->ShowTemplate(_tableData->RewardItemID_Repeat, _tableData->RewardItemCount_Repeat);
    BaseReward_ItemSlotUI->SetButton();
    Send_C2S_BossRaid_RewardInfo();
}

void BossRaidRewardUI::Send_C2S_BossRaid_RewardInfo() {
    Network::Request(PacketHelper::C2S_BossRaid_RewardInfo_Send, _raidTableID);
}

void BossRaidRewardUI::Recv_S2C_BossRaid_RewardInfo(int32_t, int32_t missionCount, uint8_t missionRewardGetIdx) {
    // The count is written with thousands separators, so 1234 appears as 1,234 in front of the
    // kCount text.
    Label_MissionCount->SetText(Format("{0:#,##0}{1}", missionCount, GetText("kCount")));
    _rewardList.Clear();
    // Before a raid has been shown there are no missions to list, so an answer then writes the
    // count and leaves the list empty.
    if (!_tableData) return;
    const std::vector<BossRaidRewardData>& missions = _tableData->MissionList;
    // With missions that need 5, 10 and 20, a count of 12 and one reward taken, the rows become
    // claimed, reached and incomplete. The count is tested first, so a mission whose count is not
    // met shows as incomplete whatever the claim index says.
    for (size_t i = 0; i < missions.size(); ++i) {
        // The missions are claimed in order, so the claimed ones are the first.
        int state = BossRaidRewardSlotUI::kReached;
        if (missionCount < missions[i].MissionCount) {
            state = BossRaidRewardSlotUI::kIncomplete;
        } else if (i < missionRewardGetIdx) {
            state = BossRaidRewardSlotUI::kClaimed;
        }
        _rewardList.Add().SetSlot(missions[i], state, ScrollView_RewardList);
    }
    Table_RewardList->Reposition();
}

void BossRaidRewardUI::Recv_S2C_BossRaid_GetMissionReward(uint8_t result, uint8_t missionIdx) {
    // A refusal, or a code for which ToastResult returns false, leaves the rows as they are.
    if (!ToastResult(kClaimReplies, result) || result != kBossRaid_GetMissionReward_Result_Success) return;
    // The row is found by MissionID, the same number that the claim sent, and not by its position;
    // without a match nothing changes.
    BossRaidRewardSlotUI* row =
        _rewardList.Find([&](const BossRaidRewardSlotUI& slot) { return slot.TableData().MissionID == missionIdx; });
    if (row) row->SetItemGet(BossRaidRewardSlotUI::kClaimed);
}

void BossRaidRewardUI::OnClick_MissionResetBtn() {
    if (!_tableData) return;
    // The request goes out only from the confirm callback. The popup is given the cost item and
    // amount from the raid's row.
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kPayment,
         .text = GetText("kBossRaid_MissionReset"),
         .payment = {_tableData->MissionCount_ResetCostID, _tableData->MissionCount_ResetCostCount},
         .confirm = [this] { Send_S2C_BossRaid_MissionReset(); }});
}

void BossRaidRewardUI::Send_S2C_BossRaid_MissionReset() {
    Network::Request(PacketHelper::C2S_BossRaid_MissionReset_Send, _raidTableID);
}

void BossRaidRewardUI::Recv_S2C_BossRaid_MissionReset(uint8_t result, int32_t) {
    if (result == kBossRaid_MissionReset_Result_Success) {
        // The rows are rebuilt from the answer.
        Send_C2S_BossRaid_RewardInfo();
        return Toast("kBossRaid_MissionReset_Result_Success");
    }
    // A failed reset changes no row, so no new progress is requested.
    ToastResult(kResetFailures, result);
}

void BossRaidRewardUI::Recv_S2C_BossRaid_BaseRewardGet() { Toast("Msg_BossRaid_RewardGet"); }

}  // namespace vosk
