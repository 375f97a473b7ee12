// The guild's enemies, allies and alliance requests on the information tab.

#include "engine/text/Format.h"
#include "guild/core/GuildInfoUI.h"
#include "guild/core/GuildUI.h"
#include "network/Network.h"
#include "social/chat/ChattingUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/GuildMessages.h"

namespace vosk {
namespace {

using namespace PacketHelper;
using RedDot = GuildInfoUI::GuildInfoRedDotType;

// Both limits only fill the count label, as in 3/20; the refusal of one guild too many comes from
// the server as a result code.
constexpr int kMaxEnemyGuild = 20;
constexpr int kMaxAllianceGuild = 5;

// These tables include result 0, so success is announced through the same ToastResult call as a
// refusal.
constexpr ResultText kEnemyRegistResults[] = {
    {0, "kGuild_Enemy_Regist_Result_Success"},       {1, "kGuild_Enemy_Regist_Result_NotGuildManager"},
    {2, "kGuild_Enemy_Regist_Result_NotFoundGuild"}, {3, "kGuild_Enemy_Regist_Result_Max_EnemyGuild"},
    {4, "kGuild_Enemy_Regist_Result_AllianceGuild"}, {5, "kGuild_Enemy_Regist_Result_AlreadyEnemyGuild"},
    {6, "kGuild_Enemy_Regist_Result_BelongGuild"},   {7, "kGuild_Enemy_Regist_Result_RequestedAllianceGuild"},
};
constexpr ResultText kEnemyDeleteResults[] = {
    {0, "kGuild_Enemy_Delete_Result_Success"},
    {1, "kGuild_Enemy_Delete_Result_NotGuildManager"},
    {2, "kGuild_Enemy_Delete_Result_NotFoundGuild"},
};
constexpr ResultText kAllianceRequestResults[] = {
    {0, "kGuild_Alliance_Request_Result_Success"},       {1, "kGuild_Alliance_Request_Result_NotGuildManager"},
    {2, "kGuild_Alliance_Request_Result_NotFoundGuild"}, {3, "kGuild_Alliance_Request_Result_AlreadyAlliance"},
    {4, "kGuild_Alliance_Request_Result_EnemyGuild"},    {5, "kGuild_Alliance_Request_Result_SendMax"},
    {6, "kGuild_Alliance_Request_Result_RecvMax"},       {7, "kGuild_Alliance_Request_Result_AlreadyRequest"},
    {8, "kGuild_Alliance_Request_Result_BelongGuild"},
};
constexpr ResultText kRequestCancelResults[] = {
    {0, "kGuild_Alliance_RequestCancel_Result_Success"},
    {1, "kGuild_Alliance_RequestCancel_Result_NotGuildManager"},
    {2, "kGuild_Alliance_RequestCancel_Result_NotFoundRequest"},
};
constexpr ResultText kRequestRejectResults[] = {
    {0, "kGuild_Alliance_RequestReject_Result_Success"},
    {1, "kGuild_Alliance_RequestReject_Result_NotGuildManager"},
    {2, "kGuild_Alliance_RequestReject_Result_NotFoundRequest"},
};
constexpr ResultText kRequestAcceptResults[] = {
    {0, "kGuild_Alliance_RequestAccept_Result_Success"},
    {1, "kGuild_Alliance_RequestAccept_Result_NotGuildManager"},
    {2, "kGuild_Alliance_RequestAccept_Result_NotFoundRequest"},
    {3, "kGuild_Alliance_RequestAccept_Result_MaxAlliance"},
    {4, "kGuild_Alliance_RequestAccept_Result_MaxAllianceTargetGuild"},
    {5, "kGuild_Alliance_RequestAccept_Result_AreadyAlliance"},
    {6, "kGuild_Alliance_RequestAccept_Result_EnemyGuild"},
};
constexpr ResultText kAllianceCancelResults[] = {
    {0, "kGuild_Alliance_Cancel_Result_Success"},
    {1, "kGuild_Alliance_Cancel_Result_NotGuildManager"},
    {2, "kGuild_Alliance_Cancel_Result_NotAllianceGuild"},
};

// False as well while there is no guild window, so rows are then drawn without buttons.
bool IsManager() { return GuildUI::Instance && GuildUI::Instance->IsGuildManager(); }

}  // namespace

void GuildDiplomacySlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_GuildBg, Sprite_GuildMark, Sprite_RedDot, Button_Accept, Button_Refuse, Label_GuildName,
                Label_GuildMaster, SL_BtnAccept, SL_BtnRefuse);
    VOSK_METHODS(OnClick_Accept, OnClick_Refuse);
}

