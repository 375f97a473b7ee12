// What members do with each other from the member list: the two menus, grades, expelling and the mastership.

#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildManagementUI.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildTable.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDividePopup.h"
#include "network/Network.h"
#include "platform/Settings.h"
#include "social/chat/ChattingUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Success is spread over three values, 0, 1 and 10, each naming the grade the member now has, so a
// test for zero alone would miss two of them.
enum Guild_ChangeMemberTypeResult : int16_t {
    kGuild_ChangeMemberTypeResult_NormalMember,
    kGuild_ChangeMemberTypeResult_SubMaster,
    kGuild_ChangeMemberTypeResult_MaxSubMaster,
    kGuild_ChangeMemberTypeResult_NotMaster,
    kGuild_ChangeMemberTypeResult_NotFoundGuild,
    kGuild_ChangeMemberTypeResult_NotGuildMember,
    kGuild_ChangeMemberTypeResult_NotGuildManager,
    kGuild_ChangeMemberTypeResult_CantChangeManager,
    kGuild_ChangeMemberTypeResult_CantChangeMaster,
    kGuild_ChangeMemberTypeResult_SubMasterSetOnlyMaster,
    kGuild_ChangeMemberTypeResult_ProbationMember,
    kGuild_ChangeMemberTypeResult_ParticipateInaSiegeAssaultGuild,
};

// Read only from the default branch of Recv_S2C_Guild_ChangeMemberType. MaxSubMaster is not listed
// because its text takes a number and has its own case.
constexpr ResultText kChangeMemberTypeRefusals[] = {
    {kGuild_ChangeMemberTypeResult_NotMaster, "CantRequstProgress_NotGuildMaster"},
    {kGuild_ChangeMemberTypeResult_NotFoundGuild, "NotFoundGuild"},
    {kGuild_ChangeMemberTypeResult_NotGuildMember, "kGuild_ChangeMemberTypeResult_NotGuildMember"},
    {kGuild_ChangeMemberTypeResult_ParticipateInaSiegeAssaultGuild, "Msg_SiegeRull_ActionDeny"},
};

// Holds refusals only: the handler reads it when the result is not 0, and success names the member
// in its toast.
constexpr ResultText kMemberBanRefusals[] = {
    {1, "CantRequstProgress_NotGuildMaster"},
    {2, "NotFoundGuild"},
    {3, "kGuild_MemberBanResult_NotFoundGuild"},
    {4, "kGuild_MemberBanResult_NotNormalMember"},
    {6, "Msg_SiegeRull_ActionDeny"},
};

constexpr ResultText kChangeMasterRefusals[] = {
    {1, "CantRequstProgress_NotGuildMaster"},
    {2, "NotFoundGuild"},
    {3, "NoticeMessage_Guild_MasterChangeMemberNoExist"},
    {4, "Msg_SiegeRull_ActionDeny"},
};

// Without a guild object the player counts as a normal member, so the tests for sub-master and
// master fail.
GuildMemberType MyGrade() { return Guild::Instance ? Guild::Instance->_memberType : kGuildNormalMember; }

// Asks a yes-or-no question and runs the callback only on agreement. Without the popup nothing is
// asked and the callback is dropped. An empty title gives an empty heading and skips the text
// lookup.
void Confirm(std::string text, std::function<void()> confirm, std::string_view title = {}) {
    if (!PopupMessageNormal::Instance) return;
    const std::string heading = title.empty() ? std::string() : GetText(title);
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm, .title = heading, .text = text, .confirm = std::move(confirm)});
}

}  // namespace

// ---- The manager's menu ----

void OptionGuildMemberManagement::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, SL_Ban, SL_ChangeSubMaster, SL_AddFriend, SL_Whisper, SL_Degrade, Button_Ban,
                Button_ChangeSubMaster, Button_AddFriend, Button_Whisper, Button_Degrade);
    VOSK_METHODS(OnClick_Ban, OnClick_ChangeSubMaster, OnClick_ChangeDegrade, OnClick_AddFriend, OnClick_Whisper,
                 OnClickClose);
}

// SL_ChangeSubMaster has no caption here, since its wording follows the grade of the member shown
// and is set in Show.
void OptionGuildMemberManagement::OnStart() {
    SL_Ban->SetText(GetText("Btn_Guild_MemberExpulsion"));
    SL_AddFriend->SetText(GetText("Btn_Guild_AddFriend"));
    SL_Whisper->SetText(GetText("Btn_Guild_SendWhisper"));
    SL_Degrade->SetText(GetText("Btn_Guild_InternDegrade"));
}

