/*
 * Lists the raids, shows the boss, drops and start time of the chosen one, and offers the paid
 * teleport to it. OnCreate fills the rows once from the raid table. Choosing a raid goes through
 * OnClick_RaidSlot, which remembers the slot, fills the details and asks the server for the start
 * time. The answer starts a countdown that keeps _bossRaidStartTime current, and
 * OnClick_EnterBossRaid compares that value with the entry limit. The reward window opened from
 * here works on the raid selected in this one.
 */
#include "maps/raid/BossRaidUI.h"

#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/util/SystemUtil.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/monsters/MonsterDrops.h"
#include "maps/raid/BossRaidRewardUI.h"
#include "maps/raid/BossRaidTable.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Countdown.h"
#include "ui/shared/Messages.h"
#include "ui/shell/ToggleGroupNumber.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/WorldMessages.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

// The name under which the countdown runs; starting and stopping have to use the same one, or an
// old count would go on.
constexpr std::string_view kCountdown = "BossRaidStartTimeUpdate";

}  // namespace

void BossRaidSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, Sprite_Icon, Sprite_Selected, Label_LimitLevel, Label_StartTime, Toggle_Slot);
    VOSK_METHODS(OnChangeToggle);
}

// Keeps the pointer and not a copy, so the table row has to outlive the slot. A null row is stored
// too, and marks the slot as having no raid for Show and OnClick_RaidSlot.
void BossRaidSlotUI::SetSlot(const BossRaidTableData* tableData, ScrollView* scrollView) {
    _tableData = tableData;
    if (!tableData) return;
    Toggle_Slot->SetGroup(ToggleGroupNumber::kBossRaidSlot);
    Label_Name->SetText(tableData->Name);
    Sprite_Icon->SetSpriteName(tableData->Icon_ID);
    Label_LimitLevel->SetText(
        Format("{0} : {1}", GetText("SL_BossRaid_LimitLevel"), GetText("SL_MoreThanLevel", tableData->LevelMin)));
    // Any other number of times leaves the label as it is laid out.
    const std::vector<std::string> times = Split(tableData->Time_Spawn, ',');
    // A value such as "12:00,20:00" fills the text for two times with both parts, and "12:00"
    // alone fills the text for one.
    if (times.size() == 2) {
        Label_StartTime->SetText(GetText("SL_BossRaid_StartTime2", times[0], times[1]));
    } else if (times.size() == 1) {
        Label_StartTime->SetText(GetText("SL_BossRaid_StartTime1", times[0]));
    }
    for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
}

void BossRaidSlotUI::OnChangeToggle() {
    // Handles both directions: a row that is switched off hides its mark, and only a row that is
    // switched on tells the window.
    Sprite_Selected->SetActive(Toggle_Slot->Value());
    if (Toggle_Slot->Value() && BossRaidUI::Instance) BossRaidUI::Instance->OnChangeSlot();
}

void BossRaidUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_BossImage, BossEffects, Label_BossName, Label_BossInfo, Label_LimitLevel,
                Label_BossRaidStartTime, Res_ItemSlot, Table_DropItemList, ScrollView_DropList, ScrollView_RaidSlot,
                RaidSlots);
    VOSK_METHODS(OnClick_Btn_Close, OnClick_GetRewardBtn, OnClick_EnterBossRaid);
}

void BossRaidUI::OnCreate() {
    Instance = *this;
    SetActive(false);
    _dropItemList.Bind(Res_ItemSlot, Table_DropItemList->Object());
    // The layout has a fixed number of rows; raids beyond them are not listed.
    const auto raids = BossRaidTable::TableList();
    std::vector<Ref<Toggle>> toggles;
    for (size_t i = 0; i < RaidSlots.size(); ++i) {
        BossRaidSlotUI& slot = *RaidSlots[i];
        // The toggles of rows without a raid are added as well, so that the row number given to
        // the callback below stays equal to the index in RaidSlots.
        toggles.push_back(slot.Toggle_Slot);
        if (i < raids.size()) {
            slot.SetSlot(&raids[i], ScrollView_RaidSlot);
        } else {
            slot.SetActive(false);
        }
    }
    _slots.Bind(toggles, [this](int row) { OnClick_RaidSlot(*RaidSlots[static_cast<size_t>(row)]); });
    VOSK_HANDLE(S2C_BossRaid_StartTime);
}