void GuildDiplomacySlotUI::SetSlot(const GuildLightSearchInfo& info, Type type, ScrollView*) {
    // The row keeps its own copy; its guild UID is what the buttons send and what lookups and
    // removals compare.
    Info = info;
    _type = type;
    GuildUI::SetGuildEmblem(info.mark, *Sprite_GuildBg, *Sprite_GuildMark);
    Label_GuildName->SetText(info.guildName);
    Label_GuildMaster->SetText(info.guildMasterNickname);
    // Ordinary members see the guild without any action, so the button texts need not be set.
    if (!IsManager()) {
        Button_Accept->SetActive(false);
        Button_Refuse->SetActive(false);
        return;
    }
    // One button serves all four kinds of row: it refuses, withdraws or removes, and its text says
    // which.
    Button_Refuse->SetActive(true);
    switch (type) {
        case RecvAlliance:
            // Only a request from another guild can be accepted; in the other cases the accept
            // button is hidden.
            Button_Accept->SetActive(true);
            SL_BtnAccept->SetText(GetText("Btn_Party_Accept"));
            SL_BtnRefuse->SetText(GetText("Btn_Party_Refuse"));
            break;
        case SendAllianceRequest:
            Button_Accept->SetActive(false);
            SL_BtnRefuse->SetText(GetText("CancelButton"));
            break;
        case Alliance:
        case Enemy:
            Button_Accept->SetActive(false);
            SL_BtnRefuse->SetText(GetText("Btn_Guild_Remove"));
            break;
    }
}

bool GuildDiplomacySlotUI::IsRedDotShown() const { return Sprite_RedDot->IsActive(); }

// The sprite itself holds the mark; Get_Check_Slot_RedDot reads it back to decide on the tab's
// dot.
void GuildDiplomacySlotUI::SetRedDot(bool isLit) { Sprite_RedDot->SetActive(isLit); }

void GuildDiplomacySlotUI::OnClick_Accept() {
    if (_type != RecvAlliance) return;
    // Checked again on the click, since the player's grade may have changed after the row was
    // drawn.
    if (!IsManager()) return Toast("kGuild_Alliance_Cancel_Result_NotGuildManager");
    GuildInfoUI::Instance->Send_C2S_Guild_Alliance_RequestAceept(Info.guildUID);
}

// Ending an alliance or removing an enemy asks for confirmation first, while refusing or
// withdrawing a request is sent at once.
void GuildDiplomacySlotUI::OnClick_Refuse() {
    GuildInfoUI& panel = *GuildInfoUI::Instance;
    // Copied for the confirmation callbacks: a list reply can destroy this row while the popup is
    // open, so they must not reach back into it.
    const int64_t guildUID = Info.guildUID;
    switch (_type) {
        case Alliance:
            if (!IsManager()) return Toast("kGuild_Alliance_Cancel_Result_NotGuildManager");
            PopupMessageNormal::Instance->Show(
                {.kind = PopupRequest::kConfirm,
                 .title = GetText("PopUp_Title_AllianceGuildUnRegist"),
                 .text = GetText("PopUp_Guide_CheckAllianceGuildUnRegist", Info.guildName),
                 .confirm = [guildUID] { GuildInfoUI::Instance->Send_C2S_Guild_Alliance_Cancel(guildUID); }});
            return;
        case Enemy:
            if (!IsManager()) return Toast("kGuild_Enemy_Delete_Result_NotGuildManager");
            PopupMessageNormal::Instance->Show(
                {.kind = PopupRequest::kConfirm,
                 .title = GetText("PopUp_Title_EnemyGuildUnRegist"),
                 .text = GetText("PopUp_Guide_CheckEnemyGuildUnRegist", Info.guildName),
                 .note = GetText("PopUp_Guide_EnemyGuildUnRegistGuide"),
                 .confirm = [guildUID] { GuildInfoUI::Instance->Send_C2S_Guild_Enemy_Delete(guildUID); }});
            return;
        case RecvAlliance:
            if (!IsManager()) return Toast("kGuild_Enemy_Delete_Result_NotGuildManager");
            return panel.Send_C2S_Guild_Alliance_RequestReject(guildUID);
        case SendAllianceRequest:
            if (!IsManager()) return Toast("kGuild_Enemy_Delete_Result_NotGuildManager");
            return panel.Send_C2S_Guild_Alliance_RequestCancel(guildUID);
    }
}

