#pragma once

#include <array>

#include "guild/core/GuildTable.h"
#include "ui/shell/WindowUI.h"
#include "wire/GuildInfo.h"
#include "wire/GuildMemberInfo.h"

namespace vosk {

class GuildRequestPresentUI;
class Sprite;

enum GuildMemberType : int16_t { kGuildProbationMember, kGuildNormalMember, kGuildSubMaster, kGuildMaster };

/// The guild window, and the player's guild as the server last told it. The identity is mirrored in the player's
/// data, which name plates and the chat read.
class GuildUI : public WindowUI {
    VOSK_COMPONENT(GuildUI, WindowUI)

public:
    enum GuildTableTabRedDotType {
        kGuildRequestPresent,
        kGuildAdmission,
        kGuildCreate,
        kGuildRanking,
        kGuildInfo,
        kGuildMember,
        kGuildQuest,
        kGuildBenefit,
        kGuildShop,
        kGuildDivide,
        kGuildDominion,
        kGuildManagement,
        kGuildTabCount
    };

    static inline Ref<GuildUI> Instance;

    void OnCreate() override;
    void Show() override { VOSK_UNBUILT(); }

    /// Sends nothing while an earlier request waits for its answer.
    void Send_C2S_Guild_Info();
    void Send_C2S_Guild_MemberList();
    /// Forgets the guild; the grade, the level's row and the member list stay.
    void InfoInit();

    void ShowRedDot(GuildTableTabRedDotType dot);
    void HideRedDot(GuildTableTabRedDotType dot);
    /// Lights the HUD's guild dot while a tab that the player can see has one.
    void CheckRedDotbySideTab();

    bool IsGuildManager() const { return _memberType == kGuildSubMaster || _memberType == kGuildMaster; }
    bool IsGuildMaster() const { return _memberType == kGuildMaster; }
    /// The row of the guild's level, or that of level 1 before there is one.
    const GuildData* GuildTableData() const;

    static std::string GetGuildPolicy(uint8_t policy);
    static int32_t GetGuildEmblemToInt(int32_t bg, int32_t color, int32_t mark);
    static void SetGuildEmblem(int32_t id, Sprite& spBg, Sprite& spMark);
    static std::string_view GetGuildMemberTypeIcon(int32_t type);

    GuildInfo _guildInfo;
    GuildMemberType _memberType = kGuildNormalMember;
    std::vector<GuildMemberInfo> _guildMemberInfos;
    bool _isAttendance = false;
    bool _getAttendanceReward = false;
    bool _getWeeklyReward = false;
    int64_t _memberWeeklyPoint = 0, _memberPrevWeeklyPoint = 0;
    Ref<GuildRequestPresentUI> _guildRequestPresentUI;

private:
    // GuildUIReplies.cpp
    void Recv_S2C_Guild_Info(int16_t memberType, const GuildInfo& guildInfo, bool isAttendance,
                             bool isAttendanceGetReward, bool isWeeklyReward, int64_t memberWeeklyPoint,
                             int64_t memberPrevWeeklyPoint);
    void Recv_S2C_Guild_JoinNotify(int16_t memberType, const GuildInfo& guildInfo, bool attendance, bool getReward);
    void Recv_S2C_Guild_BanNotify();
    void Recv_S2C_Guild_DestroyNotify();
    void Recv_S2C_Guild_MemberList(const std::vector<GuildMemberInfo>& guildMemberList);
    void Recv_S2C_Change_GuildName_Notify(const std::string& changeGuildName);
    void AskForFollowUps();
    void LeaveGuild(std::string_view toast);
    void CheckTransMemberType(int16_t eGetType, int64_t guilduid);

    static bool IsInGuild();
    static bool HasJoinLevel();

    const GuildData* _guildData = nullptr;
    std::array<bool, kGuildTabCount> _tabRedDots{};
    bool _FirstInitialize = false;
};

}  // namespace vosk
