// What the server tells of the player's guild.

#include <charconv>

#include "guild/core/Guild.h"
#include "guild/core/GuildInfoUI.h"
#include "guild/core/GuildManagementUI.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildTable.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDivideMain.h"
#include "guild/divide/GuildDivideStatementDivide.h"
#include "guild/siege/SiegeUI.h"
#include "platform/Settings.h"
#include "ui/shared/Messages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

std::string UidKey() { return fmt::format("Guild_uid{}", MyCharacterInfo::Instance->GetCharacterUID()); }
std::string GradeKey() { return fmt::format("Guild_MemberType{}", MyCharacterInfo::Instance->GetCharacterUID()); }

void MirrorIdentity(const GuildInfo& guild) {
    CharacterGuildInfo& identity = MyCharacterInfo::Instance->_characterGuildInfo;
    identity._guildUID = guild.uid;
    identity._guildName = guild.guildName;
    identity._guildMark = guild.guildmark;
}

}  // namespace

void Guild::Recv_S2C_Guild_Info(int16_t memberType, const GuildInfo& guildInfo, bool isAttendance,
                                bool isAttendanceGetReward, bool isWeeklyReward, int64_t memberWeeklyPoint,
                                int64_t memberPrevWeeklyPoint) {
    _memberType = static_cast<GuildMemberType>(memberType);
    _guildInfo = guildInfo;
    _isAttendance = isAttendance;
    _getAttendanceReward = isAttendanceGetReward;
    _getWeeklyReward = isWeeklyReward;
    _memberWeeklyPoint = memberWeeklyPoint;
    _memberPrevWeeklyPoint = memberPrevWeeklyPoint;
    _guildData = GuildTable::GetProperty(guildInfo.level);
    // The character record's own guild uid changes only with joining and leaving.
    MirrorIdentity(guildInfo);

    Changed();
    if (GuildUI::Instance) GuildUI::Instance->RedrawForInfo();
    // The distribution page shows the guild's ruby, and what its allotments leave of it.
    if (GuildDivideMain::Instance) GuildDivideMain::Instance->UpdateRubyRest();

    // While the siege window shows, only the top bar's guild points follow.
    if (SiegeUI::Instance && SiegeUI::Instance->IsActive()) {
        _barGuildPoint = guildInfo.guildPoint;
        return;
    }
    if (IsInGuild() && HasJoinLevel()) AskForFollowUps();
    if (GuildUI::Instance) GuildUI::Instance->UpdateTab();
    CheckTransMemberType(_memberType, _guildInfo.uid);
    MyCharacterInfo::Instance->_myGuildListLastUpdateTime = NextChangeStamp();
}

// The diplomacy lists go out once for each membership, the other lists with every information.
void Guild::AskForFollowUps() {
    GuildInfoUI::Instance->DonationRedDotProgress();
    GuildUI::Instance->Send_C2S_Guild_MemberList();
    if (_memberType >= kGuildNormalMember && !_FirstInitialize) {
        GuildDivideStatementDivide::Instance->Send_GuildRuby_Distribution_HistoryIdxList();
    }
    if (!IsGuildManager()) return;
    GuildMemberList::Instance->Send_C2S_Guild_JoinList();
    GuildMemberList::Instance->Send_C2S_Guild_Management_Invite_List();
    if (!_FirstInitialize) {
        GuildInfoUI& info = *GuildInfoUI::Instance;
        info.Send_C2S_Guild_Alliance_List();
        info.Send_C2S_Guild_Enemy_List();
        info.Send_C2S_Guild_Alliance_SendRequestList();
        info.Send_C2S_Guild_Alliance_RecvRequestList();
        _FirstInitialize = true;
    }
    GuildManagementUI::Instance->ShowChangeName(_guildInfo.changeNameTicket != 0);
}

