/*
 * Draws the guild's buff shop and keeps its rows in step with the server. The first Show builds
 * the rows from the shop table, and each Show asks for their states again. The list reply clears,
 * refills and redraws the rows; the purchase reply changes one row and the guild's points. A row
 * joins fixed table data with a state whose end time holds the seconds left, and that number
 * drives both the countdown and the choice between purchase and extension.
 */
#include "guild/buffs/GuildShopAndBuffUI.h"

#include "combat/buffs/BuffTable.h"
#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/buffs/GuildBuffLines.h"
#include "guild/buffs/GuildBuffShopTable.h"
#include "guild/core/Guild.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Countdown.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/GuildContentMessages.h"

namespace vosk {
namespace {

// The name a row's countdown runs under, so that UpdateInfo can stop the old one before a new one
// starts.
constexpr std::string_view kBuffTimer = "EndBuffTimer";

// Refusals only: result 0 is a sale and is handled before this table is used.
constexpr ResultText kBuyRefusals[] = {{1, "kGuild_BuffShop_Buy_Result_NotEnoughGuildPoint"},
                                       {2, "kGuild_BuffShop_Buy_Result_NotGuildManager"},
                                       {3, "kGuild_BuffShop_Buy_Result_BuyCountMax"},
                                       {4, "kGuild_BuffShop_Buy_Result_LowGuildLevel"}};

// Without a guild the level is 0, so a buff that needs level 1 or more is drawn as locked.
int32_t GuildLevel() { return Guild::Instance ? Guild::Instance->_guildInfo.level : 0; }

// An empty key means that the type has no period to name, and UpdateInfo then hides the limit
// label.
std::string_view LimitKey(ShopBuyLimitType type) {
    switch (type) {
        case kShopBuyLimitType_Weekly:
            return "Guild_Buff_WeekLimit";
        case kShopBuyLimitType_Monthly:
            return "Guild_Buff_MonthLimit";
        case kShopBuyLimitType_Daily:
            return "Guild_Buff_DayLimit";
        default:
            return {};
    }
}

}  // namespace

void GuildBuffShopListSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_BuffName, Label_Time, Label_BuffInfo, Label_Price, Label_LimitCount, Label_LimitLevel,
                Label_ApplyTime, SL_BtnPurchase, SL_BtnExtend, Button_Purchase, Button_Extend);
    VOSK_METHODS(OnClick_Purchase, OnClick_Extend);
}

// The pointer is kept, so the table row must outlive this slot. The state is not touched here;
// UpdateInfo draws whatever the slot already holds.
void GuildBuffShopListSlotUI::SetSlot(const GuildShopTableData* data) {
    _data = data;
    if (!data) return;
    SL_BtnPurchase->SetText(GetText("Btn_Guild_BuffBuy"));
    SL_BtnExtend->SetText(GetText("Btn_Guild_Extension"));
    Label_BuffName->SetText(data->Name);
    Label_Time->SetText(SystemUtil::TimeString(data->DurationTime));
    const BuffTableData* buff = BuffTable::GetDataFromID(data->BuffID);
    // A shop entry may name a buff that its table lacks; the description is then blank and the row
    // can still be sold.
    Label_BuffInfo->SetText(buff ? GuildBuffLines(*buff) : std::string());
    Label_Price->SetText(FormatAmount(data->CostCount));
    UpdateInfo();
}

