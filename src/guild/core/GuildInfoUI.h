#pragma once

#include "engine/scene/Component.h"
#include "guild/donation/GuildDonationTable.h"
#include "ui/shared/RedDotGroup.h"
#include "ui/shared/RowList.h"
#include "wire/GuildLightSearchInfo.h"

namespace vosk {

class Button;
class GuildAttendanceRewardUI;
class GuildPopupDonation;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
class Widget;

enum class GuildStatus { None = -1, Enemy, Alliance, neutrality, End };

/// One guild of a diplomacy list, with what a manager may do about it.
class GuildDiplomacySlotUI : public Component {
    VOSK_COMPONENT(GuildDiplomacySlotUI, Component)

public:
    enum Type { Alliance, Enemy, RecvAlliance, SendAllianceRequest };

    void SetSlot(const GuildLightSearchInfo& info, Type type, ScrollView* scrollView);
    void OnClick_Accept();
    void OnClick_Refuse();

    bool IsRedDotShown() const;
    void SetRedDot(bool isLit);

    GuildLightSearchInfo Info;
    Type _type = Alliance;

private:
    Ref<Sprite> Sprite_GuildBg, Sprite_GuildMark;
    Ref<Widget> Sprite_RedDot, Button_Accept, Button_Refuse;
    Ref<Label> Label_GuildName, Label_GuildMaster, SL_BtnAccept, SL_BtnRefuse;
};

/// The guild window's information tab: the guild's summary, the player's attendance and rewards, the donations and the
/// lists of enemy and allied guilds with the alliance requests.
class GuildInfoUI : public Component {
    VOSK_COMPONENT(GuildInfoUI, Component)

public:
    enum GuildInfoTab { None = -1, Enemy, Alliance, AllianceRequest };
    enum DiplomacyStatus { kEnemyGuild, kAllianceGuild, kSendAllianceRequest, kRecvAllianceRequest };
    enum class GuildInfoRedDotType { kEnemyGuild, kAllianceGuild, kAllianceRequest, kDonation, kTypeEnd };

    static inline Ref<GuildInfoUI> Instance;

    GuildInfoUI();
    void OnCreate() override;
    void OnStart() override;

    /// Registers the handlers of the tab, which answer also while it has never been shown.
    void AwakeAddPackets();
    void Show();
    void Hide();

    void ShowRedDot(GuildInfoRedDotType dot);
    void HideRedDot(GuildInfoRedDotType dot);
    bool IsRedDotShown(GuildInfoRedDotType dot) const { return _redDots.IsLit(static_cast<int>(dot)); }

    void OnClick_Attendance();
    // Each sends nothing while a request of its kind waits for its answer, so that a summary drawn twice asks once.
    void Send_C2S_GuildAttendance();
    void Send_C2S_GetAttendanceReward();
    void Send_C2S_GetWeeklyReward();

    // GuildDonation.cpp
    void OnClickDonation();
    /// Lights the donation dot while the player has donations left today.
    void DonationRedDotProgress();
    void Send_C2S_Guild_Donation(GuildDonationType type);

    // GuildDiplomacy.cpp
    void OnChangeGuildListTab();
    void OnClick_AddGuild();
    void OnClick_Request();
    void Send_C2S_Guild_Enemy_List();
    void Send_C2S_Guild_Alliance_List();
    void Send_C2S_Guild_Alliance_SendRequestList();
    void Send_C2S_Guild_Alliance_RecvRequestList();
    void Send_C2S_Guild_Enemy_Regist(const std::string& guildName);
    void Send_C2S_Guild_Alliance_Request(const std::string& guildName);
    void Send_C2S_Guild_Enemy_Delete(int64_t guildUID);
    void Send_C2S_Guild_Alliance_Cancel(int64_t guildUID);
    void Send_C2S_Guild_Alliance_RequestCancel(int64_t guildUID);
    void Send_C2S_Guild_Alliance_RequestReject(int64_t guildUID);
    void Send_C2S_Guild_Alliance_RequestAceept(int64_t guildUID);
    GuildStatus IsCheckStatusFromUid(int64_t guildUID) const;
    void SelectClearList(GuildInfoTab tab);

    GuildInfoTab ShownList() const { return _guildInfoTab; }
    const RowList<GuildDiplomacySlotUI>& Rows(DiplomacyStatus list) const { return ListOf(list); }

    /// Which alliance requests the request tab lists: those received, or those sent.
    bool isRequestTabInvite = false;

