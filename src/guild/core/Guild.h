#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "wire/GuildInfo.h"
#include "wire/GuildMemberInfo.h"

namespace vosk {

struct GuildData;

enum GuildMemberType : int16_t { kGuildProbationMember, kGuildNormalMember, kGuildSubMaster, kGuildMaster };

/// The player's guild as the server last told it. It applies the guild's messages and moves `Stamp`; the guild window
/// and the top bar compare the stamp and redraw. The identity is mirrored in the player's data, which name plates, the
/// chat and the minimap read.
class Guild : public Component {
    VOSK_COMPONENT(Guild, Component)

public:
    static inline Ref<Guild> Instance;

    void OnCreate() override;

    bool IsGuildManager() const { return _memberType == kGuildSubMaster || _memberType == kGuildMaster; }
    bool IsGuildMaster() const { return _memberType == kGuildMaster; }
    /// The row of the guild's level, or that of level 1 before there is one.
    const GuildData* GuildTableData() const;
    /// Forgets the guild; the grade, the level's row and the member list stay.
    void InfoInit();
    /// The points that the top bar shows: those of the last information that came while the siege window showed.
    std::optional<int64_t> BarGuildPoint() const { return _barGuildPoint; }
    ChangeStamp Stamp() const { return _stamp; }
    /// The guild's new name, mark or count of rename tickets, as its managers changed them.
    void ChangeName(const std::string& name);
    void ChangeMark(int32_t mark);
    void SetChangeNameTicket(uint8_t count);
    /// Forgets the guild with that toast, as leaving it, its dissolution and an expulsion do; the once-per-membership
    /// requests go out again with the next membership.
    void LeaveGuild(std::string_view toast);
    static bool IsInGuild();
    static bool HasJoinLevel();

    GuildInfo _guildInfo;
    GuildMemberType _memberType = kGuildNormalMember;
    std::vector<GuildMemberInfo> _guildMemberInfos;
    bool _isAttendance = false;
    bool _getAttendanceReward = false;
    bool _getWeeklyReward = false;
    int64_t _memberWeeklyPoint = 0, _memberPrevWeeklyPoint = 0;

private:
    // GuildReplies.cpp
    void Recv_S2C_Guild_Info(int16_t memberType, const GuildInfo& guildInfo, bool isAttendance,
                             bool isAttendanceGetReward, bool isWeeklyReward, int64_t memberWeeklyPoint,
                             int64_t memberPrevWeeklyPoint);
    void Recv_S2C_Guild_JoinNotify(int16_t memberType, const GuildInfo& guildInfo, bool attendance, bool getReward);
    void Recv_S2C_Guild_BanNotify();
    void Recv_S2C_Guild_DestroyNotify();
    void Recv_S2C_Guild_MemberList(const std::vector<GuildMemberInfo>& guildMemberList);
    void Recv_S2C_Change_GuildName_Notify(const std::string& changeGuildName);
    void AskForFollowUps();
    void CheckTransMemberType(int16_t eGetType, int64_t guilduid);
    void Changed() { _stamp = NextChangeStamp(); }

    const GuildData* _guildData = nullptr;
    std::optional<int64_t> _barGuildPoint;
    bool _FirstInitialize = false;
    ChangeStamp _stamp = 0;
};

}  // namespace vosk