// Keeps a copy of the member for the click handlers, then sets the buttons from two grades: the
// member's picks the case, and the player's own decides whether regrading is open.
void OptionGuildMemberManagement::Show(const GuildMemberInfo& info) {
    _info = info;
    WindowUI::Show();
    Label_Name->SetText(info.nickname);
    const GuildMemberType grade = MyGrade();
    // Sets the caption and all three switches in one call, so each case below has to state them
    // all and nothing stays from the member shown before.
    const auto set = [&](std::string_view label, bool grading, bool ban, bool degrade) {
        SL_ChangeSubMaster->SetText(GetText(label));
        SystemUtil::SetButtonEnable(Button_ChangeSubMaster, grading);
        SystemUtil::SetButtonEnable(Button_Ban, ban);
        SystemUtil::SetButtonEnable(Button_Degrade, degrade);
    };
    // For example, a sub-master who opens a probation member may promote and expel but not
    // degrade; on a normal member the same player may expel and degrade, while the appointment
    // stays off because only the master may make it.
    switch (info.memberType) {
        case kGuildProbationMember:
            set("Btn_Guild_MemberPromotion", grade == kGuildSubMaster || grade == kGuildMaster, true, false);
            break;
        case kGuildNormalMember:
            set("Btn_Guild_SubMasterAppoint", grade == kGuildMaster, true, true);
            break;
        case kGuildSubMaster:
            set("Btn_Guild_SubMasterFire", grade == kGuildMaster, false, false);
            break;
        case kGuildMaster:
            set("Btn_Guild_SubMasterAppoint", false, false, false);
            break;
        default:
            break;
    }
    // These two stay off in this menu whatever the grades are.
    SystemUtil::SetButtonEnable(Button_AddFriend, false);
    SystemUtil::SetButtonEnable(Button_Whisper, false);
}

void OptionGuildMemberManagement::OnClick_Ban() {
    Hide();
    // The id is copied into the callback, so opening the menu for another member before the answer
    // cannot change who is expelled.
    const int64_t uid = _info.chrUID;
    Confirm(GetText("GuildMemberBanQuestion", _info.nickname), [uid] {
        if (GuildMemberList::Instance) GuildMemberList::Instance->Send_C2S_Guild_MemberBan(uid);
    });
}

// One button moves the member either way, by the grade copied when the menu opened: a normal
// member becomes sub-master, while a probation member rises, and a sub-master falls, to normal
// member. For the master it only closes the menu.
void OptionGuildMemberManagement::OnClick_ChangeSubMaster() {
    Hide();
    const int64_t uid = _info.chrUID;
    if (_info.memberType == kGuildNormalMember) {
        Confirm(GetText("ChangeGuildSubMasterQuestion", _info.nickname), [uid] {
            if (GuildMemberList::Instance) GuildMemberList::Instance->Send_ChangeSubMaster(uid);
        });
    } else if (_info.memberType == kGuildProbationMember || _info.memberType == kGuildSubMaster) {
        Confirm(GetText("ChangeGuildNormalMemberQuestion", _info.nickname), [uid] {
            if (GuildMemberList::Instance) GuildMemberList::Instance->Send_ChangeNormalMember(uid);
        });
    }
}

void OptionGuildMemberManagement::OnClick_ChangeDegrade() {
    Hide();
    // Degrading leads from normal member to probation only; a sub-master has to be made a normal
    // member first.
    if (_info.memberType != kGuildNormalMember) return;
    const int64_t uid = _info.chrUID;
    Confirm(GetText("ChangeGuildInternMemberQuestion", _info.nickname), [uid] {
        if (GuildMemberList::Instance) GuildMemberList::Instance->Send_ChangeProbationMember(uid);
    });
}

// ---- The member's menu ----

void OptionGuildMemberNormal::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, SL_AddFriend, SL_Whisper, SL_ChangeGuildMaster, Button_AddFriend, Button_Whisper,
                Button_ChangeGuildMaster);
    VOSK_METHODS(OnClick_AddFriend, OnClick_Whisper, OnClick_ChangeGuildMaster, OnClickClose);
}

// The same buttons serve two purposes, and _isMySlot records which one the click handlers must
// follow. On the player's own row the friend button leaves the guild and the whisper button
// changes the message.
void OptionGuildMemberNormal::Show(const GuildMemberInfo& info, bool isMySlot) {
    _info = info;
    _isMySlot = isMySlot;
    WindowUI::Show();
    Label_Name->SetText(info.nickname);
    SL_ChangeGuildMaster->SetText(GetText("SL_Btn_ChangeGuildMaster"));
    if (isMySlot) {
        const bool isMaster = MyGrade() == kGuildMaster;
        SL_AddFriend->SetText(GetText("Btn_Guild_ExitGuild"));
        SL_Whisper->SetText(GetText("Btn_Guild_ChangeRemainWard"));
        // The master cannot leave from here and is offered the handover instead; for any other
        // grade it is the reverse.
        SystemUtil::SetButtonEnable(Button_AddFriend, !isMaster);
        SystemUtil::SetButtonEnable(Button_ChangeGuildMaster, isMaster);
        SystemUtil::SetButtonEnable(Button_Whisper, true);
    } else {
        SL_AddFriend->SetText(GetText("Btn_Guild_AddFriend"));
        SL_Whisper->SetText(GetText("Btn_Guild_SendWhisper"));
        SystemUtil::SetButtonEnable(Button_AddFriend, false);
        SystemUtil::SetButtonEnable(Button_Whisper, true);
        SystemUtil::SetButtonEnable(Button_ChangeGuildMaster, false);
    }
}

