#pragma once

#include "ui/shared/RowList.h"
#include "wire/SiegeEntryGuildInfo.h"
#include "wire/SiegeInfo.h"

namespace vosk {

class Button;
class Label;
class ScrollView;
class SiegePageUI;
class Sprite;
class TableLayout;
class Widget;
struct SiegeTableData;

enum Siege_Entry_JoinRequest_Result : uint8_t {
    kSiege_Entry_JoinRequest_Result_Success,
    kSiege_Entry_JoinRequest_Result_AlreadyEntryGuild,
    kSiege_Entry_JoinRequest_Result_NotEnoughGuildPoint,
    kSiege_Entry_JoinRequest_Result_NotGuildManager,
    kSiege_Entry_JoinRequest_Result_MaxEntry,
    kSiege_Entry_JoinRequest_Result_OverTime,
    kSiege_Entry_JoinRequest_Result_LowGuildLevel,
};

/// One castle of the list: its lord, its tax and the time to its siege, or to the end of the one that runs.
class SiegeCastleSlotUI : public Component {
    VOSK_COMPONENT(SiegeCastleSlotUI, Component)

public:
    void OnCreate() override;
    void OnClick_CastleSlot();
    void SetSlotData(const SiegeTableData* Data, const SiegeInfo& cSiegeInfo, int idx);
    void SetFx(bool isOn);
    /// The countdown of the selected castle, which the phase redraws each second.
    void SetTime(std::string_view caption, std::string_view time);

    const SiegeTableData* _tableData = nullptr;
    /// 1-based, as the castle ids are.
    int sSlotIdx = -1;

private:
    Ref<SceneObject> Obj_ClickFX;
    Ref<Label> Label_CastleName, Label_GuildName, Label_GuildMaster, Label_Tax, Label_SiegeTimePrevText,
        Label_SiegeTime, SL_Tax, SL_Own_Guild, SL_Own_GuildMaster;
};

/// One guild that has entered a castle's siege, marked as the player's guild's enemy, ally, or neither.
class SiegeAssultGuildSlot : public Component {
    VOSK_COMPONENT(SiegeAssultGuildSlot, Component)

public:
    enum class AllianceState { None = -1, Hostile, Neutral, Alliance, End };

    void OnCreate() override;
    void SetSlotData(const SiegeEntryGuildInfo& Info, ScrollView* parent);

    AllianceState State() const { return _state; }
    int64_t GuildUID() const { return _info._guildUID; }

private:
    Ref<Label> Label_GuildName, Label_Enemy, Label_Alliance, Label_Neutrality;
    Ref<Sprite> Sprite_GuildBg, Sprite_GuildMark;
    SiegeEntryGuildInfo _info;
    AllianceState _state = AllianceState::None;
};

/// The siege tab: the castles at the left, the selected one with its lord, tax and phase in the middle, and the guilds
/// that entered its siege at the right. The guild declares its assault and enters the siege from here.
class SiegePageUI : public Component {
    VOSK_COMPONENT(SiegePageUI, Component)

public:
    void OnCreate() override;
    /// The first time the window shows.
    void StartPage();
    void Show();
    void Hide();
    void OnClick_Btn_Close() { Hide(); }

    /// The phase text and the buttons that the phase allows.
    void SiegeTimeSetting();
    /// The countdown of the selected castle's row.
    void LeftCastleListTimeSetting();
    void OptiCastleList();
    void LeftCastleCreate();
    void LeftCastleListSetting();
    void CenterCastleManageSetting();
    void DeclareBtnSetting();
    void ResetFx();
    void ResetGuildList();
    void RightAttendListSetting() { Send_C2S_Siege_Entry_Guild_List(); }
    void Send_C2S_Siege_Entry_Guild_List();

    /// A tap on a castle row: it becomes the selected castle.
    void SelectCastle(int castleTID);

    void OnClick_RefereshAssultGuildList() { Send_C2S_Siege_Entry_Guild_List(); }
    void OnClick_SiegeDeclare();
    void OnCliCk_SiegeEntrance();
    void OnClick_DetailTax();
    void OnClick_DetailContinuousBuff();

    size_t CastleRowCount() const { return List_CastleSlot.size(); }
    const SiegeCastleSlotUI& CastleRow(size_t index) const { return List_CastleSlot[index]; }
    size_t EntryRowCount() const { return _entryRows.size(); }
    const SiegeAssultGuildSlot& EntryRow(size_t index) const { return _entryRows[index]; }

    /// The selected castle id: 1-based, as its table id and its list position plus one.
    int32_t sClickCastleTID = -1;

private:
    /// The castle name and description of the selected castle; hidden without its row.
    void CastleTextSetting();
    /// The selected castle's highlight, texts, lord, cost and phase.
    void ShowSelectedCastle();
    void ShowEntries(const SiegeTableData& castle, const std::vector<SiegeEntryGuildInfo>& entries);
    void Recv_S2C_Siege_Entry_JoinRequest(uint8_t result, int32_t siegeTID,
                                          const std::vector<SiegeEntryGuildInfo>& siegeEntryGuildInfoList);
    void Recv_S2C_Siege_Entry_List(int32_t siegeTID, const std::vector<SiegeEntryGuildInfo>& siegeEntryGuildInfoList);

    RowList<SiegeCastleSlotUI> List_CastleSlot;
    RowList<SiegeAssultGuildSlot> _entryRows;
    Ref<SiegeCastleSlotUI> Res_CastleSlot;
    Ref<SiegeAssultGuildSlot> Res_GuildSlot;
    Ref<TableLayout> Table_CastleList, Table_GuildList;
    Ref<ScrollView> ScrollView_CastleList, ScrollView_GuildList;
    /// The lord panel's widgets, shown while castles are known, and its label for when none is.
    std::vector<Ref<Widget>> List_ExistLordGrp, List_NonExistLordGrp;
    Ref<Widget> Obj_LordEmblem, Obj_ContinuousOccupation;
    Ref<Sprite> Sprite_LordGuildBg, Sprite_LordGuildMark;
    Ref<Button> Btn_AssultDeclare, Btn_SiegeEntrance;
    Ref<Label> Label_DeclareCost, Label_SiegeTimer, Label_SiegeTimerEmphasize, Label_Nothing, Label_CastleName,
        Label_CastleInfo, Label_CastleManageTariffValue, Label_CastleManageCollectTaxValue,
        Label_ContinuousOccupationValue, Label_AttendSiegeGuildCnt, Label_LordGuildName, Label_LordGuildMasterNickName,
        Label_LordGuildNothing, SL_CastleMaster, SL_Superintend, SL_Exchange_Tax, SL_Accumulation_Tax, SL_Win_Buff,
        SL_ContinuousOccupation, SL_Participation_Guild, SL_Proclamation, SL_Enter;
};

}  // namespace vosk
