#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "wire/GuildHouseInfo.h"

namespace vosk {

class CostView;
class Label;
class Widget;
struct GuildHouseTableData;

/// One guild house: locked below its guild level, else to rent, or rented with its remaining time, its extension and
/// its entrance.
class GuildDominionSlotUI : public Component {
    VOSK_COMPONENT(GuildDominionSlotUI, Component)

public:
    void SetSlot(const GuildHouseTableData& data);
    /// Stores the rent; `UpdateSlot` draws it.
    void SetInfo(const GuildHouseInfo& info) { Info = info; }
    void ClearInfo() { Info.reset(); }
    void UpdateSlot();
    void OpenButtonSet();
    void DisableButton();

    void OnClick_Open();
    void OnClick_Extension();
    void OnClick_Entrance();

    const GuildHouseTableData* Data = nullptr;
    std::optional<GuildHouseInfo> Info;

private:
    void StartCountdown();
    void Send_GuildHouse_Buy_Open();
    void Send_GuildHouse_Buy_Extend();
    static void Send_GuildHouseTeleprot();

    Ref<Label> Label_Name, Label_LimitLevel, Label_Info, Label_LimitedTime, SL_BtnOpen, SL_BtnExtention, SL_BtnJoin;
    Ref<Widget> Button_Open, Button_Extention, Button_Join;
    Ref<CostView> Obj_OpenCost;
};

/// The guild window's guild houses: one pre-placed row for each house of the table, in table order, which managers
/// rent and extend for the house's price and members enter with the teleport scroll.
class GuildDominion : public Component {
    VOSK_COMPONENT(GuildDominion, Component)

public:
    static inline Ref<GuildDominion> Instance;

    void OnCreate() override;
    void Show();
    void Hide();

    void Send_C2S_Guild_House_List();
    void Send_C2S_Guild_House_Buy(int32_t _tid);

    const std::vector<Ref<GuildDominionSlotUI>>& Rows() const { return _houseSlotUI; }
    bool IsLocked() const;

private:
    void Recv_S2C_Guild_House_List(const std::vector<GuildHouseInfo>& guildHouseInfoList);
    void Recv_S2C_Guild_House_Buy(uint8_t result, int32_t guildHouseTID, int64_t endTime);

    std::vector<Ref<GuildDominionSlotUI>> _houseSlotUI;
    Ref<Widget> Obj_LockMessage;
    Ref<Label> SL_LockNotice;
    bool _isFirstSet = false;
    /// Without a house in the table nothing unlocks the page.
    std::optional<int32_t> _limitLevel;
    /// No guild's uid before the first filling.
    int64_t _prevGuildUID = INT64_MIN;
};

}  // namespace vosk
