/*
 * Keeps the server's castle list, counts its seconds down locally and shows it through two tab
 * pages. A request goes out when the window starts, when it shows and when a running siege
 * countdown ends. The reply replaces the list, feeds the HUD and, once a first reply has come
 * while the window shows, reopens the siege tab and restarts both timers. The timers change
 * List_SiegeInfo in place, so pointers into it last only until the next reply or notice.
 */
#include "guild/siege/SiegeUI.h"

#include <charconv>

#include "guild/core/Guild.h"
#include "guild/siege/PopupSiegeTaxHistory.h"
#include "guild/siege/PopupSiegeTeleportMap.h"
#include "guild/siege/SiegePageUI.h"
#include "guild/siege/SiegeTables.h"
#include "guild/siege/SiegeTaxBuffPageUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/chat/ChattingUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

// Only one of the two countdowns may be running for a phase to be found: both running, or both
// below 0, gives None. With a declaration window of 3600, a start of 3601 is PrevDeclare and 3600
// is already DefenceEnterAndDeclar, as the limit is inclusive.
SiegePhase PhaseOf(int64_t startSeconds, int64_t endSeconds, int64_t declareSeconds) {
    if (startSeconds < 0 && endSeconds >= 0) return SiegePhase::OffensiveEnterAndCombat;
    if (endSeconds < 0 && startSeconds >= 0 && startSeconds <= declareSeconds) {
        return SiegePhase::DefenceEnterAndDeclar;
    }
    if (endSeconds < 0 && startSeconds > declareSeconds) return SiegePhase::PrevDeclare;
    return SiegePhase::None;
}

int64_t DeclareSeconds(const SiegeTableData& castle) {
    const std::string& text = castle.SiegeStartTime_Declar;
    int64_t seconds = 0;
    // from_chars skips no blanks and stops at the first character that is no digit, so the end is
    // compared too: "3600" gives 3600, while "3600s" and an empty text give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc{} && end == text.data() + text.size() ? seconds : 0;
}

// The phase returned is the one before the second is taken off. In combat the end falls, in every
// other phase the start, so one call never changes both.
SiegeStep CountDownSiege(int64_t& startSeconds, int64_t& endSeconds, int64_t declareSeconds) {
    // 1 becomes 0 and reports nothing, 0 becomes -1 and reports the end, and -1 stays as it is, so
    // a countdown reports its end once.
    const auto countDown = [](int64_t& seconds) { return seconds >= 0 && --seconds == -1; };
    const SiegePhase phase = PhaseOf(startSeconds, endSeconds, declareSeconds);
    if (phase == SiegePhase::OffensiveEnterAndCombat) return {phase, countDown(endSeconds)};
    return {phase, countDown(startSeconds)};
}

namespace {

/// The declaration window of a castle by its id; 0 without its row.
int64_t DeclareSecondsOf(int32_t castleTID) {
    const SiegeTableData* castle = SiegeTable::GetDatasByGrpID(castleTID);
    return castle ? DeclareSeconds(*castle) : 0;
}

}  // namespace

void SiegeUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(siegepageui, siegetaxbuffpageui, popupsiegeteleportmap, popupsiegedtaxhistory, Tab_TypeToggles,
                SL_MainTab, SL_Title);
    VOSK_METHODS(OnClick_Btn_Close, OnChangeTab);
}

void SiegeUI::OnCreate() {
    SetActive(false);
    eSiegePhase = SiegePhase::None;
    for (size_t i = 0; i < SL_MainTab.size(); ++i)
        SL_MainTab[i]->SetText(GetText(i < 2 ? "SiegeUI_Title" : "SiegeUI_Tax_Buff"));
    SL_Title->SetText(GetText("SiegeUI_Title"));
    _tabs.Bind(
        Tab_TypeToggles, [this](int tab) { ShowTab(static_cast<TabType>(tab)); }, TabBar::Pick::kLastOn);
    VOSK_HANDLE(S2C_Siege_Info);
    VOSK_HANDLE(S2C_Siege_Noti);
}

void SiegeUI::OnStart() {
    siegepageui->StartPage();
    Send_C2S_Siege_Info();
}

void SiegeUI::Show() {
    WindowUI::Show();
    Send_C2S_Siege_Info();
    BeginFullScreen();
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowGuildPoint(true);
    if (MainUI::Instance) MainUI::Instance->Toggle_ExtendeMenu->SetValue(false);
}

void SiegeUI::Hide() {
    siegepageui->OptiCastleList();
    siegepageui->Hide();
    siegetaxbuffpageui->Hide();
    popupsiegeteleportmap->Hide();
    popupsiegedtaxhistory->Hide();
    StopTimers();
    WindowUI::Hide();
    // Without this, ShowTab would take the next request for the same tab as already shown and
    // leave its page hidden.
    _tabType = TabType::None;
    _tabs.Forget();
    if (!TopInfoUI::Instance) return;
    EndFullScreen();
    TopInfoUI::Instance->ShowGuildPoint(false);
}

