#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class Label;
class Sprite;
struct GuildDonationData;

/// The guild's two donations, by ruby and by gold: what each costs and gives, and how many are left today.
class GuildPopupDonation : public WindowUI {
    VOSK_COMPONENT(GuildPopupDonation, WindowUI)

public:
    /// The rows of the two donations.
    static constexpr int32_t DIA_TABLE_ID = 1001;
    static constexpr int32_t PURCELL_TABLE_ID = 2001;

    static inline Ref<GuildPopupDonation> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override;

    void OnClickClose() { Hide(); }
    void OnClick_DiaDonation();
    void OnClidk_GoldDonation();
    void OnClick_Guide();
    void Send_Guild_Dia_Doantion();
    void Send_Guild_Gold_Doantion();

    /// Today's donations: each member's, and the guild's as a whole.
    static int32_t DailyDonations();

private:
    /// The half of one donation, which stays as it is first drawn.
    static void DrawHalf(const GuildDonationData& row, Sprite& costIcon, Label& cost, Label& guildPoint,
                         ItemSlotUI& reward);
    /// The guild experience of one half, drawn with the counts.
    static void DrawGuildExp(const GuildDonationData* row, Label& guildExp);
    void Donate(const GuildDonationData* row, int64_t balance, uint8_t type);

    Ref<Label> SL_Title, Label_DonationCount, Label_DonationTotalCount;
    Ref<Label> SL_DiaDonation, SL_DiaDonationValue, Label_DiaDonationValue, SL_DiaReward, Label_DiaGuildExp,
        Label_DiaGuildPoint, SL_BtnDiaDonation;
    Ref<Sprite> Sprite_DiaDonation;
    Ref<ItemSlotUI> ItemSlotUI_DiaReward;
    Ref<Label> SL_GoldDonation, SL_GoldDonationValue, Label_GoldDonationValue, SL_GoldReward, Label_GoldGuildExp,
        Label_GoldGuildPoint, SL_BtnGoldDonation;
    Ref<Sprite> Sprite_GoldDonation;
    Ref<ItemSlotUI> ItemSlotUI_GoldReward;
    const GuildDonationData* _diaData = nullptr;
    const GuildDonationData* _goldData = nullptr;
};

}  // namespace vosk
