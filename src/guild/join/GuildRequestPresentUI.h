#pragma once

#include "engine/scene/Component.h"
#include "ui/shared/RowList.h"
#include "wire/GuildSearchInfo.h"

namespace vosk {

class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
class Widget;

/// One of the player's applications to a guild, or one guild's invitation.
class GuildRequestPresentSlotUI : public Component {
    VOSK_COMPONENT(GuildRequestPresentSlotUI, Component)

public:
    /// A row's kind, and also which lists have rows with a dot.
    enum RequestType { Request, Invite, None, Both, End };

    void OnStart() override;
    void Set(const GuildSearchInfo& info, RequestType type, ScrollView* scrollView);
    /// Accepts the invitation, or withdraws the application, at once.
    void OnClickButton();

    RequestType TypeProperty() const { return _type; }
    bool IsRedDotShown() const;
    void SetRedDot(bool isLit);

    GuildSearchInfo Info;

private:
    RequestType _type = None;
    Ref<Sprite> Sprite_GuildBg, Sprite_GuildMark;
    Ref<Widget> Sprite_RedDot, Btn_Cancel, Btn_Accept;
    Ref<Label> Label_GuildName, Label_Level, Label_Master, Label_Member, Label_Point, Label_Date, SL_Cancel, SL_Accept;
};

/// The guild window's page of the player's own applications and of the invitations it has had.
class GuildRequestPresentUI : public Component {
    VOSK_COMPONENT(GuildRequestPresentUI, Component)

public:
    using RequestType = GuildRequestPresentSlotUI::RequestType;

    static inline Ref<GuildRequestPresentUI> Instance;

    void OnCreate() override;
    void OnStart() override;

    /// Registers the handlers, which follow the server while the page is hidden and the window closed.
    void AwakeAddPackets();
    void Show();
    void Hide();
    void OnChangeTab();
    void OnClickAllClear();

    void Send_C2S_Guild_InviteList();
    void Send_C2S_Guild_JoinRequestList();

    RequestType Get_Check_RedDot_InSlot() const;
    /// Lights the tab dots by the summary, and the window's dot while one is lit; `HideRedDot` also clears that.
    void ShowRedDot(RequestType summary);
    void HideRedDot(RequestType summary);

    /// The inner tab shown: -1 before the first choice, 0 the applications, 1 the invitations.
    int tabNum = -1;

    const RowList<GuildRequestPresentSlotUI>& Rows(RequestType type) const {
        return type == GuildRequestPresentSlotUI::Invite ? _guildInviteList : _guildJoinRequestList;
    }

private:
    RowList<GuildRequestPresentSlotUI>& ListOf(RequestType type) {
        return type == GuildRequestPresentSlotUI::Invite ? _guildInviteList : _guildJoinRequestList;
    }
    /// Rebuilds one list; the other list's rows are kept.
    void FillList(RequestType type, const std::vector<GuildSearchInfo>& guilds);
    /// Shows the rows of the inner tab on screen, or the empty label, and hides the other list's.
    void ShowTabRows();
    /// Removes every row of that list for -1, else the first row of that guild.
    void RemoveRow(RequestType type, int64_t guildUID);
    void Relayout();
    /// Lights the tab dots by the summary; true when one is lit.
    bool ApplyDots(RequestType summary);

    void Recv_S2C_Guild_JoinRequestList(const std::vector<GuildSearchInfo>& requestList);
    void Recv_S2C_Guild_Invite_List(const std::vector<GuildSearchInfo>& guildSearchInfoList);
    void Recv_S2C_Guild_JoinCancel(int64_t guildUID);
    void Recv_S2C_Guild_Invite_Reject(int64_t guildUID);
    void Recv_S2C_Guild_Invite_Accept(uint8_t result);
    void Recv_S2C_Guild_Join_Reject_Noti(int64_t guildUID);
    void Recv_S2C_Guild_Invite_Cancel_Guild_Noti(int64_t guildUID);

    std::vector<Ref<Toggle>> Toggle_Tab;
    std::vector<Ref<Label>> Label_Tab;
    std::vector<Ref<Widget>> Sprite_RedDot;
    std::vector<Ref<Label>> SL_Header;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<GuildRequestPresentSlotUI> Res_GuildRequestPresentSlotUI;
    Ref<Label> SL_Empty, SL_Tip, SL_AllClear;

    RowList<GuildRequestPresentSlotUI> _guildJoinRequestList, _guildInviteList;
    bool _isRegistered = false;
};

}  // namespace vosk
