/*
 * Lets a guild's ruby be split among its members: a member list becomes sorted rows, each row
 * takes an amount from the keypad, and the rows with an amount go on to the confirming pop-up. Two
 * things are shared: the ruby count in Guild::Instance, replaced by server replies, and the
 * amounts held in the rows. The rest is not stored but worked out from both, so a change to either
 * must be followed by UpdateRubyRest. The pop-up sends the request; its reply comes back here and
 * empties the rows.
 */
#include "guild/divide/GuildDivideMain.h"

#include "engine/text/Format.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDividePopup.h"
#include "guild/divide/GuildDivideStatementDivide.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/keypad/KeypadPublic.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/GuildContentMessages.h"

namespace vosk {
namespace {

constexpr ResultText kDistributionResults[] = {
    {0, "NoticeMessage_Distribution_Complete"},
    {1, "CantRequstProgress_NotGuildMaster"},
    {2, "kGuildRuby_Distribution_Result_TotalRubyOver"},
    {3, "kGuildRuby_Distribution_Result_NotGuildMemberIncluded"},
};

// Without a Guild instance this reads as 0, so nothing can be allotted, and SetGuildRuby drops its
// value.
int64_t GuildRuby() { return Guild::Instance ? Guild::Instance->_guildInfo.guildRuby : 0; }

void SetGuildRuby(int64_t ruby) {
    if (Guild::Instance) Guild::Instance->_guildInfo.guildRuby = ruby;
}

}  // namespace

void SlotDivideGuildMember::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_GuildMemberType, Label_Ruby, Label_GuildMemberName, SL_BtnReset, SL_Touch);
    VOSK_METHODS(OnClickDivideRuby, OnClick_Refresh);
}

void SlotDivideGuildMember::OnStart() { SL_BtnReset->SetText(GetText("Btn_Distribution_SettingReset")); }

void SlotDivideGuildMember::SetSlot(const GuildMemberInfo& info, ScrollView*) {
    _info = info;
    Sprite_GuildMemberType->SetSpriteName(GuildUI::GetGuildMemberTypeIcon(info.memberType));
    Label_GuildMemberName->SetText(info.nickname);
    // A row that holds 0 takes the emptying branch here, which blanks the amount and turns
    // SL_Touch on.
    OnChange_Ruby(_restRuby);
}

// The maximum counts this row's own amount as spent, and the new amount replaces it.
void SlotDivideGuildMember::OnClickDivideRuby() {
    GuildDivideMain* page = GuildDivideMain::Instance;
    if (!page) return;
    page->Keypad().ShowLong(
        std::nullopt,
        [row = Ref<SlotDivideGuildMember>(this)](int64_t ruby) {
            // The member list can be rebuilt while the keypad is open, so the row is tested before
            // the amount reaches it. Confirming 0 empties the row.
            if (row) row->OnChange_Ruby(ruby);
        },
        nullptr, 0, page->CalculGuildRuby());
}

// Stores the amount, cut to what the page has left, and keeps SL_Touch on just while the row holds
// nothing. With 1000 in the guild, 700 on other rows and 0 here, the rest is 300: typing 500
// stores 300, typing 200 stores 200.
void SlotDivideGuildMember::OnChange_Ruby(int64_t ruby) {
    GuildDivideMain* page = GuildDivideMain::Instance;
    if (ruby < 1) {
        _restRuby = 0;
        Label_Ruby->SetText("");
        SL_Touch->SetActive(true);
    } else {
        SL_Touch->SetActive(false);
        const int64_t rest = page ? page->CalculGuildRuby() : 0;
        if (rest < ruby) {
            // The rest falls below zero when the guild's count drops under what is already
            // allotted; the floor keeps a negative amount out of the row.
            _restRuby = std::max<int64_t>(rest, 0);
            if (rest < 1) {
                Label_Ruby->SetText("");
                SL_Touch->SetActive(true);
            }
        } else {
            _restRuby = ruby;
        }
        if (_restRuby > 0) Label_Ruby->SetText(FormatAmount(_restRuby));
    }
    // Comes last because the page adds up the stored amounts, this row's new one included.
    if (page) page->UpdateRubyRest();
}

void SlotDivideGuildMember::OnClick_Refresh() {
    Label_Ruby->SetText("");
    OnChange_Ruby(0);
}

void GuildDivideMain::Declare(ClassInfo& type) {
    VOSK_FIELDS(_keyPad, SL_GuildMemberList, SL_DividePrice, SL_WeelkyPrice, SL_Ruby_Divide_Msg, SL_Ruby_Divide,
                SL_Ruby_Value, SL_Ruby_rest, SL_Ruby_rest_value, SL_Btn_Divide, SL_Btn_Reset, Table_GuildMemberList,
                ScrollVIew_GuildMemberList, Res_DivideGuildMemberSlot);
    VOSK_METHODS(OnClick_Distribution, OnClick_ResetRuby);
}

// The replies are answered from scene load, as the host would register them.
void GuildDivideMain::OnCreate() {
    AwakeAddPackets();
    _guildMemberSlots.Bind(Res_DivideGuildMemberSlot, Table_GuildMemberList->Object());
}

