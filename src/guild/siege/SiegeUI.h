#pragma once

#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"
#include "wire/SiegeInfo.h"

namespace vosk {

class Label;
class PopupSiegeTaxHistory;
class PopupSiegeTeleportMap;
class SiegePageUI;
class SiegeTaxBuffPageUI;
class Toggle;
struct SiegeTableData;

enum class SiegePhase : int32_t {
    None = -1,
    PrevDeclare,
    DefenceEnterAndDeclar,
    OffensiveEnterAndCombat,
    AfterCombat,
    End
};
enum SiegeNotiType : uint8_t { kSiegeNotiType_Start, kSiegeNotiType_End, kSiegeNotiType_ChangeSIegeGuild };

/// A guild uid of 0 or less is no guild: the server's -1 and the 0 of an emptied guild record alike.
inline bool IsGuildUID(int64_t guildUID) { return guildUID > 0; }
/// Whether that guild holds the castle. A player without a guild is never its lord, also of a castle of monsters.
inline bool IsLordGuild(int64_t guildUID, const SiegeInfo& castle) {
    return IsGuildUID(guildUID) && castle._guildUID == guildUID;
}

/// The phase that a castle's countdowns mean, given the length of its declaration window.
SiegePhase PhaseOf(int64_t startSeconds, int64_t endSeconds, int64_t declareSeconds);
/// The length of a castle's declaration window; a value that is no whole number counts as 0.
int64_t DeclareSeconds(const SiegeTableData& castle);

/// One second of a castle's countdowns: the phase they mean, and whether the castles must be asked for again.
struct SiegeStep {
    SiegePhase phase = SiegePhase::None;
    bool isAskAgain = false;
};
/// Counts the start or the end of a siege down by one second, given the length of the declaration window.
/// A castle is asked for again only when a running countdown ends, not while none runs.
SiegeStep CountDownSiege(int64_t& startSeconds, int64_t& endSeconds, int64_t declareSeconds);

/// The siege window, and the castles as the server last told them. The window has two tabs: the castles with their
/// entry, and the lord's tax and buffs.
class SiegeUI : public WindowUI {
    VOSK_COMPONENT(SiegeUI, WindowUI)

public:
    enum class TabType { None = -1, Siege, tariffAndBuff, End };

    static inline Ref<SiegeUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override;

    void OnClick_Btn_Close() { Hide(); }
    void OnChangeTab() { _tabs.OnChange(); }
    /// Shows that tab, unless it shows already.
    void SelectTab(TabType tab) { _tabs.Select(static_cast<int>(tab)); }
    /// Switches every tab off but `Numb`, which then shows even when it showed already.
    void InitializeToggleSetting(int Numb);

    void Send_C2S_Siege_Info();
    /// Whether the player's guild holds the first castle. Without a guild, never.
    bool IsCastellan() const;
    /// Whether the player's guild holds the castle of that map; true for a map without a castle.
    bool IsCastellan(int32_t mapID) const;
    void ClearSiegeInfo() { List_SiegeInfo.clear(); }
    void OptimizeSiegeUI();

    /// The guild of the player as the guild window knows it, and as the player's data names it; at most 0 is none.
    static int64_t GuildRecordUID();
    static int64_t IdentityGuildUID();

    /// The castle that the siege page has selected, its record and its table row; null when either is missing.
    int32_t SelectedCastleTID() const;
    SiegeInfo* SelectedSiegeInfo();
    /// The selected castle's record of the siege window, if the window and the record exist.
    static SiegeInfo* SelectedCastle() { return Instance ? Instance->SelectedSiegeInfo() : nullptr; }
    const SiegeTableData* SelectedCastleRow() const;

    /// Works out the selected castle's phase and redraws the page's phase and the selected row's countdown.
    void RedrawPhase();

    TabType ShownTab() const { return _tabType; }

    Ref<SiegePageUI> siegepageui;
    Ref<SiegeTaxBuffPageUI> siegetaxbuffpageui;
    Ref<PopupSiegeTeleportMap> popupsiegeteleportmap;
    Ref<PopupSiegeTaxHistory> popupsiegedtaxhistory;

    /// In castle-id order: castle n is entry n - 1.
    std::vector<SiegeInfo> List_SiegeInfo;
    SiegePhase eSiegePhase = SiegePhase::None;
    /// The first castle list that comes while the window shows only sets this; the next ones reopen the siege tab.
    bool bIsFirstInputSiegeInfo = false;

private:
    void ShowTab(TabType tab);
    void RestartTimers();
    void StopTimers();
    Routine UpdateSiegeTime();
    Routine UpdateSiegeTaxSettingTime();
    void Recv_S2C_Siege_Info(const std::vector<SiegeInfo>& siegeInfoList);
    void Recv_S2C_Siege_Noti(uint8_t notiType, const SiegeInfo& siegeInfo);

    TabBar _tabs;
    TabType _tabType = TabType::None;
    std::vector<Ref<Toggle>> Tab_TypeToggles;
    std::vector<Ref<Label>> SL_MainTab;
    Ref<Label> SL_Title;
};

}  // namespace vosk