// Casting const away is sound here because this overload runs on an object that is not const.
RowList<GuildDiplomacySlotUI>& GuildInfoUI::ListOf(DiplomacyStatus list) {
    return const_cast<RowList<GuildDiplomacySlotUI>&>(std::as_const(*this).ListOf(list));
}

const RowList<GuildDiplomacySlotUI>& GuildInfoUI::ListOf(DiplomacyStatus list) const {
    switch (list) {
        case kEnemyGuild:
            return _slotEnemyList;
        case kAllianceGuild:
            return _slotAllianceList;
        case kSendAllianceRequest:
            return _slotSendRequestList;
        // Leaves the switch for the return below, which gives every path a list to return.
        case kRecvAllianceRequest:
            break;
    }
    return _slotRecvRequestList;
}

void GuildInfoUI::OnChangeGuildListTab() {
    const auto on = std::ranges::find_if(Toggle_GuildTab, [](const Ref<Toggle>& tab) { return tab->Value(); });
    // No tab may be on while the toggles change over; the current tab then stays.
    if (on == Toggle_GuildTab.end()) return;
    // The position of the toggle is the tab's value, so Toggle_GuildTab must be filled in the
    // order of GuildInfoTab.
    const auto tab = static_cast<GuildInfoTab>(on - Toggle_GuildTab.begin());
    // Stops a second report for the same tab from hiding its rows and asking the server again.
    if (tab == _guildInfoTab) return;
    _guildInfoTab = tab;
    OpenList(tab);
}

// Hides the old rows, sets the buttons and asks for the tab's list; the rows appear when the reply
// reaches FillList. Opening a tab also puts out its red dot.
void GuildInfoUI::OpenList(GuildInfoTab tab) {
    HideAllRows();
    switch (tab) {
        case Enemy:
            Button_Add->SetActive(IsManager());
            Button_Request->SetActive(false);
            Send_C2S_Guild_Enemy_List();
            HideRedDot(RedDot::kEnemyGuild);
            break;
        case Alliance:
            Button_Add->SetActive(IsManager());
            Button_Request->SetActive(false);
            Send_C2S_Guild_Alliance_List();
            HideRedDot(RedDot::kAllianceGuild);
            break;
        case AllianceRequest:
            // Nothing is added here: a new request starts from the alliance tab's add button.
            Button_Add->SetActive(false);
            Button_Request->SetActive(true);
            // Put out before the list is asked for; the reply lights it again through
            // FollowRequestDot if requests are still listed.
            HideRedDot(RedDot::kAllianceRequest);
            isRequestTabInvite ? Send_C2S_Guild_Alliance_RecvRequestList() : Send_C2S_Guild_Alliance_SendRequestList();
            DrawRequestButton();
            break;
        case None:
            break;
    }
}

void GuildInfoUI::DrawRequestButton() {
    // Names the list that a click would switch to, not the one shown: while received requests are
    // listed it offers the sent ones.
    Label_BtnRequest->SetText(GetText(isRequestTabInvite ? "Btn_Guild_SendAlliance" : "Btn_Guild_ReciveAlliance"));
}

