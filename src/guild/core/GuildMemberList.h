#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "guild/divide/GuildDividePopup.h"
#include "ui/shared/RedDotGroup.h"
#include "ui/shared/RowList.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"
#include "wire/GuildHistoryInfo.h"
#include "wire/GuildInviteChrInfo.h"
#include "wire/GuildJoinUserInfo.h"
#include "wire/GuildMemberInfo.h"

namespace vosk {

class Button;
class InputField;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
class Widget;

/// What members did for the guild, and the category that a history request asks for.
enum GuildHistoryType : uint8_t {
    kGuildHistoryType_PackageBuy,
    kGuildHistoryType_Donation_Purcell,
    kGuildHistoryType_Donation_Dia,
};

/// One member of the guild. The row holds the guild's own record, so what changes through it is what the guild holds.
class GuildMemberSlotUI : public Component {
    VOSK_COMPONENT(GuildMemberSlotUI, Component)

public:
    static constexpr std::string_view IMG_INFO = "Img_Search";
    static constexpr std::string_view IMG_MESSAGE = "Img_Write";

    void SetSlot(GuildMemberInfo& info, ScrollView* scrollView);
    void UpdateSlotUI();
    /// Opens the menu of the row.
    void OnClick_Btn_GuildMemberSetting();
    /// Shows the member's comment, which the player may edit on its own row.
    void OnClick_Btn_ChangeMessage();

    bool IsMine() const;
    bool IsRedDotShown() const;
    void SetRedDot(bool isLit);

    GuildMemberInfo* Info = nullptr;

private:
    Ref<Sprite> Sprite_Class, Sprite_Grade, Sprite_Message;
    Ref<Widget> Sprite_RedDot, Obj_Select;
    Ref<Label> Label_Name, Label_Attendance, Label_Level, Label_Point, Label_Connect;
};

/// One application to the guild, or one invitation that the guild has sent: the managers answer the one and may
/// withdraw the other.
class GuildRequestSlotUI : public Component {
    VOSK_COMPONENT(GuildRequestSlotUI, Component)

public:
    enum Kind { Request, Invite };

    void OnStart() override;
    void SetSlot(const GuildJoinUserInfo& info, ScrollView* scrollView);
    void SetSlot(const GuildInviteChrInfo& info, ScrollView* scrollView);
    void OnClick_Accept();
    void OnClick_Reject();
    /// Withdraws the invitation.
    void OnClick_Cancel();

    Kind KindOf() const { return _kind; }
    int64_t UID() const { return _kind == Request ? Info.chrUID : Invitation._chrUID; }
    bool IsRedDotShown() const;
    void SetRedDot(bool isLit);

    /// The application, and the invitation; the row uses the one of its kind.
    GuildJoinUserInfo Info;
    GuildInviteChrInfo Invitation;

private:
    void SetClass(int32_t classID);

    Kind _kind = Request;
    Ref<Sprite> Sprite_Class;
    Ref<Widget> Sprite_RedDot, Btn_Accept, Btn_Reject, Btn_Cancel, Obj_Level, Obj_Connect;
    Ref<Label> Label_Name, Label_Level, Label_Connect, Label_Date, SL_Accept, SL_Reject, SL_Cancel;
};

/// One entry of the guild's activity history.
class GuildHistorySlotUI : public Component {
    VOSK_COMPONENT(GuildHistorySlotUI, Component)

public:
    void SetSlot(const GuildHistoryInfo& info, ScrollView* scrollView);

    GuildHistoryInfo Info;

private:
    Ref<Label> Label_Name, Label_Action, Label_Time;
    Ref<Sprite> Sprite_Grade;
};

/// One category button of the history, whose type the layout gives.
class GuildHistoryCategorySlotUI : public Component {
    VOSK_COMPONENT(GuildHistoryCategorySlotUI, Component)

public:
    void OnStart() override;
    void Select_Fx_OnAndOff(bool isOn);
    void OnClick();

    int eGuildType = kGuildHistoryType_Donation_Dia;

private:
    Ref<Widget> Sprite_Select;
    Ref<Label> Label_Name;
};

/// A member's comment; the player edits its own.
class GuildMemberPopupMessage : public WindowUI {
    VOSK_COMPONENT(GuildMemberPopupMessage, WindowUI)

public:
    static inline Ref<GuildMemberPopupMessage> Instance;

    void OnStart() override;
    void Show(const std::string& message, bool isMyMessage);
    void Show() override { Show(_message, _myMessage); }
    void Hide() override;
    void OnClick_Confirm();
    void OnClick_Cancel() { Hide(); }

private:
    Ref<Label> SL_Title, SL_Confirm;
    Ref<InputField> Input_Message;
    Ref<Widget> Sprite_EditHint;
    std::string _message;
    bool _myMessage = false;
};

/// What a manager may do with another member: expel, change the grade, demote to probation.
class OptionGuildMemberManagement : public WindowUI {
    VOSK_COMPONENT(OptionGuildMemberManagement, WindowUI)

public:
    static inline Ref<OptionGuildMemberManagement> Instance;