void BossRaidUI::Show() {
    WindowUI::Show();
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
    // Rows are filled from the front, so a first row without a raid means that there is none to
    // open.
    if (!RaidSlots.empty() && RaidSlots[0]->_tableData) _slots.Open(0);
}

void BossRaidUI::Hide() {
    WindowUI::Hide();
    // Undoes the HideExpInfo call of Show.
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowExpInfo();
}

void BossRaidUI::OnClick_RaidSlot(BossRaidSlotUI& slot) {
    const BossRaidTableData* raid = slot._tableData;
    // The check comes before the assignment, so a slot stored here has a row.
    // OnClick_EnterBossRaid relies on this when it reads the raid's id through _selectSlot.
    if (!raid) return;
    _selectSlot = &slot;
    Label_BossName->SetText(raid->Name);
    Label_BossInfo->SetText(raid->Info);
    Label_LimitLevel->SetText(GetText("SL_MoreThanLevel", raid->LevelMin));
    Sprite_BossImage->SetSpriteName(raid->Image_Src);
    // Switches on the child named by the raid and switches off the others, which also removes the
    // effect of the raid chosen before. A name that no child bears leaves them all off.
    for (SceneObject* effect : BossEffects->Children()) effect->SetActive(effect->Name() == raid->Effect_Src);
    ShowDrops(*raid);
    Network::Request(PacketHelper::C2S_BossRaid_StartTime_Send, raid->ID);
}

void BossRaidUI::ShowDrops(const BossRaidTableData& raid) {
    // Unlike the maps' lists, an item that two drop rows name shows twice.
    const int32_t boss = raid.NPCTableID;
    ShowDropItems(_dropItemList, std::span(&boss, 1), nullptr, DropRepeats::kKept, ScrollView_DropList);
    Table_DropItemList->Reposition();
    ScrollView_DropList->ResetPosition();
}

void BossRaidUI::Recv_S2C_BossRaid_StartTime(int32_t, int64_t startSeconds) {
    _bossRaidStartTime = startSeconds;
    // Ends the count of an earlier answer first; otherwise two counts would write the label and
    // _bossRaidStartTime in turn.
    StopRoutine(kCountdown);
    // A time that has passed stops the count and leaves the label as it is.
    if (startSeconds < 0) return;
    // Each step stores the seconds left, so the entry check sees the present remainder and not the
    // value received. At the end the value becomes -1, negative like a start time that has already
    // passed.
    StartRoutine(CountDownSeconds(
                     startSeconds,
                     [this](int64_t left) {
                         _bossRaidStartTime = left;
                         Label_BossRaidStartTime->SetText(
                             GetText("AfterStart", SystemUtil::TimeString(static_cast<double>(left))));
                     },
                     [this] { _bossRaidStartTime = -1; }),
                 kCountdown);
}

void BossRaidUI::OnClick_GetRewardBtn() {
    if (BossRaidRewardUI::Instance) BossRaidRewardUI::Instance->Show();
}

void BossRaidUI::OnClick_EnterBossRaid() {
    // The comparison is strict, so entry opens when exactly kEntrySeconds are left.
    if (_bossRaidStartTime > kEntrySeconds) return Toast("Msg_BossRaid_EnterTip");
    // With no raid selected, or no row for the raid or its teleport, the null is carried through
    // to the check below and no popup opens.
    const BossRaidTableData* raid = _selectSlot ? BossRaidTable::GetProperty(_selectSlot->_tableData->ID) : nullptr;
    const TeleportInfoTableData* teleport = raid ? TeleportInfoTable::GetProperty(raid->TeleportInfoTID) : nullptr;
    if (!teleport) return;
    const WorldMapTableData* map = WorldManager::Instance ? WorldManager::Instance->CurrentWorldmapData() : nullptr;
    // On the teleport's target map there is nothing to pay for, so no popup opens. When the
    // current map is unknown, it still does.
    if (map && map->DataNum == teleport->MapID) return;
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = GetText("JoinWorldBossZone"),
                                        .payment = {teleport->CostItem, teleport->Price},
                                        .confirm = MainUI::Send_C2S_WorldBoss_Teleport});
}

}  // namespace vosk