void GuildInfoUI::OnClick_Request() {
    // Flipped first, because the request, the button text and the later reply's visibility all
    // read it.
    isRequestTabInvite = !isRequestTabInvite;
    HideAllRows();
    isRequestTabInvite ? Send_C2S_Guild_Alliance_RecvRequestList() : Send_C2S_Guild_Alliance_SendRequestList();
    DrawRequestButton();
}

// The rows are hidden and not cleared, so IsCheckStatusFromUid can still find guilds of the lists
// that are off screen.
void GuildInfoUI::HideAllRows() {
    for (const RowList<GuildDiplomacySlotUI>* list :
         {&_slotEnemyList, &_slotAllianceList, &_slotSendRequestList, &_slotRecvRequestList}) {
        for (const Ref<GuildDiplomacySlotUI>& row : *list) row->SetActive(false);
    }
}

// The typed name goes as it is; the server judges it.
void GuildInfoUI::OnClick_AddGuild() {
    // The open tab decides what a typed name becomes: an alliance request or an enemy entry. On
    // the other tabs a click does nothing.
    if (_guildInfoTab == Alliance) {
        PopupMessageNormal::Instance->Show({.kind = PopupRequest::kInput,
                                            .title = GetText("PopUp_Title_AllianceGuildRegist"),
                                            .text = GetText("PopUp_Guide_EnterAllianceGuildName"),
                                            .note = GetText("PopUp_Guide_ApprovalWaitTime"),
                                            .placeholder = GetText("PopUp_Guide_EnterGuildName"),
                                            .confirmInput = [](const std::string& name) {
                                                // The panel is looked up when the player confirms,
                                                // so the callback holds no pointer to it while the
                                                // popup is open.
                                                GuildInfoUI::Instance->Send_C2S_Guild_Alliance_Request(name);
                                            }});
    } else if (_guildInfoTab == Enemy) {
        PopupMessageNormal::Instance->Show({.kind = PopupRequest::kInput,
                                            .title = GetText("PopUp_Title_EnemyGuildRegist"),
                                            .text = GetText("PopUp_Guide_EnterEnemyGuildName"),
                                            .placeholder = GetText("PopUp_Guide_EnterGuildName"),
                                            .confirmInput = [](const std::string& name) {
                                                GuildInfoUI::Instance->Send_C2S_Guild_Enemy_Regist(name);
                                            }});
    }
}

// The senders below change nothing locally; lists, rows and dots move when the matching reply
// arrives.
void GuildInfoUI::Send_C2S_Guild_Enemy_List() { Network::Request(C2S_Guild_Enemy_List_Send); }
void GuildInfoUI::Send_C2S_Guild_Alliance_List() { Network::Request(C2S_Guild_Alliance_List_Send); }
void GuildInfoUI::Send_C2S_Guild_Alliance_SendRequestList() {
    Network::Request(C2S_Guild_Alliance_SendRequestList_Send);
}
void GuildInfoUI::Send_C2S_Guild_Alliance_RecvRequestList() {
    Network::Request(C2S_Guild_Alliance_RecvRequestList_Send);
}
void GuildInfoUI::Send_C2S_Guild_Enemy_Regist(const std::string& guildName) {
    Network::Request(C2S_Guild_Enemy_Regist_Send, guildName);
}
void GuildInfoUI::Send_C2S_Guild_Alliance_Request(const std::string& guildName) {
    Network::Request(C2S_Guild_Alliance_Request_Send, guildName);
}
void GuildInfoUI::Send_C2S_Guild_Enemy_Delete(int64_t guildUID) {
    Network::Request(C2S_Guild_Enemy_Delete_Send, guildUID);
}
void GuildInfoUI::Send_C2S_Guild_Alliance_Cancel(int64_t guildUID) {
    Network::Request(C2S_Guild_Alliance_Cancel_Send, guildUID);
}
void GuildInfoUI::Send_C2S_Guild_Alliance_RequestCancel(int64_t guildUID) {
    Network::Request(C2S_Guild_Alliance_RequestCancel_Send, guildUID);
}
void GuildInfoUI::Send_C2S_Guild_Alliance_RequestReject(int64_t guildUID) {
    Network::Request(C2S_Guild_Alliance_RequestReject_Send, guildUID);
}
void GuildInfoUI::Send_C2S_Guild_Alliance_RequestAceept(int64_t guildUID) {
    Network::Request(C2S_Guild_Alliance_RequestAccept_Send, guildUID);
}