void GuildDivideMain::OnStart() {
    SL_GuildMemberList->SetText(GetText("SL_GuildMemberCount"));
    SL_DividePrice->SetText(GetText("SL_DividePrice"));
    SL_WeelkyPrice->SetText("");
    SL_Ruby_Divide_Msg->SetText(Format("{0}\n\n{1}\n\n{2}\n\n{3}", GetText("Guild_Distribution_PositionGuide"),
                                       GetText("Guild_Distribution_TimeGuide"),
                                       GetText("Guild_Distribution_CompleteGuide"),
                                       GetText("Guild_Distribution_PostGuide")));
    SL_Ruby_Divide->SetText(GetText("SL_Ruby_Divide"));
    SL_Ruby_rest->SetText(GetText("SL_Ruby_Rest"));
    SL_Btn_Divide->SetText(GetText("SL_Divide"));
    SL_Btn_Reset->SetText(GetText("SL_Divide_Reset"));
    AwakeAddPackets();
}

void GuildDivideMain::AwakeAddPackets() {
    // Both OnCreate and OnStart call this; the flag lets the first call register the handlers and
    // turns the later ones away.
    if (std::exchange(_isHandled, true)) return;
    VOSK_HANDLE(S2C_GuildRuby_Distribution);
    VOSK_HANDLE(S2C_GuildRubyCount);
}

// The page must be active before UpdateRubyRest, which does nothing on a hidden page. That call
// shows the count already held; the reply to the ruby request refreshes it.
void GuildDivideMain::Show() {
    SetActive(true);
    _keyPad->Hide();
    if (GuildUI::Instance) GuildUI::Instance->Send_C2S_Guild_MemberList();
    Send_C2S_GuildRubyCount();
    UpdateRubyRest();
}

void GuildDivideMain::Hide() {
    GuildDividePopup* popup = GuildDividePopup::Instance;
    // The same pop-up also serves the choice of a new master, so it is closed just when it was
    // opened for a distribution.
    if (popup && popup->IsActive() && popup->EntityType == GuildDividePopup::kGuild_Divide) popup->Hide();
    SetActive(false);
}

KeypadPublic& GuildDivideMain::Keypad() const { return *_keyPad; }

void GuildDivideMain::Send_C2S_GuildRubyCount() { Network::Request(PacketHelper::C2S_GuildRubyCount_Send); }

// Higher grades first, then higher levels, then more points of the week.
void GuildDivideMain::UpdateGuildMember(std::vector<GuildMemberInfo> memberList) {
    _guildMemberSlots.Clear();
    // The list is taken by value, so sorting leaves the guild's own list in its order. The tuples
    // compare from left to right: grade 2 at level 10 comes before grade 1 at level 50. Members
    // equal in all three values may come in either order.
    std::ranges::sort(memberList, [](const GuildMemberInfo& x, const GuildMemberInfo& y) {
        return std::tuple(static_cast<uint8_t>(x.memberType), x.level, x.weeklyPoint) >
               std::tuple(static_cast<uint8_t>(y.memberType), y.level, y.weeklyPoint);
    });
    for (const GuildMemberInfo& member : memberList) {
        _guildMemberSlots.Add().SetSlot(member, ScrollVIew_GuildMemberList.Get());
    }
    Table_GuildMemberList->Reposition();
    ScrollVIew_GuildMemberList->ResetPosition();
}

void GuildDivideMain::OnMembersReplaced() {
    const GuildDivideStatementDivide* statement = GuildDivideStatementDivide::Instance;
    // The statement counts as well, so a new list reaches the rows even while this page itself is
    // hidden.
    const bool isShown = IsActiveInHierarchy() || (statement && statement->IsActiveInHierarchy());
    if (isShown && Guild::Instance) UpdateGuildMember(Guild::Instance->_guildMemberInfos);
}

void GuildDivideMain::UpdateRubyRest() {
    // Nothing is lost by skipping a hidden page, since Show runs this again.
    if (!IsActiveInHierarchy()) return;
    SL_Ruby_Value->SetText(FormatAmount(GuildRuby()));
    SL_Ruby_rest_value->SetText(FormatAmount(CalculGuildRuby()));
}

// Can be negative: with 80 allotted out of 100, a new count of 50 gives -30 until the rows are
// changed.
int64_t GuildDivideMain::CalculGuildRuby() const {
    int64_t rest = GuildRuby();
    for (const Ref<SlotDivideGuildMember>& row : _guildMemberSlots) rest -= row->RestRuby();
    return rest;
}

void GuildDivideMain::OnClick_Distribution() { OnClick_DivideProgress(GuildDividePopup::kGuild_Divide); }

void GuildDivideMain::OnClick_ResetRuby() {
    for (const Ref<SlotDivideGuildMember>& row : _guildMemberSlots) row->OnClick_Refresh();
}

void GuildDivideMain::OnClick_DivideProgress(int eType) {
    std::vector<Ref<SlotDivideGuildMember>> allotted;
    for (const Ref<SlotDivideGuildMember>& row : _guildMemberSlots) {
        // Rows without an amount stay out, and with none left the pop-up does not open.
        if (row->RestRuby() > 0) allotted.push_back(row);
    }
    if (allotted.empty() || !GuildDividePopup::Instance) return;
    GuildDividePopup::Instance->StartAndShow(allotted, static_cast<GuildDividePopup::OpenEntity>(eType));
}

void GuildDivideMain::Recv_S2C_GuildRuby_Distribution(uint8_t result, int64_t guildRuby) {
    ToastResult(kDistributionResults, result, "InvalidAccess");
    // A refusal leaves the ruby count and the rows' amounts as they were, so the same allotment
    // can be sent again.
    if (result != 0) return;
    SetGuildRuby(guildRuby);
    OnClick_ResetRuby();
    // Each row's reset already refreshes the totals, but with no rows this call alone shows the
    // new count.
    UpdateRubyRest();
}

void GuildDivideMain::Recv_S2C_GuildRubyCount(int64_t guildRuby) {
    SetGuildRuby(guildRuby);
    UpdateRubyRest();
}

}  // namespace vosk