void GuildBuffShopListSlotUI::UpdateInfo() {
    // Must come first: a countdown left running would go on writing the label and the state while
    // the paths below hide them.
    StopRoutine(kBuffTimer);
    if (!_data) return;
    // A row the server sent nothing for counts as not bought and not in force. From here on the
    // state exists, which the lines below, EndBuffTimer and the purchase click rely on.
    if (!_info) _info = GuildBuffShopInfo{._tid = _data->ID, ._buyCount = 0, ._endTime = 0};
    // The limit is shown when it has both a positive count and a named period. Weekly with a limit
    // of 3 and one purchase passes 1 and 3 to the text; a limit of 0 hides the label.
    const std::string_view limitKey = _data->LimitCount > 0 ? LimitKey(_data->LimitType) : std::string_view();
    Label_LimitCount->SetActive(!limitKey.empty());
    if (!limitKey.empty()) Label_LimitCount->SetText(GetText(limitKey, _info->_buyCount, _data->LimitCount));
    // Too low a level hides even the remaining time. The return matters, since UpdateButton does
    // not look at the level: a level 4 guild would otherwise be offered a level 5 buff.
    if (GuildLevel() < _data->GuildLv) {
        Label_LimitLevel->SetActive(true);
        Label_LimitLevel->SetText(GetText("Guild_Buff_GLvLimit", _data->GuildLv));
        Button_Purchase->SetActive(false);
        Button_Extend->SetActive(false);
        Label_ApplyTime->SetActive(false);
        return;
    }
    Label_LimitLevel->SetActive(false);
    if (_info->_endTime <= 0) {
        Label_ApplyTime->SetActive(false);
    } else {
        EndBuffTimer();
    }
    UpdateButton();
}

// Shows at most one of the two buttons, and neither to ordinary members or once the limit is used
// up.
void GuildBuffShopListSlotUI::UpdateButton() {
    const bool isManager = Guild::Instance && Guild::Instance->IsGuildManager();
    // With a limit of 3, the third purchase also ends extensions. A limit of 0 or less never
    // counts as spent.
    const bool isSpent = _data && _data->LimitCount > 0 && _info && _info->_buyCount >= _data->LimitCount;
    if (!isManager || !_info || isSpent) {
        Button_Purchase->SetActive(false);
        Button_Extend->SetActive(false);
        return;
    }
    const bool isInForce = _info->_endTime > 0;
    Button_Purchase->SetActive(!isInForce);
    Button_Extend->SetActive(isInForce);
}

// The remaining time counts down in the state itself, so that a row drawn again shows what is left.
void GuildBuffShopListSlotUI::EndBuffTimer() {
    Label_ApplyTime->SetActive(true);
    // The callback reads the state without a check, so whoever calls ClearInfo must call
    // UpdateInfo before the next tick, as the list reply does.
    StartRoutine(CountDownSeconds(_info->_endTime,
                                  [this](int64_t left) {
                                      _info->_endTime = left;
                                      if (left > 0) {
                                          Label_ApplyTime->SetText(SystemUtil::TimeString(double(left)));
                                          return;
                                      }
                                      Label_ApplyTime->SetActive(false);
                                      // The state now holds no time left, so the extension button
                                      // gives way to the purchase button without a message from
                                      // the server.
                                      UpdateButton();
                                  }),
                 kBuffTimer);
}

void GuildBuffShopListSlotUI::OnClick_Purchase() {
    if (_info && GuildShopAndBuffUI::Instance) GuildShopAndBuffUI::Instance->Send_C2S_Guild_BuffShop_Buy(_info->_tid);
}

// An extension is the same request as a purchase; the reply handler tells them apart by the time
// the row had left.
void GuildBuffShopListSlotUI::OnClick_Extend() { OnClick_Purchase(); }

void GuildShopAndBuffUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_BuffName, SL_BuffTime, SL_BuffInfo, SL_BuffPrice, SL_BuffApply, SL_GuildPoint, SL_Tip,
                Label_GuildPoint, Table_BuffSlots, ScrollVIew_BuffSlot, Res_GuildBuffListSlot);
}

void GuildShopAndBuffUI::OnCreate() {
    _guildBuffList.Bind(Res_GuildBuffListSlot, Table_BuffSlots->Object());
    VOSK_HANDLE(S2C_Guild_BuffShop_List);
    VOSK_HANDLE(S2C_Guild_BuffShop_Buy);
}

void GuildShopAndBuffUI::OnStart() {
    SL_BuffName->SetText(GetText("Guild_Buff_NameInfo"));
    SL_BuffTime->SetText(GetText("Guild_Buff_DurationInfo"));
    SL_BuffInfo->SetText(GetText("Guild_Buff_OptionInfo"));
    SL_BuffPrice->SetText(GetText("Guild_Buff_CostInfo"));
    SL_BuffApply->SetText(GetText("Guild_Buff_AdaptiveInfo"));
    SL_GuildPoint->SetText(GetText("Guild_Buff_HasGuildPoint"));
    SL_Tip->SetText(GetText("Guild_Buff_GuildBuffBuyGuide01"));
}