// Clearing the remembered tab first gets past the early return in ShowTab, so opening tab 0 while
// the siege page shows runs its Show again.
void SiegeUI::InitializeToggleSetting(int Numb) {
    _tabType = TabType::None;
    _tabs.Forget();
    _tabs.Open(Numb);
}

void SiegeUI::ShowTab(TabType tab) {
    if (tab == _tabType) return;
    _tabType = tab;
    switch (tab) {
        case TabType::Siege:
            siegetaxbuffpageui->Hide();
            siegepageui->Show();
            break;
        case TabType::tariffAndBuff:
            siegepageui->Hide();
            siegetaxbuffpageui->Show();
            break;
        default:
            break;
    }
}

void SiegeUI::OptimizeSiegeUI() { siegepageui->OptiCastleList(); }

void SiegeUI::Send_C2S_Siege_Info() {
    // The interface can stand without its connection, before the game has one.
    if (Network::Instance) Network::Request(PacketHelper::C2S_Siege_Info_Send);
}

int64_t SiegeUI::GuildRecordUID() { return Guild::Instance ? Guild::Instance->_guildInfo.uid : -1; }

int64_t SiegeUI::IdentityGuildUID() {
    return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->_characterGuildInfo._guildUID : -1;
}

bool SiegeUI::IsCastellan() const {
    return !List_SiegeInfo.empty() && IsLordGuild(IdentityGuildUID(), List_SiegeInfo.front());
}

// The order of the checks matters: without player data or before the first list the answer is
// false even for a map without a castle, and only after that does an id of -1 give true. The
// record is searched by id here, not taken by position.
bool SiegeUI::IsCastellan(int32_t mapID) const {
    if (!MyCharacterInfo::Instance || List_SiegeInfo.empty()) return false;
    const int32_t castleTID = SiegeTable::GetTableIDByMapID(mapID);
    if (castleTID == -1) return true;
    const auto castle = std::ranges::find(List_SiegeInfo, castleTID, &SiegeInfo::_tid);
    return castle != List_SiegeInfo.end() && IsLordGuild(IdentityGuildUID(), *castle);
}

int32_t SiegeUI::SelectedCastleTID() const { return siegepageui ? siegepageui->sClickCastleTID : -1; }

SiegeInfo* SiegeUI::SelectedSiegeInfo() {
    const int32_t castleTID = SelectedCastleTID();
    // Ids start at 1 and give the position in the list: with four castles, id 4 is entry 3, while
    // 0, -1 and 5 give null.
    if (castleTID < 1 || castleTID > std::ssize(List_SiegeInfo)) return nullptr;
    return &List_SiegeInfo[static_cast<size_t>(castleTID - 1)];
}

const SiegeTableData* SiegeUI::SelectedCastleRow() const { return SiegeTable::GetDatasByGrpID(SelectedCastleTID()); }

void SiegeUI::RedrawPhase() {
    const SiegeInfo* castle = SelectedSiegeInfo();
    const SiegeTableData* row = SelectedCastleRow();
    if (!castle || !row) return;
    eSiegePhase = PhaseOf(castle->_siegeStartTimeSeconds, castle->_siegeEndTimeSeconds, DeclareSeconds(*row));
    siegepageui->SiegeTimeSetting();
    siegepageui->LeftCastleListTimeSetting();
}

void SiegeUI::StopTimers() {
    StopRoutine("UpdateSiegeTime");
    StopRoutine("UpdateSiegeTaxSettingTime");
}

// Stopping first keeps one copy of each timer; with two, every countdown would lose two seconds
// per second.
void SiegeUI::RestartTimers() {
    StopTimers();
    StartRoutine(UpdateSiegeTime(), "UpdateSiegeTime");
    StartRoutine(UpdateSiegeTaxSettingTime(), "UpdateSiegeTaxSettingTime");
}

// Every castle's countdowns fall each second, so that a castle chosen later shows its true time. A castle is asked for
// again only when a running countdown reaches -1, as the HUD's check does: asking while none runs would bring the same
// answer once a second.
Routine SiegeUI::UpdateSiegeTime() {
    for (;;) {
        // Ends the routine when the selected castle has no record or no table row; RestartTimers
        // starts it anew.
        if (!SelectedSiegeInfo() || !SelectedCastleRow()) co_return;
        RedrawPhase();
        // A declaration countdown falls before the wait, the others after it.
        std::vector<bool> isDeclaring;
        bool isAskAgain = false;
        for (SiegeInfo& castle : List_SiegeInfo) {
            const int64_t declare = DeclareSecondsOf(castle._tid);
            const bool declaring = PhaseOf(castle._siegeStartTimeSeconds, castle._siegeEndTimeSeconds, declare) ==
                                   SiegePhase::DefenceEnterAndDeclar;
            // The answer is kept from before the wait, since counting down may change the phase: a
            // start of 0 falls to -1 and is no longer a declaration.
            isDeclaring.push_back(declaring);
            if (declaring) {
                isAskAgain |=
                    CountDownSiege(castle._siegeStartTimeSeconds, castle._siegeEndTimeSeconds, declare).isAskAgain;
            }
        }
        if (isAskAgain) Send_C2S_Siege_Info();
        co_await Seconds(1);
        isAskAgain = false;
        // The list may have been replaced or extended during the wait, so both sizes bound the
        // loop; a castle appended meanwhile has no flag yet and first counts in the next pass.
        for (size_t i = 0; i < List_SiegeInfo.size() && i < isDeclaring.size(); ++i) {
            if (isDeclaring[i]) continue;
            SiegeInfo& castle = List_SiegeInfo[i];
            isAskAgain |= CountDownSiege(castle._siegeStartTimeSeconds, castle._siegeEndTimeSeconds,
                                         DeclareSecondsOf(castle._tid))
                              .isAskAgain;
        }
        // A start that has just gone from 0 to -1 asks once; in later passes it stays at -1 and
        // asks nothing, however long the reply takes.
        if (isAskAgain) Send_C2S_Siege_Info();
    }
}