// The leave request is the management tab's, whose reply forgets the guild.
void OptionGuildMemberNormal::OnClick_AddFriend() {
    // Only the player's own row asks anything; for another member the click just closes the menu.
    if (_isMySlot) {
        Confirm(
            GetText("Guild_Leave_Question"),
            [] {
                if (GuildManagementUI::Instance) GuildManagementUI::Instance->Send_C2S_Guild_Leave();
            },
            "SL_GuildLeave");
    }
    Hide();
}

void OptionGuildMemberNormal::OnClick_Whisper() {
    Hide();
    if (_isMySlot) {
        GuildMemberList* list = GuildMemberList::Instance;
        // The list or the player's own row may be absent, and then the click has closed the menu
        // and does nothing more.
        if (GuildMemberSlotUI* mine = list ? list->GetMySlot() : nullptr) mine->OnClick_Btn_ChangeMessage();
        return;
    }
    // The guild window goes first to make room for the chat, which is opened before the whisper is
    // pointed at the member's nickname.
    if (GuildUI::Instance) GuildUI::Instance->Hide();
    if (ChattingUI::Instance) {
        ChattingUI::Instance->OnClickChattingButton();
        ChattingUI::Instance->OnChangeWhisperType(_info.nickname);
    }
}

void OptionGuildMemberNormal::OnClick_ChangeGuildMaster() {
    // Returns before Hide, so the menu stays open when the window or the list is absent.
    if (!GuildUI::Instance || !GuildMemberList::Instance) return;
    GuildMemberList::Instance->OnClick_ChangeGuildMaster();
    Hide();
}

// ---- Requests ----

void GuildMemberList::SendChangeMemberType(int64_t uid, int16_t type) {
    // The reply carries a result but no id, so the member is remembered here until it comes.
    // Expulsions use the same field, and a later request replaces the id of an earlier one.
    _sendUID = uid;
    Network::Request(PacketHelper::C2S_Guild_ChangeMemberType_Send, uid, type);
}

void GuildMemberList::Send_ChangeNormalMember(int64_t uid) { SendChangeMemberType(uid, kGuildNormalMember); }

void GuildMemberList::Send_ChangeSubMaster(int64_t uid) { SendChangeMemberType(uid, kGuildSubMaster); }

void GuildMemberList::Send_ChangeProbationMember(int64_t uid) { SendChangeMemberType(uid, kGuildProbationMember); }

void GuildMemberList::Send_C2S_Guild_MemberBan(int64_t uid) {
    // Recv_S2C_Guild_MemberBan takes this id to find the member it has to remove.
    _sendUID = uid;
    Network::Request(PacketHelper::C2S_Guild_MemberBan_Send, uid);
}

// Every member is a candidate, hidden offline rows and the player's own too; the picker leaves the player out.
void GuildMemberList::OnClick_ChangeGuildMaster() {
    // The records are copied, so the picker works on its own list; rows without a record are left
    // out.
    std::vector<GuildMemberInfo> candidates;
    for (const Ref<GuildMemberSlotUI>& row : _guildMemberSlots) {
        if (row->Info) candidates.push_back(*row->Info);
    }
    if (candidates.empty() || !_ChangeguildMasterPopup) return;
    _ChangeguildMasterPopup->StartAndShow(candidates, GuildDividePopup::kGuild_ChangeGuildMaster);
}

void GuildMemberList::Send_C2S_Guild_ChangeMaster() {
    if (!_ChangeguildMasterPopup) return;
    const GuildMemberInfo* picked = _ChangeguildMasterPopup->Picked();
    // With nobody picked no request is sent.
    if (!picked) return;
    Network::Request(PacketHelper::C2S_Guild_ChangeMaster_Send, picked->chrUID);
}