void GuildShopAndBuffUI::Show() {
    SetActive(true);
    if (!_isCreate) {
        // Taken by reference because SetSlot keeps the address; a copy would be gone after the
        // loop step.
        for (const GuildShopTableData& row : GuildBuffShopTable::TableList()) {
            if (row.IsShow) _guildBuffList.Add().SetSlot(&row);
        }
        _isCreate = true;
    }
    // Asked on each showing, not just the first, so purchases by other managers appear. The rows
    // keep their last state until the reply comes.
    Network::Request(PacketHelper::C2S_Guild_BuffShop_List_Send);
    UpdateGuildPoint();
    Table_BuffSlots->Reposition();
    ScrollVIew_BuffSlot->ResetPosition();
}

void GuildShopAndBuffUI::Hide() { SetActive(false); }

void GuildShopAndBuffUI::Send_C2S_Guild_BuffShop_Buy(int32_t _tid) {
    Network::Request(PacketHelper::C2S_Guild_BuffShop_Buy_Send, _tid);
}

void GuildShopAndBuffUI::UpdateGuildPoint() {
    Label_GuildPoint->SetText(FormatAmount(Guild::Instance ? Guild::Instance->_guildInfo.guildPoint : 0));
}

// A row's state always names the row's own buff.
GuildBuffShopListSlotUI* GuildShopAndBuffUI::FindRow(int32_t tid) const {
    // Null for a buff that the table hides or when the rows are not built yet, so callers check
    // the result.
    return _guildBuffList.Find([&](const GuildBuffShopListSlotUI& row) { return row.Data() && row.Data()->ID == tid; });
}

// The list holds every buff that the guild has a state for, so a row that it leaves out has none: a buff of the
// player's former guild never stays in force here.
void GuildShopAndBuffUI::Recv_S2C_Guild_BuffShop_List(const std::vector<GuildBuffShopInfo>& guildBuffShopInfoList) {
    for (const Ref<GuildBuffShopListSlotUI>& row : _guildBuffList) row->ClearInfo();
    for (const GuildBuffShopInfo& info : guildBuffShopInfoList) {
        if (GuildBuffShopListSlotUI* row = FindRow(info._tid)) row->SetInfo(info);
    }
    // Drawn after all states are in, so that rows left out of the list are redrawn too and lose
    // their old countdown.
    for (const Ref<GuildBuffShopListSlotUI>& row : _guildBuffList) row->UpdateInfo();
}

// The points shown are the last that the server gave, whether or not a row shows the buff it sold.
void GuildShopAndBuffUI::Recv_S2C_Guild_BuffShop_Buy(uint8_t result, int32_t buyBuffTID, int32_t buyCount,
                                                     int64_t endTime, int64_t guildPoint) {
    if (result == 0) {
        if (Guild::Instance) Guild::Instance->_guildInfo.guildPoint = guildPoint;
        if (GuildBuffShopListSlotUI* row = FindRow(buyBuffTID)) {
            // Read before SetInfo replaces the state. With 0 left before and 3600 after, the toast
            // must announce a new buff, not an extension.
            const bool isInForce = row->Info() && row->Info()->_endTime > 0;
            Toast(isInForce ? "NoticeMessage_Guild_Buffextension" : "NoticeMessage_Guild_BuffAdaptive");
            row->SetInfo({._tid = buyBuffTID, ._buyCount = buyCount, ._endTime = endTime});
            row->UpdateInfo();
        }
    } else {
        // Of the refusals, only the one for too few points updates the total, correcting the
        // figure that made the purchase look affordable.
        if (result == 1 && Guild::Instance) Guild::Instance->_guildInfo.guildPoint = guildPoint;
        ToastResult(kBuyRefusals, result);
    }
    UpdateGuildPoint();
}

}  // namespace vosk
