#pragma once

#include "ui/shared/RowList.h"
#include "wire/PVPHistoryInfo.h"

namespace vosk {

class Button;
class ItemSlotUI;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Widget;

enum PVP_History_Ridicule_Result : uint8_t {
    kPVP_History_Ridicule_Result_Success,
    kPVP_History_Ridicule_Result_AlreadyUse,
    kPVP_History_Ridicule_Result_TimeOver,
    kPVP_History_Ridicule_Result_NotEnoughCostItem,
    kPVP_History_Ridicule_Result_NotFoundHistory,
    kPVP_History_Ridicule_Result_MismatchType,
};

enum PVP_History_LocationCheck_Result : uint8_t {
    kPVP_History_LocationCheck_Result_Success,
    kPVP_History_LocationCheck_AlreadyUse,
    kPVP_History_LocationCheck_TimeOver,
    kPVP_History_LocationCheck_NotEnoughCostItem,
    kPVP_History_LocationCheck_NotFoundHistory,
    kPVP_History_LocationCheck_AttackerLogout,
    kPVP_History_LocationCheck_MismatchType,
};

/// What an entry of the history says of its fight.
enum PVPHistoryResult : uint8_t {
    /// The player killed the other character.
    kPVPHistory_Kill,
    /// The other character killed the player.
    kPVPHistory_Dead,
};

/// One fight of the history: when, how it ended, and the other character with its guild.
class PVPHistorySlotUI : public Component {
    VOSK_COMPONENT(PVPHistorySlotUI, Component)

public:
    static constexpr std::string_view TimeFormat = "yyyy-MM-dd tt hh:mm";

    void SetSlot(const PVPHistoryInfo& entry, ScrollView* scrollView);
    void Selected(bool isSelected);
    void OnClickSlot();

    const PVPHistoryInfo& info() const { return _info; }
    PVPHistoryInfo& info() { return _info; }
    /// The other character's name, with whatever markup it was written with taken out.
    std::string TargetName() const;
    void ShowUnseenMark(bool isShown);
    bool IsUnseenMarkShown() const;

private:
    PVPHistoryInfo _info;
    Ref<Label> Label_PVPTime, Label_PVPResult, Label_PVPTarget, Label_GuildName;
    Ref<Sprite> Sprite_GuildBg, Sprite_GuildMark;
    Ref<Widget> Sprite_RedDot, Obj_Selected;
};

/// The history tab: the server's list of the player's recent kills and deaths, the details of the chosen one, and the
/// two paid actions of a fresh entry: mocking the victim of a kill, and finding the map of the killer.
class PVPHistoryUI : public Component {
    VOSK_COMPONENT(PVPHistoryUI, Component)

public:
    /// The prefix of the stored key that marks an entry as seen on this device.
    static constexpr std::string_view kSeenKey = "PvP_Contents_uid";
    enum ButtonType { kMock, kLocation };

    void OnCreate() override;
    void OnStart() override;
    void Show();
    void Hide();
    void OnClick_Btn_Close() { Hide(); }

    void OnSelectSlot(PVPHistorySlotUI& slot);
    void OnClickMock();
    void OnClickLocation();

    size_t SlotCount() const { return _slotList.size(); }
    PVPHistorySlotUI* SelectedSlot() const { return _selectSlotUI; }
    bool IsButtonEnabled(ButtonType button) const;

private:
    void ClearDetails();
    void SetButtonEnable(ButtonType button, bool enabled);
    void MarkUnseen(PVPHistorySlotUI& slot);
    /// False, with the selection unchanged, when no row holds that entry.
    bool SelectByUID(int64_t uid);
    /// Closes the paid action of the selected entry and shows that again.
    void EndSelectedAction();
    Routine CountDown(int64_t seconds);
    void ShowEndTime();

    void Recv_S2C_PVPHistory_List(const std::vector<PVPHistoryInfo>& historyInfos);
    void Recv_PVP_History_Ridicule(uint8_t result, int64_t pvpHistoryUID);
    void Recv_PVP_History_LocationCheck(uint8_t result, int32_t worldMapTableID, int64_t pvpHistoryUID);

    RowList<PVPHistorySlotUI> _slotList;
    Ref<PVPHistorySlotUI> _selectSlotUI;
    float _updateRealTime = 0;
    std::vector<Ref<ItemSlotUI>> _itemSlotUI;

    Ref<TableLayout> _table;
    Ref<ScrollView> _scrollView;
    Ref<PVPHistorySlotUI> Res_PVPHistorySlotUI;
    Ref<Widget> SL_EmptyHistory;
    Ref<Label> Label_Attacker_Name, Label_Attacker_Honor, Label_Victim_Name, Label_Victim_Honor, Label_Time;
    std::vector<Ref<Sprite>> Sprite_BtnMock, Sprite_BtnLocation;
    Ref<Label> SL_BtnMock, SL_BtnMockCost, SL_BtnLocation, SL_BtnLocationCost;
};

}  // namespace vosk
