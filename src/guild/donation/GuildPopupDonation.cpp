/*
 * Shows the two guild donations and takes the player from a button press to the request. OnStart
 * draws what does not change, the captions, costs and item rewards; Show draws the counts and
 * guild experience and looks up the rows that the buttons use. A press goes through Donate, which
 * checks the balance and asks for confirmation, then through the information tab, which sends the
 * request. A successful answer updates Guild::Instance->_guildInfo there and calls Show again, so
 * the popup keeps no counts of its own.
 */
#include "guild/donation/GuildPopupDonation.h"

#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/core/GuildInfoUI.h"
#include "guild/core/GuildUI.h"
#include "guild/donation/GuildDonationTable.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void GuildPopupDonation::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Title, Label_DonationCount, Label_DonationTotalCount, SL_DiaDonation, SL_DiaDonationValue,
                Label_DiaDonationValue, SL_DiaReward, Label_DiaGuildExp, Label_DiaGuildPoint, SL_BtnDiaDonation,
                Sprite_DiaDonation, ItemSlotUI_DiaReward, SL_GoldDonation, SL_GoldDonationValue,
                Label_GoldDonationValue, SL_GoldReward, Label_GoldGuildExp, Label_GoldGuildPoint, SL_BtnGoldDonation,
                Sprite_GoldDonation, ItemSlotUI_GoldReward);
    VOSK_METHODS(OnClickClose, OnClick_DiaDonation, OnClidk_GoldDonation, OnClick_Guide);
}

void GuildPopupDonation::OnCreate() { SetActive(false); }

// The information tab's button reads the same figure, so both work from one daily number.
int32_t GuildPopupDonation::DailyDonations() { return GlobalTable::Note("Guild_Donation_Reset_Count"); }

void GuildPopupDonation::OnStart() {
    SL_Title->SetText(GetText("PopUp_Title_GuildDonation"));
    SL_DiaDonation->SetText(GetText("PopUp_Info_DiaDonation"));
    SL_GoldDonation->SetText(GetText("PopUp_Info_PercellDonation"));
    for (Label* label : {SL_DiaDonationValue.Get(), SL_GoldDonationValue.Get()}) {
        label->SetText(GetText("PopUp_Info_DonationCost"));
    }
    for (Label* label : {SL_DiaReward.Get(), SL_GoldReward.Get()}) label->SetText(GetText("PopUp_Info_DonationReward"));
    for (Label* label : {SL_BtnDiaDonation.Get(), SL_BtnGoldDonation.Get()}) {
        label->SetText(GetText("Btn_Guild_Donation01"));
    }
    // Without its row a half keeps what the layout gave it.
    if (const GuildDonationData* dia = GuildDonationTable::GetProperty(DIA_TABLE_ID)) {
        DrawHalf(*dia, *Sprite_DiaDonation, *Label_DiaDonationValue, *Label_DiaGuildPoint, *ItemSlotUI_DiaReward);
    }
    if (const GuildDonationData* gold = GuildDonationTable::GetProperty(PURCELL_TABLE_ID)) {
        DrawHalf(*gold, *Sprite_GoldDonation, *Label_GoldDonationValue, *Label_GoldGuildPoint, *ItemSlotUI_GoldReward);
    }
}

// The two item lookups stand apart: a missing cost item leaves only the icon undrawn and a missing
// reward item only the slot, while cost and guild points are written in any case.
void GuildPopupDonation::DrawHalf(const GuildDonationData& row, Sprite& costIcon, Label& cost, Label& guildPoint,
                                  ItemSlotUI& reward) {
    if (const ItemTableData* item = ItemTable::GetProperty(row.CostItemID)) {
        costIcon.SetSprite(GetItemSubTypePopupAtlas(*item), item->IconID);
    }
    cost.SetText(FormatAmount(row.DonationCost));
    guildPoint.SetText(FormatAmount(row.RewardGuildPoint));
    if (ItemTable::GetProperty(row.RewardItemID)) {
        reward.SetOnlyIcon();
        reward.ShowTemplate(row.RewardItemID, row.RewardItemCount);
    }
}

