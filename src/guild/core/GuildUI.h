#pragma once

#include "guild/core/Guild.h"
#include "guild/core/GuildTable.h"
#include "ui/shared/RedDotGroup.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class GuildInfoUI;
class GuildRequestPresentUI;
class Label;
class Sprite;
class Toggle;
class Widget;

/// The guild window, a full-screen window of twelve tabs whose pages are the guild's panels. It answers the rest of the
/// game's questions about the player's guild from the `Guild`.
class GuildUI : public WindowUI {
    VOSK_COMPONENT(GuildUI, WindowUI)

public:
    enum GuildTabEnum {
        kGuildTab_Recommend,
        kGuildTab_Create,
        kGuildTab_Ranking,
        kGuildTab_RequestPresent,
        kGuildTab_Info,
        kGuildTab_Member,
        kGuildTab_Quest,
        kGuildTab_Buff,
        kGuildTab_ShopAndBuff,
        kGuildTab_Devide,
        kGuildTab_Dominion,
        kGuildTab_Management,
        kGuildTab_End
    };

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

    static constexpr std::string_view DATE_TIME_FORMAT = "yy.MM.dd";
    static constexpr int GUILD_TAB_INFO_NUM = kGuildTab_Info;
    static constexpr int GUILD_TAB_RANKING_NUM = kGuildTab_Ranking;

    static inline Ref<GuildUI> Instance;

    GuildUI();
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void Show() override;
    void Hide() override;

    void OnClick_BtnClose();
    void OnChangeTab();
    /// The raid window, over this one.
    void OnClick_GuildRaid();

    /// Sends nothing while an earlier request waits for its answer.
    void Send_C2S_Guild_Info();
    void Send_C2S_Guild_MemberList();
    /// Forgets the guild; the grade, the level's row and the member list stay.
    void InfoInit();
    /// What an open window redraws when the guild's information has come: the page that shows it.
    void RedrawForInfo();

    void ShowRedDot(GuildTableTabRedDotType dot);
    void HideRedDot(GuildTableTabRedDotType dot);
    bool IsRedDotShown(GuildTableTabRedDotType dot) const { return _tabRedDots.IsLit(dot); }
    /// The tab whose side tab shows the dot, or -1.
    static int TabOfRedDot(GuildTableTabRedDotType dot);
    /// Lights the HUD's guild dot while a tab that the player can see has one.
    void CheckRedDotbySideTab();

    /// Which tabs the player sees, and in what order.
    void UpdateTab();
    /// The tab shown, or -1.
    int CurrentTab() const { return _curSelectTab; }

    bool IsGuildManager() const;
    bool IsGuildMaster() const;
    /// The row of the guild's level, or that of level 1 before there is one.
    const GuildData* GuildTableData() const;

    /// The template of the scroll that takes members to their guild house.
    static int32_t GuildScrollID();
    static std::string GetGuildPolicy(uint8_t policy);
    static int32_t GetGuildEmblemToInt(int32_t bg, int32_t color, int32_t mark);
    static void SetGuildEmblem(int32_t id, Sprite& spBg, Sprite& spMark);
    static std::string_view GetGuildMemberTypeIcon(int32_t type);

    Ref<GuildRequestPresentUI> _guildRequestPresentUI;
    Ref<GuildInfoUI> _guildInfoUI;

private:
    void ShowTab(int tab);

    Ref<Label> SL_Guild;
    /// Shown to members.
    Ref<Widget> Btn_GuildRaid;
    std::vector<Ref<Toggle>> Toggle_Tab;
    std::vector<Ref<Label>> Label_Tab;
    std::vector<Ref<Widget>> GuildTableTabRedDots;
    /// The strip of tabs, whose order is that of its children.
    Ref<Widget> Table_Tab;

    TabBar _tabs;
    /// Feeds the HUD's guild dot from the tabs that the player can see.
    RedDotGroup _tabRedDots;
    int _curSelectTab = -1;
    ChangeStamp _drawnStamp = 0;
    int64_t _drawnMembership = -1;
};

}  // namespace vosk
