/*
 * Shows the reward tiers for the guild's attendance or the player's weekly points and marks the
 * tier reached. Show picks the texts, the count and the table group by type, then hands each row
 * with that count to a slot, which decides for itself whether it is selected.
 */
#include "guild/core/GuildAttendanceRewardUI.h"

#include "engine/text/Format.h"
#include "guild/core/Guild.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"

namespace vosk {

void GuildAttendanceRewardSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Point, Label_Name, Label_Count, Sprite_Icon, Obj_Select);
}

void GuildAttendanceRewardSlotUI::SetInfo(const GuildPlayRewardData& row, int64_t count) {
    // Group 1 is attendance, the same number that Show asks the table for.
    const bool isAttendance = row.GroupID == 1;
    // A maximum of 0 or less means that the tier has no upper end.
    const bool isOpenEnded = row.MaxRewardStandard <= 0;
    if (isOpenEnded) {
        Label_Point->SetText(isAttendance ? GetText("Guild_Reward_AttendenceZero", row.MinRewardStandard)
                                          : Format("{0} ~", row.MinRewardStandard));
    } else {
        Label_Point->SetText(
            GetText(isAttendance ? "GuildAttendanceRewardMemberCount" : "PopUp_Info_ContributionPointSection",
                    row.MinRewardStandard, row.MaxRewardStandard));
    }
    // A reward without its template shows no item, rather than the one of the row drawn before.
    const ItemTableData* item = ItemTable::GetProperty(row.RewardItemID);
    Sprite_Icon->SetActive(item != nullptr);
    if (item) Sprite_Icon->SetSprite(GetItemSubTypeAtlas(*item), item->IconID);
    Label_Name->SetText(item ? item->GetName() : "");
    Label_Count->SetText(item ? FormatAmount(row.RewardItemCount) : "");
    // An open-ended row is the player's from its minimum on.
    const bool isSelected = count >= row.MinRewardStandard && (isOpenEnded || count <= row.MaxRewardStandard);
    // Both ends count: a tier from 10 to 19 is marked at 19 but not at 20, and an open tier from
    // 30 is marked at 45.
    Obj_Select->SetActive(isSelected);
}

// The marker widget is the only record of the selection, so the answer is meaningful once SetInfo
// has run.
bool GuildAttendanceRewardSlotUI::IsSelected() const { return Obj_Select->IsActive(); }

void GuildAttendanceRewardUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Title, SL_Tip, SL_TopTitle_1, SL_TopTitle_2, SL_TabTheScreen, Label_YesterdayAttendanceCount,
                Table_List, _rewardSlots, PaddingAttendance, paddingWeelky);
    VOSK_METHODS(OnClick_CloseButton);
}

void GuildAttendanceRewardUI::OnCreate() { SetActive(false); }

void GuildAttendanceRewardUI::OnStart() { SL_TabTheScreen->SetText(GetText("TabTheScreen")); }

void GuildAttendanceRewardUI::Show(Type type) {
    // The base class must be named: this class's own Show without arguments calls this method
    // again and would recurse.
    WindowUI::Show();
    const Guild& guild = *Guild::Instance;
    const bool isAttendance = type == Attendance;
    SL_Title->SetText(GetText(isAttendance ? "PopUp_Title_AttendenceReward" : "PopUp_Title_WeeklyPointReward"));
    SL_Tip->SetText(
        GetText(isAttendance ? "PopUp_Info_AttendenceRewardSendPost" : "PopUp_Info_ContributionRewardSendPost"));
    SL_TopTitle_1->SetText(GetText(isAttendance ? "Guild_Reward_NumberInfo" : "Guild_Reward_WeeklyPointInfo"));
    SL_TopTitle_2->SetText(GetText("Guild_Reward_RewardIfno"));
    // Both counts are of the period that has ended: the guild's attendance of yesterday, or the
    // player's own points of last week.
    const int64_t count = isAttendance ? guild._guildInfo.yesterdayAttendanceCount : guild._memberPrevWeeklyPoint;
    Label_YesterdayAttendanceCount->SetText(
        GetText(isAttendance ? "PopUp_Info_LastDayAttendenceNumber" : "PopUp_Info_LastWeekContributionPoint", count));
    const GuildPlayRewardTable::List rows = GuildPlayRewardTable::GetDataByGroupID(isAttendance ? 1 : 2);
    Table_List->EditArrangement().gap = isAttendance ? PaddingAttendance : paddingWeelky;
    // The slots are fixed widgets that both tables share. With 5 slots and 3 rows the last two are
    // hidden, or they would keep rows of the other table.
    for (size_t i = 0; i < _rewardSlots.size(); ++i) {
        _rewardSlots[i]->SetActive(i < rows.size());
        if (i < rows.size()) _rewardSlots[i]->SetInfo(*rows[i], count);
    }
    // Laid out last, once the gap and the visible slots are settled.
    Table_List->Reposition();
}

}  // namespace vosk
