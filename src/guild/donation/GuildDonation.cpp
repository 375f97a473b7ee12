// The information tab's donation button, its dot and the donation's answer.

#include "guild/core/GuildInfoUI.h"
#include "guild/core/GuildUI.h"
#include "guild/donation/GuildPopupDonation.h"
#include "network/Network.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "wire/GuildContentMessages.h"

namespace vosk {
namespace {

// Holds success as well as refusals, because the answer's handler toasts the result whatever it
// is.
constexpr ResultText kDonationResults[] = {
    {0, "NoticeMessage_Guild_DonationComplete"},
    {1, "NoticeMessage_Guild_CostNotEnough"},
    {2, "NotGuildMember"},
    {3, "NoticeMessage_Guild_DonationCountZero"},
    {4, "NoticeMessage_Guild_GuildDonationTotalCountZero"},
    {5, "kGuild_Donation_Result_InventoryFull"},
};

using RedDot = GuildInfoUI::GuildInfoRedDotType;

}  // namespace

// donationCount is what the member has left, so the button shows donations made out of the daily
// number: with 3 a day and 1 left, it gets 2 and 3.
void GuildInfoUI::DrawDonationButton() {
    const int32_t daily = GuildPopupDonation::DailyDonations();
    SL_BtnDonation->SetText(GetText("Btn_Guild_Donation", daily - Guild::Instance->_guildInfo.donationCount, daily));
}

void GuildInfoUI::OnClickDonation() {
    // This button opens the popup only with a donation left; otherwise a dot that is still lit is
    // put out below.
    if (Guild::Instance->_guildInfo.donationCount != 0) return GuildPopDonation->Show();
    Toast("NoticeMessage_Guild_DonationCountZero");
    if (IsRedDotShown(RedDot::kDonation)) HideRedDot(RedDot::kDonation);
}

void GuildInfoUI::DonationRedDotProgress() {
    if (Guild::Instance->_guildInfo.donationCount != 0) {
        ShowRedDot(RedDot::kDonation);
    } else if (IsRedDotShown(RedDot::kDonation)) {
        HideRedDot(RedDot::kDonation);
    }
}

void GuildInfoUI::Send_C2S_Guild_Donation(GuildDonationType type) {
    Network::Request(PacketHelper::C2S_Guild_Donation_Send, static_cast<uint8_t>(type));
}

void GuildInfoUI::Recv_S2C_Guild_Donation(uint8_t result, uint8_t, uint8_t donationCount, uint8_t tDonationCount) {
    ToastResult(kDonationResults, result);
    GuildInfo& guild = Guild::Instance->_guildInfo;
    // The counts are stored before the popup and the button are redrawn, since both read them from
    // _guildInfo. A refusal leaves the counts alone.
    if (result == 0) {
        guild.donationCount = donationCount;
        guild.tDonationCount = tDonationCount;
        GuildPopDonation->Show();
        DrawDonationButton();
    }
    // Runs after a refusal too, so the dot again agrees with the count that is held.
    DonationRedDotProgress();
}

}  // namespace vosk