    void OnStart() override;
    void Show(const GuildMemberInfo& info);
    void Show() override { Show(_info); }
    void OnClick_Ban();
    void OnClick_ChangeSubMaster();
    void OnClick_ChangeDegrade();
    void OnClick_AddFriend() { Hide(); }
    void OnClick_Whisper() { Hide(); }
    void OnClickClose() { Hide(); }

private:
    GuildMemberInfo _info;
    Ref<Label> Label_Name, SL_Ban, SL_ChangeSubMaster, SL_AddFriend, SL_Whisper, SL_Degrade;
    Ref<Button> Button_Ban, Button_ChangeSubMaster, Button_AddFriend, Button_Whisper, Button_Degrade;
};

/// The menu of the player's own row (leave, comment, pass the mastership), or of another member's for one who does
/// not manage (whisper).
class OptionGuildMemberNormal : public WindowUI {
    VOSK_COMPONENT(OptionGuildMemberNormal, WindowUI)

public:
    static inline Ref<OptionGuildMemberNormal> Instance;

    void Show(const GuildMemberInfo& info, bool isMySlot);
    void Show() override { Show(_info, _isMySlot); }
    void OnClick_AddFriend();
    void OnClick_Whisper();
    void OnClick_ChangeGuildMaster();
    void OnClickClose() { Hide(); }

private:
    GuildMemberInfo _info;
    bool _isMySlot = false;
    Ref<Label> Label_Name, SL_AddFriend, SL_Whisper, SL_ChangeGuildMaster;
    Ref<Button> Button_AddFriend, Button_Whisper, Button_ChangeGuildMaster;
};

/// The guild window's members tab: the member list, the activity history, and for managers the applications and the
/// invitations, each an inner tab with its red dot.
class GuildMemberList : public Component {
    VOSK_COMPONENT(GuildMemberList, Component)

public:
    enum TabType { None = -1, MemberList, History, Request, Invite };
    enum RedDotType { Dot_MemberList, Dot_History, Dot_Request, Dot_Invite, Multy, Dot_End };

    static inline Ref<GuildMemberList> Instance;

    GuildMemberList();
    void OnCreate() override;
    void OnStart() override;

    /// Registers the handlers, which follow the server while the tab is hidden and the window closed.
    void AwakeAddPackets();
    void Show();
    void Hide();
    void OnChangeTab();
    TabType Tab() const { return _tabNum; }

    // The member list.
    /// Draws the guild's member list again, in its order.
    void Update_Guild_MemberList();
    /// The guild's list was replaced: an open tab draws it, a closed one lets go of the rows, which held the old one.
    void OnMembersReplaced();
    static int SortGuildMember(const GuildMemberInfo& a, const GuildMemberInfo& b);
    void OnChange_LoginMember() { Update_Guild_MemberList(); }
    GuildMemberSlotUI* GetMySlot() const;
    const RowList<GuildMemberSlotUI>& MemberRows() const { return _guildMemberSlots; }
    GuildMemberPopupMessage* MessagePopup() const { return _popupMessage; }
    OptionGuildMemberManagement* ManagementMenu() const { return _optionManagement; }
    OptionGuildMemberNormal* NormalMenu() const { return _optionNormal; }
    GuildDividePopup* MasterPicker() const { return _ChangeguildMasterPopup; }

    // Red dots.
    void ShowRedDot(int tab, bool isOn);
    void HideRedDot(TabType tab, bool isOn);
    bool IsRedDotShown(TabType tab) const { return _tabDots.IsLit(tab); }
    bool Get_Check_RedDot_InSlot(TabType tab) const;
    void Check_AllHideRedDot();
    void AllHideRedDot(TabType tab);
    void ClearuidList();
    /// Forgets which members are to be marked; the marks that show stay.
    void RedDotListClear();

    // The actions on members.
    void Send_ChangeNormalMember(int64_t uid);
    void Send_ChangeSubMaster(int64_t uid);
    void Send_ChangeProbationMember(int64_t uid);
    void Send_C2S_Guild_MemberBan(int64_t uid);
    void OnClick_ChangeGuildMaster();
    void Send_C2S_Guild_ChangeMaster();
    void InputStoredSettingsForChangeMaster(int16_t grade);

    // Applications and invitations.
    void Send_C2S_Guild_JoinList();
    void Send_Guild_JoinAccept(int64_t uid);
    void Send_Guild_JoinReject(int64_t uid);
    void OnClick_AllReject() { Send_Guild_JoinReject(-1); }
    void Send_C2S_Guild_Management_Invite_List();
    void OnClick_Invite();
    void Send_C2S_Guild_Invite(const std::string& nickname);
    void Send_S2C_Guild_Invite_Cancel(int64_t uid);
    const RowList<GuildRequestSlotUI>& RequestRows() const { return _guildRequestSlots; }
    const RowList<GuildRequestSlotUI>& InviteRows() const { return _guildInviteSlots; }

    // The history.
    void Send_C2S_Guild_History_List(uint8_t type);
    void OnClick_Guild_History_Object(int type);
    void OnClick_PagePrev();
    void OnClick_PageNext();
    int Page() const { return by_pageCnt; }
    int PageCount() const { return by_MaxCnt; }
    const RowList<GuildHistorySlotUI>& HistoryRows() const { return _guildHistorySlots; }