Routine SiegeUI::UpdateSiegeTaxSettingTime() {
    const SiegeInfo* selected = SelectedSiegeInfo();
    if (!selected || selected->_changeTaxEndTimeSeconds == -1) co_return;
    for (;;) {
        // Looked up again after each wait, because a reply may have replaced the list that the old
        // pointer led into.
        selected = SelectedSiegeInfo();
        if (!selected || selected->_changeTaxEndTimeSeconds == -1) co_return;
        for (SiegeInfo& castle : List_SiegeInfo) {
            if (castle._changeTaxEndTimeSeconds >= 0) --castle._changeTaxEndTimeSeconds;
        }
        // The pointer leads into the list just counted down, so the page gets the new value. When
        // 0 has become -1, a page that shows is still told that the window is over before the
        // routine ends.
        if (siegetaxbuffpageui->IsActive()) siegetaxbuffpageui->SiegeTimeSetting(selected->_changeTaxEndTimeSeconds);
        if (std::ranges::all_of(List_SiegeInfo,
                                [](const SiegeInfo& castle) { return castle._changeTaxEndTimeSeconds < 0; })) {
            co_return;
        }
        co_await Seconds(1);
    }
}

void SiegeUI::Recv_S2C_Siege_Info(const std::vector<SiegeInfo>& siegeInfoList) {
    // Replaces every record, so the server's seconds take the place of those counted down here.
    List_SiegeInfo = siegeInfoList;
    // The HUD's siege button always follows the first castle.
    if (MainUI* hud = MainUI::Instance; hud && !List_SiegeInfo.empty()) {
        hud->_siegeStartTime = List_SiegeInfo.front()._siegeStartTimeSeconds;
        hud->_siegeEndTime = List_SiegeInfo.front()._siegeEndTimeSeconds;
        if (hud->IsActive()) hud->SiegeDayCoroutineGrp();
    }
    // A closed window keeps the new list but opens no tab and starts no timers.
    if (!IsActive()) return;
    if (!std::exchange(bIsFirstInputSiegeInfo, true)) return;
    // The tab opens first and the timers start after it; each timer ends at once when no castle is
    // selected.
    InitializeToggleSetting(static_cast<int>(TabType::Siege));
    RestartTimers();
}

// A castle already listed keeps its record until the next list.
void SiegeUI::Recv_S2C_Siege_Noti(uint8_t notiType, const SiegeInfo& siegeInfo) {
    // A castle without a row is not taken in: it would stand where another castle's record belongs.
    const SiegeTableData* castle = SiegeTable::GetDatasByGrpID(siegeInfo._tid);
    if (!castle) return Toast("Message None");
    if (std::ranges::find(List_SiegeInfo, siegeInfo._tid, &SiegeInfo::_tid) == List_SiegeInfo.end()) {
        // Appending can move the whole list in memory, so a pointer from SelectedSiegeInfo must
        // not be used past this point.
        List_SiegeInfo.push_back(siegeInfo);
    }

    const WorldMapTableData* map = WorldMapTable::GetProperty(castle->WorldMapTID);
    const std::string town = map ? map->TownName : "";
    std::string text;
    switch (notiType) {
        case kSiegeNotiType_Start:
            text = GetText("Msg_Siege_Start", castle->Name);
            break;
        case kSiegeNotiType_End:
            text = siegeInfo._guildUID == -1 ? GetText("Msg_Siege_TeamWin_NPC", town)
                                             : GetText("Msg_Siege_TeamWin_Guild", town, siegeInfo._guildName);
            break;
        case kSiegeNotiType_ChangeSIegeGuild:
            text = GetText("Msg_Siege_TeamChange", town, siegeInfo._guildName);
            break;
        default:
            // An unknown kind shows nothing, though its castle has already been taken into the
            // list.
            return;
    }
    ToastText(text);
    if (ChattingUI::Instance) ChattingUI::Instance->AddSystemMessage(text);
}

}  // namespace vosk