void Guild::Recv_S2C_Guild_JoinNotify(int16_t memberType, const GuildInfo& guildInfo, bool attendance, bool getReward) {
    _memberType = static_cast<GuildMemberType>(memberType);
    _guildInfo = guildInfo;
    _isAttendance = attendance;
    _getAttendanceReward = getReward;
    _getWeeklyReward = false;
    _guildData = GuildTable::GetProperty(guildInfo.level);

    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    me._characterInfo._guildUID = guildInfo.uid;
    MirrorIdentity(guildInfo);
    me.Send_C2S_Join_GuildChannel();
    me._myGuildListLastUpdateTime = NextChangeStamp();
    Changed();
    Toast("Guild_JoinNotify");
}

void Guild::Recv_S2C_Guild_BanNotify() { LeaveGuild("Guild_BanNotify"); }

void Guild::Recv_S2C_Guild_DestroyNotify() { LeaveGuild("Guild_DestroyNotify"); }

// The stored grade stays, so that a return to the same guild is not taken for a change of grade.
void Guild::LeaveGuild(std::string_view toast) {
    Toast(toast);
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    me._characterInfo._guildUID = -1;
    me._characterGuildInfo = {._guildUID = -1};
    me._myGuildListLastUpdateTime = NextChangeStamp();
    InfoInit();
    me.Send_C2S_Out_GuildChannel();
    Changed();
}

void Guild::ChangeName(const std::string& name) {
    _guildInfo.guildName = name;
    MirrorIdentity(_guildInfo);
    Changed();
}

void Guild::ChangeMark(int32_t mark) {
    _guildInfo.guildmark = mark;
    MirrorIdentity(_guildInfo);
    Changed();
}

void Guild::SetChangeNameTicket(uint8_t count) {
    _guildInfo.changeNameTicket = count;
    Changed();
}

void Guild::Recv_S2C_Guild_MemberList(const std::vector<GuildMemberInfo>& guildMemberList) {
    _guildMemberInfos = guildMemberList;
    Changed();
    if (GuildMemberList::Instance) GuildMemberList::Instance->OnMembersReplaced();
    if (GuildDivideMain::Instance) GuildDivideMain::Instance->OnMembersReplaced();
}

void Guild::Recv_S2C_Change_GuildName_Notify(const std::string& changeGuildName) {
    if (changeGuildName.empty() || !IsInGuild()) return;
    _guildInfo.guildName = changeGuildName;
    Changed();
}

// Remembers the guild and grade of the last information, so that a grade changed while the player was away is
// noticed. A stored uid that is no number is taken for another guild.
void Guild::CheckTransMemberType(int16_t eGetType, int64_t guilduid) {
    const std::string uidKey = UidKey(), gradeKey = GradeKey();
    if (eGetType == -1 && guilduid == -1) {
        Settings::Delete(uidKey);
        Settings::Delete(gradeKey);
    }
    if (guilduid == -1 || !HasJoinLevel()) return;
    if (Settings::HasKey(uidKey) || Settings::HasKey(gradeKey)) {
        const std::string storedText = Settings::GetString(uidKey);
        int64_t storedUID = 0;
        const auto [end, error] = std::from_chars(storedText.data(), storedText.data() + storedText.size(), storedUID);
        const bool isSameGuild =
            error == std::errc{} && end == storedText.data() + storedText.size() && storedUID == guilduid;
        const int storedGrade = Settings::HasKey(gradeKey) ? Settings::GetInt(gradeKey) : -1;
        // A move to another guild with the same grade keeps the old guild's uid.
        if (storedGrade == eGetType) return;
        GuildMemberList* members = GuildMemberList::Instance;
        if (members) members->_dotList.push_back(MyCharacterInfo::Instance->GetCharacterUID());
        // Only a change of grade within the guild lights the member list's dot.
        if (members && isSameGuild) members->ShowRedDot(GuildMemberList::MemberList, true);
    }
    Settings::SetString(uidKey, std::to_string(guilduid));
    Settings::SetInt(gradeKey, eGetType);
    Settings::Save();
}

}  // namespace vosk