    Ref<GuildPopupDonation> GuildPopDonation;
    Ref<GuildAttendanceRewardUI> _guildAttendanceRewardUI;

private:
    Routine WaitForGuildInfo();
    Routine ShowWeeklyTable();
    void DrawSummary();
    void DrawAttendance();
    /// The donation button's count of what was given today.
    void DrawDonationButton();

    void Recv_S2C_Guild_Attendance(int16_t result, int16_t attendanceCount);
    void Recv_S2C_Guild_AttendanceGetReward(uint8_t result);
    void Recv_S2C_Guild_WeeklyGetReward(uint8_t result);
    // GuildDonation.cpp
    void Recv_S2C_Guild_Donation(uint8_t result, uint8_t guildDonationType, uint8_t donationCount,
                                 uint8_t tDonationCount);
    // GuildDiplomacy.cpp
    RowList<GuildDiplomacySlotUI>& ListOf(DiplomacyStatus list);
    const RowList<GuildDiplomacySlotUI>& ListOf(DiplomacyStatus list) const;
    void OpenList(GuildInfoTab tab);
    void HideAllRows();
    void FillList(DiplomacyStatus list, const std::vector<GuildLightSearchInfo>& guilds, bool isShown);
    void RemoveGuildSlot(DiplomacyStatus list, int64_t guildUID);
    bool Get_Check_Slot_RedDot(DiplomacyStatus list) const;
    void FollowRequestDot();
    void FollowListDot(DiplomacyStatus list, GuildInfoRedDotType dot);
    void DrawRequestButton();
    void Recv_S2C_Guild_Enemy_List(const std::vector<GuildLightSearchInfo>& enemyList);
    void Recv_S2C_Guild_Alliance_List(const std::vector<GuildLightSearchInfo>& enemyList);
    void Recv_S2C_Guild_Alliance_RecvRequestList(const std::vector<GuildLightSearchInfo>& enemyList);
    void Recv_S2C_Guild_Alliance_SendRequestList(const std::vector<GuildLightSearchInfo>& enemyList);
    void Recv_S2C_Guild_Enemy_Delete(uint8_t result, int64_t guildUID);
    void Recv_S2C_Guild_Enemy_Regist(uint8_t result);
    void Recv_S2C_Guild_Alliance_Cancel(uint8_t result, int64_t guildUID);
    void Recv_S2C_Guild_Alliance_Request(uint8_t result);
    void Recv_S2C_Guild_Alliance_RequestCancel(uint8_t result, int64_t guildUID);
    void Recv_S2C_Guild_Alliance_RequestReject(uint8_t result, int64_t guildUID);
    void Recv_S2C_Guild_Alliance_RequestAccept(uint8_t result, int64_t guildUID);
    void Recv_S2C_Guild_Alliance_Request_Noti();
    void Recv_S2C_Guild_Alliance_RequestCancel_Noti(int64_t guildUID);
    void Recv_S2C_Guild_Alliance_RequestReject_Noti(int64_t guildUID);

    GuildInfoTab _guildInfoTab = None;
    std::vector<Ref<Widget>> Sprite_RedDot;
    Ref<Label> Label_GuildName, Label_GuildLevel_A, Label_GuildExp_A;
    Ref<Sprite> Sprite_GuildBG, Sprite_GuildMark, Sprite_GuildLevel_A;
    Ref<Label> SL_GuildNotice, Label_GuildNotice, SL_GuildProfile, Label_GuildProfile, SL_GuildMaster,
        Label_GuildMaster, SL_GuildMember, Label_GuildMember, SL_GuildLevel, Label_GuildLevel, SL_GuildPolicy,
        Label_GuildPolicy, SL_GuildRank, Label_GuildRank, SL_LogInMember, Label_LogInMember, SL_Attendance,
        Label_Attendance, SL_AttendanceTip, SL_BtnDonation, SL_BtnAttendance;
    std::vector<Ref<Toggle>> Toggle_GuildTab;
    std::vector<Ref<Label>> Label_GuildTab;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<GuildDiplomacySlotUI> Res_GuildDiplomacySlotUI;
    Ref<Widget> Button_Add, Button_Request;
    Ref<Label> Label_BtnRequest, Label_GuildListCount;

    RowList<GuildDiplomacySlotUI> _slotEnemyList, _slotAllianceList, _slotSendRequestList, _slotRecvRequestList;
    /// The received alliance requests have been listed once.
    bool _InitailzeChecker = false;
    /// The panel's dots, which feed the guild window's information tab dot.
    RedDotGroup _redDots;
};

}  // namespace vosk
