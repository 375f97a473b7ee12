#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"
#include "wire/GuildRaidInfo.h"

namespace vosk {

class Button;
class ItemSlotUI;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Widget;
struct GuildRaidTableData;

enum GuildRaidStateEnum : uint8_t { kGuildRaidStateEnum_Close, kGuildRaidStateEnum_Open, kGuildRaidStateEnum_Clear };

/// One raid of the guild: its boss and drops, the time left while it is open, and the button that opens or enters it.
class GuildRaidPanelUI : public Component {
    VOSK_COMPONENT(GuildRaidPanelUI, Component)

public:
    void OnCreate() override;
    /// A raid without a row leaves the panel as it was; a boss without one leaves what it shows.
    void SetPanel(const GuildRaidInfo& info);
    void SetEnterButton();
    void OnClick_Entrance();
    void StopCountdown();

    const GuildRaidInfo& Info() const { return _info; }
    const GuildRaidTableData* Data() const { return _data; }

private:
    void StartCountdown();

    GuildRaidInfo _info{};
    const GuildRaidTableData* _data = nullptr;
    GuildRaidStateEnum _raidState = kGuildRaidStateEnum_Close;

    Ref<Label> Label_BossName, Label_RaidName, Label_LevelLimit, Label_EntranceTime, Label_Clear, Label_Button;
    Ref<Sprite> Sprite_Boss, Sprite_Button;
    Ref<Widget> Obj_Clear, Content;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    Ref<TableLayout> Table_Drop;
    Ref<ScrollView> ScrollView_Drop;
    RowList<ItemSlotUI> _ItemSlots;
};

/// The guild's raids: the keys it holds and a panel for each raid, as the server tells them on every opening.
class GuildRaidUI : public WindowUI {
    VOSK_COMPONENT(GuildRaidUI, WindowUI)

public:
    static inline Ref<GuildRaidUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    /// Neither enters the window stack: the raid window lies over the guild window, which closes it with itself.
    void Show() override;
    void Hide() override;

    /// At most once a second.
    void OnClick_Refresh();
    void OnClick_Close();
    void Send_GuildRaid_Info();
    void Send_GuildRaid_Open(int32_t raidTID);
    void Send_GuildRaid_Join(int32_t raidTID);

    int32_t KeyCount() const { return _keyCount; }
    const std::vector<Ref<GuildRaidPanelUI>>& Panels() const { return _guildRaidPanel; }

private:
    void Recv_S2C_GuildRaid_Info(int32_t keyCount, const std::vector<GuildRaidInfo>& raids);
    void Recv_S2C_GuildRaid_Open(uint8_t result);
    void Recv_S2C_GuildRaid_Join(uint8_t result);

    Ref<Label> SL_Tip, SL_Key, Label_KeyCount, SL_Refresh;
    std::vector<Ref<GuildRaidPanelUI>> _guildRaidPanel;
    int32_t _keyCount = 0;
    double _refresh_LastTime = 0;
};

}  // namespace vosk
