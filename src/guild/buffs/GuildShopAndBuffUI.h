#pragma once

#include <optional>

#include "ui/shared/RowList.h"
#include "wire/GuildBuffShopInfo.h"

namespace vosk {

class Label;
class ScrollView;
class TableLayout;
class Widget;
struct GuildShopTableData;

/// One buff of the guild's shop: what it does and costs, its limit, and while it is in force its remaining time.
/// Managers buy it, or extend it while it is in force.
class GuildBuffShopListSlotUI : public Component {
    VOSK_COMPONENT(GuildBuffShopListSlotUI, Component)

public:
    void SetSlot(const GuildShopTableData* data);
    void SetInfo(const GuildBuffShopInfo& info) { _info = info; }
    void ClearInfo() { _info.reset(); }
    /// Draws the limit, the level gate, the remaining time and the buttons from the state, and restarts the countdown.
    void UpdateInfo();
    void UpdateButton();
    void OnClick_Purchase();
    void OnClick_Extend();

    const GuildShopTableData* Data() const { return _data; }
    const std::optional<GuildBuffShopInfo>& Info() const { return _info; }

private:
    void EndBuffTimer();

    const GuildShopTableData* _data = nullptr;
    std::optional<GuildBuffShopInfo> _info;
    Ref<Label> Label_BuffName, Label_Time, Label_BuffInfo, Label_Price, Label_LimitCount, Label_LimitLevel,
        Label_ApplyTime, SL_BtnPurchase, SL_BtnExtend;
    Ref<Widget> Button_Purchase, Button_Extend;
};

/// The guild window's buff shop: guild-wide buffs for the guild's points, which managers buy and extend.
class GuildShopAndBuffUI : public Component {
    VOSK_COMPONENT(GuildShopAndBuffUI, Component)

public:
    static inline Ref<GuildShopAndBuffUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show();
    void Hide();

    void Send_C2S_Guild_BuffShop_Buy(int32_t _tid);
    void UpdateGuildPoint();

    const RowList<GuildBuffShopListSlotUI>& Rows() const { return _guildBuffList; }

private:
    GuildBuffShopListSlotUI* FindRow(int32_t tid) const;
    void Recv_S2C_Guild_BuffShop_List(const std::vector<GuildBuffShopInfo>& guildBuffShopInfoList);
    void Recv_S2C_Guild_BuffShop_Buy(uint8_t result, int32_t buyBuffTID, int32_t buyCount, int64_t endTime,
                                     int64_t guildPoint);

    Ref<Label> SL_BuffName, SL_BuffTime, SL_BuffInfo, SL_BuffPrice, SL_BuffApply, SL_GuildPoint, SL_Tip,
        Label_GuildPoint;
    Ref<TableLayout> Table_BuffSlots;
    Ref<ScrollView> ScrollVIew_BuffSlot;
    Ref<GuildBuffShopListSlotUI> Res_GuildBuffListSlot;
    RowList<GuildBuffShopListSlotUI> _guildBuffList;
    bool _isCreate = false;
};

}  // namespace vosk