void GuildPopupDonation::DrawGuildExp(const GuildDonationData* row, Label& guildExp) {
    if (row) guildExp.SetText(GetText("PopUp_Info_DiaDonatioGuildExpReward", FormatAmount(row->RewardGuildExp)));
}

void GuildPopupDonation::Show() {
    WindowUI::Show();
    const GuildInfo& guild = Guild::Instance->_guildInfo;
    Label_DonationCount->SetText(GetText("PopUp_Info_TodayDonationRemainCount", guild.donationCount));
    // The buttons pass these pointers to Donate, so they must be set before a press can lead
    // anywhere; either is null when its row is missing.
    _diaData = GuildDonationTable::GetProperty(DIA_TABLE_ID);
    _goldData = GuildDonationTable::GetProperty(PURCELL_TABLE_ID);
    DrawGuildExp(_diaData, *Label_DiaGuildExp);
    DrawGuildExp(_goldData, *Label_GoldGuildExp);
    const GuildData* level = Guild::Instance->GuildTableData();
    // tDonationCount counts donations made, unlike donationCount, which counts those left. With 3
    // a day, 20 members at this level and 12 made, 3 * 20 - 12 leaves 48. The widening comes first
    // so that the product is taken in 64 bits.
    const int64_t guildLeft = int64_t{DailyDonations()} * (level ? level->MemberNumber : 0) - guild.tDonationCount;
    Label_DonationTotalCount->SetText(GetText("PopUp_Donation_RemainGuildTotalCountInfo", guildLeft));
}

void GuildPopupDonation::Hide() { WindowUI::Hide(); }

// Donate does not check which currency it is given, so row, balance and type must be matched here
// and in the gold handler.
void GuildPopupDonation::OnClick_DiaDonation() {
    Donate(_diaData, MyCharacterInfo::Instance->GetRubyCount(), kGuildDonationType_Dia);
}

void GuildPopupDonation::OnClidk_GoldDonation() {
    Donate(_goldData, MyCharacterInfo::Instance->GetGoldCount(), kGuildDonationType_PerCell);
}

// A half without its row sends nothing. The count left is the server's to judge.
void GuildPopupDonation::Donate(const GuildDonationData* row, int64_t balance, uint8_t type) {
    if (!row) return;
    // A balance equal to the cost passes: at a cost of 100, 100 goes on and 99 gets the notice.
    if (balance < row->DonationCost) return Toast("NoticeMessage_Guild_CostNotEnough");
    const std::string text =
        Format("{0}\n{1}\n\n{2}", GetText("PopUp_Info_CheckDonation"), GetText("PopUp_Info_CantDonationCostReturn"),
               GetText("PopUp_Info_TodayDonationRemainCount", Guild::Instance->_guildInfo.donationCount));
    // Nothing is sent until the player confirms. Each lambda has its own type, so both are wrapped
    // in std::function to give the conditional one type.
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kPayment,
         .title = GetText("PopUp_Title_GuildDonation"),
         .text = text,
         .payment = {row->CostItemID, row->DonationCost},
         .confirm = type == kGuildDonationType_Dia ? std::function<void()>([this] { Send_Guild_Dia_Doantion(); })
                                                   : std::function<void()>([this] { Send_Guild_Gold_Doantion(); })});
}

void GuildPopupDonation::Send_Guild_Dia_Doantion() {
    GuildUI::Instance->_guildInfoUI->Send_C2S_Guild_Donation(kGuildDonationType_Dia);
}

void GuildPopupDonation::Send_Guild_Gold_Doantion() {
    GuildUI::Instance->_guildInfoUI->Send_C2S_Guild_Donation(kGuildDonationType_PerCell);
}

void GuildPopupDonation::OnClick_Guide() {
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kMessage,
                                        .title = GetText("PopUp_Title_RemainGuildTotalCount"),
                                        .text = GetText("PopUp_Guide_RemainGuildTotalCount")});
}

}  // namespace vosk
