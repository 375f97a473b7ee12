#pragma once

#include "guild/core/Guild.h"
#include "guild/core/GuildTable.h"
#include "ui/shared/RedDotGroup.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class GuildRequestPresentUI;
class Sprite;

/// The guild window. It answers the rest of the game's questions about the player's guild from the `Guild`.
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

    GuildUI();
    void OnCreate() override;
    void OnLateUpdate() override;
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

    bool IsGuildManager() const;
    bool IsGuildMaster() const;
    /// The row of the guild's level, or that of level 1 before there is one.
    const GuildData* GuildTableData() const;

    static std::string GetGuildPolicy(uint8_t policy);
    static int32_t GetGuildEmblemToInt(int32_t bg, int32_t color, int32_t mark);
    static void SetGuildEmblem(int32_t id, Sprite& spBg, Sprite& spMark);
    static std::string_view GetGuildMemberTypeIcon(int32_t type);

    Ref<GuildRequestPresentUI> _guildRequestPresentUI;

private:
    /// Feeds the HUD's guild dot from the tabs that the player can see.
    RedDotGroup _tabRedDots;
    ChangeStamp _drawnStamp = 0;
    int64_t _drawnMembership = -1;
};

}  // namespace vosk