// Answers from the lists last received, so a guild counts as neutral until its list has come.
// Enemies are searched first and win if a guild is in both lists.
GuildStatus GuildInfoUI::IsCheckStatusFromUid(int64_t guildUID) const {
    const auto isGuild = [guildUID](const GuildDiplomacySlotUI& row) { return row.Info.guildUID == guildUID; };
    if (_slotEnemyList.Find(isGuild)) return GuildStatus::Enemy;
    if (_slotAllianceList.Find(isGuild)) return GuildStatus::Alliance;
    return GuildStatus::neutrality;
}

// The request tab stands for two lists, received and sent, and both are emptied.
void GuildInfoUI::SelectClearList(GuildInfoTab tab) {
    switch (tab) {
        case Enemy:
            _slotEnemyList.Clear();
            break;
        case Alliance:
            _slotAllianceList.Clear();
            break;
        case AllianceRequest:
            _slotRecvRequestList.Clear();
            _slotSendRequestList.Clear();
            break;
        case None:
            break;
    }
}

void GuildInfoUI::FillList(DiplomacyStatus list, const std::vector<GuildLightSearchInfo>& guilds, bool isShown) {
    // Indexed by DiplomacyStatus, so the order here must follow that enumeration; a new status
    // needs an entry at its own position.
    static constexpr GuildDiplomacySlotUI::Type kTypes[] = {GuildDiplomacySlotUI::Enemy, GuildDiplomacySlotUI::Alliance,
                                                            GuildDiplomacySlotUI::SendAllianceRequest,
                                                            GuildDiplomacySlotUI::RecvAlliance};
    const bool isRequest = list == kSendAllianceRequest || list == kRecvAllianceRequest;
    RowList<GuildDiplomacySlotUI>& rows = ListOf(list);
    // The server's list replaces the old one whole, so guilds that it no longer names disappear
    // and repeated replies add no duplicates.
    rows.Clear();
    for (const GuildLightSearchInfo& guild : guilds) {
        GuildDiplomacySlotUI& row = rows.Add();
        row.SetSlot(guild, kTypes[list], ScrollView_List);
        // A request is marked as long as it is listed.
        if (isRequest) row.SetRedDot(true);
        // Rows of a list that is not open are built all the same, hidden, because status lookups
        // and red dots read them.
        row.SetActive(isShown);
    }
    // Follows the loop, since the layout depends on which rows exist and are shown.
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void GuildInfoUI::RemoveGuildSlot(DiplomacyStatus list, int64_t guildUID) {
    bool isFound = false;
    ListOf(list).RemoveIf([&](const GuildDiplomacySlotUI& row) {
        // Stops at the first match: if two rows had the same UID, the second would stay. An
        // unknown UID removes nothing.
        if (isFound || row.Info.guildUID != guildUID) return false;
        // An assignment on purpose: it records the match and returns true, which removes this row.
        return isFound = true;
    });
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

bool GuildInfoUI::Get_Check_Slot_RedDot(DiplomacyStatus list) const {
    const auto isMarked = [](const GuildDiplomacySlotUI& row) { return row.IsRedDotShown(); };
    if (list == kEnemyGuild || list == kAllianceGuild) return ListOf(list).Find(isMarked) != nullptr;
    // Sent and received requests share one dot, so a marked row in either list keeps it lit,
    // whichever of the two statuses is passed.
    return _slotRecvRequestList.Find(isMarked) || _slotSendRequestList.Find(isMarked);
}

void GuildInfoUI::FollowRequestDot() {
    // The received status stands for both request lists here. Call this after the rows have
    // changed, since it reads their marks.
    Get_Check_Slot_RedDot(kRecvAllianceRequest) ? ShowRedDot(RedDot::kAllianceRequest)
                                                : HideRedDot(RedDot::kAllianceRequest);
}

void GuildInfoUI::FollowListDot(DiplomacyStatus list, GuildInfoRedDotType dot) {
    // Lit while at least one row of the list is marked, so removing the last marked row puts the
    // tab's dot out.
    Get_Check_Slot_RedDot(list) ? ShowRedDot(dot) : HideRedDot(dot);
}

void GuildInfoUI::Recv_S2C_Guild_Enemy_List(const std::vector<GuildLightSearchInfo>& enemyList) {
    // A hidden panel ignores the list, except before the first list of received requests has come:
    // until then the lists are filled in the background.
    if (!IsActiveInHierarchy() && _InitailzeChecker) return;
    FillList(kEnemyGuild, enemyList, _guildInfoTab == Enemy);
    // The count belongs to the list on screen.
    if (_guildInfoTab == Enemy) {
        // Three enemies show as 3/20.
        Label_GuildListCount->SetText(Format("{0}/{1}", _slotEnemyList.size(), kMaxEnemyGuild));
    }
}

void GuildInfoUI::Recv_S2C_Guild_Alliance_List(const std::vector<GuildLightSearchInfo>& enemyList) {
    const bool isChatShown = ChattingUI::Instance && ChattingUI::Instance->IsActiveInHierarchy();
    // The chat uses the allies too, so a visible chat lets the list through even when this panel
    // is hidden.
    if (!IsActiveInHierarchy() && _InitailzeChecker && !isChatShown) return;
    FillList(kAllianceGuild, enemyList, _guildInfoTab == Alliance);
    if (ChattingUI::Instance) {
        for (const GuildLightSearchInfo& guild : enemyList) ChattingUI::Instance->AddAllianceList(guild);
        // Called once after the loop, when the chat has been given all the allies.
        ChattingUI::Instance->SetAllianceSlot();
    }
    if (_guildInfoTab == Alliance) {
        Label_GuildListCount->SetText(Format("{0}/{1}", _slotAllianceList.size(), kMaxAllianceGuild));
    }
}

void GuildInfoUI::Recv_S2C_Guild_Alliance_RecvRequestList(const std::vector<GuildLightSearchInfo>& enemyList) {
    if (!IsActiveInHierarchy() && _InitailzeChecker) return;
    // Ends the first filling: from now on a hidden panel drops the enemy list and this one. When
    // the panel is hidden at the start, those lists get in only if they arrive before this flag is
    // set.
    _InitailzeChecker = true;
    // Shown only when the request tab is open on its received side; the sent list uses the
    // opposite test, so the two are not shown together.
    FillList(kRecvAllianceRequest, enemyList, _guildInfoTab == AllianceRequest && isRequestTabInvite);
    FollowRequestDot();
    // Requests have no limit to show, and the figure of the tab opened before must not remain.
    if (_guildInfoTab == AllianceRequest) Label_GuildListCount->SetText("");
}

void GuildInfoUI::Recv_S2C_Guild_Alliance_SendRequestList(const std::vector<GuildLightSearchInfo>& enemyList) {
    // No exception for the first filling here: the sent list is taken only while the panel is on
    // screen.
    if (!IsActiveInHierarchy()) return;
    FillList(kSendAllianceRequest, enemyList, _guildInfoTab == AllianceRequest && !isRequestTabInvite);
    FollowRequestDot();
    if (_guildInfoTab == AllianceRequest) Label_GuildListCount->SetText("");
}

void GuildInfoUI::Recv_S2C_Guild_Enemy_Regist(uint8_t result) {
    ToastResult(kEnemyRegistResults, result);
    // The reply carries only a result, so the new enemy's row has to come from a fresh list.
    if (result == 0) Send_C2S_Guild_Enemy_List();
}

void GuildInfoUI::Recv_S2C_Guild_Enemy_Delete(uint8_t result, int64_t guildUID) {
    ToastResult(kEnemyDeleteResults, result);
    if (result == 0) RemoveGuildSlot(kEnemyGuild, guildUID);
    // Runs after the removal, so a deleted row no longer counts; after a refusal the rows, and so
    // the dot, are as before.
    FollowListDot(kEnemyGuild, RedDot::kEnemyGuild);
}

void GuildInfoUI::Recv_S2C_Guild_Alliance_Request(uint8_t result) {
    ToastResult(kAllianceRequestResults, result);
    // A refusal ends with its toast: no list has changed and no dot is due.
    if (result != 0) return;
    Send_C2S_Guild_Alliance_List();
    ShowRedDot(RedDot::kAllianceRequest);
}

// A request that is already gone leaves its row as a withdrawn one does.
void GuildInfoUI::Recv_S2C_Guild_Alliance_RequestCancel(uint8_t result, int64_t guildUID) {
    // Result 1, a player who is not a manager, leaves the request standing, so its row stays. The
    // row must go before FollowRequestDot reads the marks.
    if (result == 0 || result == 2) RemoveGuildSlot(kSendAllianceRequest, guildUID);
    ToastResult(kRequestCancelResults, result);
    FollowRequestDot();
}

void GuildInfoUI::Recv_S2C_Guild_Alliance_RequestReject(uint8_t result, int64_t guildUID) {
    // The same rule as for a withdrawal, applied to the received list: results 0 and 2 both mean
    // that there is no request left to show.
    if (result == 0 || result == 2) RemoveGuildSlot(kRecvAllianceRequest, guildUID);
    ToastResult(kRequestRejectResults, result);
    FollowRequestDot();
}

// The request is answered whatever the result, so its row goes.
void GuildInfoUI::Recv_S2C_Guild_Alliance_RequestAccept(uint8_t result, int64_t guildUID) {
    ToastResult(kRequestAcceptResults, result);
    // Draws attention to the alliance tab, where the new ally appears once the list asked for
    // below arrives.
    if (result == 0) ShowRedDot(RedDot::kAllianceGuild);
    // Before FollowRequestDot, which would otherwise still count the answered request and keep the
    // dot lit.
    RemoveGuildSlot(kRecvAllianceRequest, guildUID);
    Send_C2S_Guild_Alliance_List();
    FollowRequestDot();
}

void GuildInfoUI::Recv_S2C_Guild_Alliance_Cancel(uint8_t result, int64_t guildUID) {
    ToastResult(kAllianceCancelResults, result);
    // Result 2 says there is no such alliance, so a stale row goes as well; result 1 keeps it,
    // since the alliance still stands.
    if (result == 0 || result == 2) RemoveGuildSlot(kAllianceGuild, guildUID);
    // Only an alliance that had stood leaves the chat's targets.
    if (result == 0 && ChattingUI::Instance) ChattingUI::Instance->RemoveAlliance(guildUID);
    FollowListDot(kAllianceGuild, RedDot::kAllianceGuild);
}

void GuildInfoUI::Recv_S2C_Guild_Alliance_Request_Noti() {
    ShowRedDot(RedDot::kAllianceRequest);
    // The size is tested before the element is read, as the toggles may be fewer than the tabs.
    // The list is fetched only while that toggle is on screen; otherwise the dot alone tells of
    // the request.
    if (Toggle_GuildTab.size() > AllianceRequest && Toggle_GuildTab[AllianceRequest]->IsActiveInHierarchy()) {
        Send_C2S_Guild_Alliance_RecvRequestList();
    }
}

void GuildInfoUI::Recv_S2C_Guild_Alliance_RequestCancel_Noti(int64_t guildUID) {
    // The other guild withdrew its request, so the row is in this guild's received list.
    RemoveGuildSlot(kRecvAllianceRequest, guildUID);
    FollowRequestDot();
}

void GuildInfoUI::Recv_S2C_Guild_Alliance_RequestReject_Noti(int64_t guildUID) {
    // The mirror case: the other guild refused, so the row is in the list of requests that this
    // guild sent.
    RemoveGuildSlot(kSendAllianceRequest, guildUID);
    FollowRequestDot();
}

}  // namespace vosk
