#pragma once

#include "maps/raid/BossRaidTable.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Button;
class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;

/// What the server answers to a mission reward's claim.
enum BossRaid_GetMissionReward_Result : uint8_t {
    kBossRaid_GetMissionReward_Result_Success,
    kBossRaid_GetMissionReward_Result_AlreadyGet,
    kBossRaid_GetMissionReward_Result_PrevRewardGet,
    kBossRaid_GetMissionReward_Result_LowMissionCount,
};

/// What the server answers to the missions' reset.
enum BossRaid_MissionReset_Result : uint8_t {
    kBossRaid_MissionReset_Result_Success,
    kBossRaid_MissionReset_Result_NotEnoughCostItem,
    kBossRaid_MissionReset_Result_NotAllGetReward,
};

/// One participation mission: its reward, the count it needs, and its claim button.
class BossRaidRewardSlotUI : public Component {
    VOSK_COMPONENT(BossRaidRewardSlotUI, Component)

public:
    /// The states of a mission.
    enum GetInfo { kIncomplete, kReached, kClaimed };

    void SetSlot(const BossRaidRewardData& tableData, int getInfo, ScrollView* scrollView);
    /// Any other state is kept without changing the look.
    void SetItemGet(int getInfo);
    void OnClick_GetReward();

    const BossRaidRewardData& TableData() const { return _tableData; }
    int GetInfoState() const { return _getInfo; }

private:
    Ref<ItemSlotUI> ItemSlot;
    Ref<Label> Label_Count, Label_ItemName, Label_Btn_GetReward;
    Ref<Button> Btn_GetReward;
    Ref<SceneObject> Obj_ItemSlotCheck;
    BossRaidRewardData _tableData;
    int _getInfo = kIncomplete;
};

/// The rewards of the boss chosen in the raid window: the basic reward of every raid, the player's participation
/// count, and the missions, claimed in order; once all are claimed they can be reset for a price.
class BossRaidRewardUI : public WindowUI {
    VOSK_COMPONENT(BossRaidRewardUI, WindowUI)

public:
    static inline Ref<BossRaidRewardUI> Instance;

    void OnCreate() override;
    void Show() override;

    void Send_C2S_BossRaid_RewardInfo();
    const RowList<BossRaidRewardSlotUI>& Rows() const { return _rewardList; }

private:
    void OnClick_Btn_Close() { Hide(); }
    void OnClick_MissionResetBtn();
    void Send_S2C_BossRaid_MissionReset();

    void Recv_S2C_BossRaid_RewardInfo(int32_t bossRaidTID, int32_t missionCount, uint8_t missionRewardGetIdx);
    void Recv_S2C_BossRaid_GetMissionReward(uint8_t result, uint8_t missionIdx);
    void Recv_S2C_BossRaid_MissionReset(uint8_t result, int32_t bossRaidTID);
    void Recv_S2C_BossRaid_BaseRewardGet();

    Ref<ItemSlotUI> BaseReward_ItemSlotUI;
    Ref<SceneObject> Effect_Get;
    Ref<Label> Label_MissionCount;
    Ref<BossRaidRewardSlotUI> Res_BossRaidRewardSlotUI;
    Ref<TableLayout> Table_RewardList;
    Ref<ScrollView> ScrollView_RewardList;

    RowList<BossRaidRewardSlotUI> _rewardList;
    int32_t _raidTableID = 0;
    const BossRaidTableData* _tableData = nullptr;
};

}  // namespace vosk