// Makes the player master in memory and writes the guild and the grade to the settings. The grade
// passed in goes only to the settings; the value in memory is kGuildMaster regardless.
void GuildMemberList::InputStoredSettingsForChangeMaster(int16_t grade) {
    // A guild uid of -1 means that there is no guild to store.
    if (!Guild::Instance || Guild::Instance->_guildInfo.uid == -1) return;
    Guild::Instance->_memberType = kGuildMaster;
    const int64_t uid = MyCharacterInfo::Instance->GetCharacterUID();
    // The keys end in the character's uid, so characters on one device keep separate entries:
    // character 42 uses Guild_uid42 and Guild_MemberType42.
    Settings::SetString(fmt::format("Guild_uid{}", uid), std::to_string(Guild::Instance->_guildInfo.uid));
    Settings::SetInt(fmt::format("Guild_MemberType{}", uid), grade);
    Settings::Save();
}

// ---- Replies ----

// A reply about a member who is no longer listed changes nothing.
void GuildMemberList::Recv_S2C_Guild_ChangeMemberType(int16_t result) {
    // Takes the remembered id and resets it to -1 in one step, so a second reply cannot act on the
    // same member again.
    GuildMemberInfo* member = FindMember(std::exchange(_sendUID, -1));
    // Common to the three successes: changes the member's record, names the member in the toast,
    // and redraws the list only if it is on screen.
    const auto regrade = [&](uint8_t grade, std::string_view toast) {
        if (!member) return;
        member->memberType = grade;
        Toast(toast, member->nickname);
        if (IsActiveInHierarchy()) Update_Guild_MemberList();
    };
    switch (result) {
        case kGuild_ChangeMemberTypeResult_NormalMember:
            return regrade(kGuildNormalMember, "kGuild_ChangeMemberTypeResult_NormalMember");
        case kGuild_ChangeMemberTypeResult_SubMaster:
            return regrade(kGuildSubMaster, "kGuild_ChangeMemberTypeResult_SubMaster");
        case kGuild_ChangeMemberTypeResult_ProbationMember:
            return regrade(kGuildProbationMember, "kGuild_ChangeMemberTypeResult_InternMember");
        case kGuild_ChangeMemberTypeResult_MaxSubMaster: {
            // The toast tells how many sub-masters the guild's level allows, and falls back to 1
            // when the guild or its table row is absent.
            const GuildData* level =
                Guild::Instance ? GuildTable::GetProperty(Guild::Instance->_guildInfo.level) : nullptr;
            return Toast("kGuild_ChangeMemberTypeResult_MaxSubMaster", level ? level->SubMasterNumber : 1);
        }
        default:
            ToastResult(kChangeMemberTypeRefusals, result);
    }
}

void GuildMemberList::Recv_S2C_Guild_MemberBan(int16_t result) {
    // Taken before the result is tested, so a refusal clears the remembered id as well.
    const int64_t uid = std::exchange(_sendUID, -1);
    if (result != 0) return void(ToastResult(kMemberBanRefusals, result));
    GuildMemberInfo* member = FindMember(uid);
    if (!member || !Guild::Instance) return;
    // Must come before the erase, which can invalidate a pointer into the member list, and the
    // toast still reads the nickname through it.
    Toast("kGuild_MemberBanResult_Success", member->nickname);
    std::erase_if(Guild::Instance->_guildMemberInfos, [&](const GuildMemberInfo& info) { return info.chrUID == uid; });
    // The rows have to follow the shortened list, so this comes after the erase.
    OnMembersReplaced();
}

void GuildMemberList::Recv_S2C_Guild_ChangeMaster(int16_t result, int64_t guildMemberUID) {
    if (result != 0) return void(ToastResult(kChangeMasterRefusals, result));
    // Includes the test of GuildUI::Instance, so both branches below may use it without asking
    // again.
    const bool isOnTab = IsActiveInHierarchy() && GuildUI::Instance;
    // Must be read before InputStoredSettingsForChangeMaster raises the player's grade, or the new
    // master would be taken for the old one. The outgoing master's window is closed and opened
    // anew; other members only ask for the list again.
    if (MyGrade() == kGuildMaster) {
        if (isOnTab) {
            if (TopInfoUI::Instance) TopInfoUI::Instance->PressEscKey();
            GuildUI::Instance->Show();
        }
    } else if (isOnTab) {
        GuildUI::Instance->Send_C2S_Guild_MemberList();
        _bIsRedDotView = true;
    }
    // True only for the player who has just become master; for the others the stored grade is not
    // touched here.
    if (guildMemberUID == MyCharacterInfo::Instance->GetCharacterUID())
        InputStoredSettingsForChangeMaster(kGuildMaster);
    // The new master's id is noted before the member tab's dot is lit, whether or not the tab is
    // on screen.
    _dotList.push_back(guildMemberUID);
    ShowRedDot(MemberList, true);
    Toast("kGuild_ChangeMasterResult_Success");
}

}  // namespace vosk