    /// The members whose row is marked when the list is next drawn.
    std::vector<int64_t> _dotList;

private:
    void SendChangeMemberType(int64_t uid, int16_t type);
    GuildMemberInfo* FindMember(int64_t uid) const;
    /// Sets one inner dot; the members tab's dot of the window is cleared only when `mayClear`.
    void SetInnerDot(int tab, bool isOn, bool mayClear);

    void RemoveGuildJoinWaitUserSlot(int64_t uid);
    void RemoveGuildInviteUserSlot(int64_t uid);
    void Relayout(TableLayout& table, ScrollView& view);

    void Guild_History_Page_ReSet();
    void Guild_History_Pre_Progress_page(int page);
    void Guild_History_Progress_Page(int page);
    void Guild_History_Fx_Reset();
    void Guild_History_Fx_On(int type);
    void MovePage(int page);

    void Recv_S2C_Guild_JoinList(const std::vector<GuildJoinUserInfo>& guildJoinList);
    void Recv_S2C_Guild_JoinReject(int16_t result, int64_t userUID);
    void Recv_S2C_Guild_JoinAccept(int16_t result, int64_t userUID);
    void Recv_S2C_Guild_Management_Invite_List(const std::vector<GuildInviteChrInfo>& list);
    void Recv_S2C_Guild_Invite_Cancel(uint8_t result, int64_t chrUID);
    void Recv_S2C_Guild_Invite(uint8_t result);
    void Recv_S2C_Guild_ChangeMessage(int16_t result, const std::string& message);
    void Recv_S2C_Guild_ChangeMemberType(int16_t result);
    void Recv_S2C_Guild_MemberBan(int16_t result);
    void Recv_S2C_Guild_History_List(uint8_t historyType, const std::vector<GuildHistoryInfo>& list);
    void Recv_S2C_Guild_Join_NewMember(int64_t chrUID, const std::string& nickname);
    void Recv_S2C_Guild_Invite_Reject_Character_Noti(int64_t chrUID);
    void Recv_S2C_Guild_Join_Cancel_Character_Noti(int64_t chrUID);
    void Recv_S2C_Guild_ChangeMemberType_Noti(uint8_t changeMemberType);
    void Recv_S2C_Guild_ChangeMaster(int16_t result, int64_t guildMemberUID);

    std::vector<Ref<Toggle>> Toggle_Tab;
    std::vector<Ref<Label>> Label_Tab;
    std::vector<Ref<Widget>> Obj_Type;
    std::vector<Ref<Widget>> Sprite_RedDot;
    std::vector<Ref<Label>> SL_MemberHeader, SL_RequestHeader, SL_InviteHeader, SL_HistoryHeader;
    Ref<Widget> Table_Tab;
    // The member list.
    Ref<ScrollView> ScrollView_Member;
    Ref<TableLayout> Table_Member;
    Ref<GuildMemberSlotUI> Res_GuildMemberSlotUI;
    Ref<Label> Label_MemberCount, Label_LoginMember, SL_MemberTip;
    Ref<Toggle> Toggle_IsLoginMember;
    // Applications and invitations.
    Ref<ScrollView> ScrollView_Request, ScrollView_Invite;
    Ref<TableLayout> Table_Request, Table_Invite;
    Ref<GuildRequestSlotUI> Res_GuildRequestSlotUI, Res_GuildInviteSlotUI;
    Ref<Label> SL_RequestTip, SL_AllReject, SL_InviteTip, SL_Invite;
    // The history.
    std::vector<Ref<GuildHistoryCategorySlotUI>> Obj_HistoryType;
    Ref<ScrollView> ScrollView_History;
    Ref<TableLayout> Table_History;
    Ref<GuildHistorySlotUI> Res_GuildHistorySlotUI;
    Ref<Widget> SB_PrevButton, SB_NextButton;
    Ref<Label> Label_Page, SL_HistoryGuide;
    // The windows of the tab.
    Ref<GuildMemberPopupMessage> _popupMessage;
    Ref<OptionGuildMemberManagement> _optionManagement;
    Ref<OptionGuildMemberNormal> _optionNormal;
    Ref<GuildDividePopup> _ChangeguildMasterPopup;

    TabBar _tabs;
    RedDotGroup _tabDots;
    bool _mayClearParent = true;
    TabType _tabNum = None;
    RowList<GuildMemberSlotUI> _guildMemberSlots;
    RowList<GuildRequestSlotUI> _guildRequestSlots, _guildInviteSlots;
    RowList<GuildHistorySlotUI> _guildHistorySlots;
    bool _bIsRedDotView = false;
    int64_t _sendUID = -1;
    uint8_t eNowSelectType = kGuildHistoryType_Donation_Dia;
    // Counted wider than the protocol's bytes, so that a list of any length pages.
    int by_SlotLimitCnt = 25, by_pageCnt = 1, by_MaxCnt = 0;
    bool _isRegistered = false;
};

}  // namespace vosk
