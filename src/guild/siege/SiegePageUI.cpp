/*
 * Draws the siege tab: castle rows at the left, the selected castle's lord, tax and phase in the
 * middle, and the guilds entered in its siege at the right. The selection is the 1-based id
 * sClickCastleTID, which has to be set before the drawing steps, because they and the requests
 * work from it. Castle records and the current phase belong to the SiegeUI window and are read
 * from it here. The guild rows are not known locally: showing the page or tapping another castle
 * sends a request, and the reply handler fills them in. A declaration takes the same way, and its
 * reply brings the new guild list or a reason for refusal.
 */
#include "guild/siege/SiegePageUI.h"

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildUI.h"
#include "guild/siege/PopupSiegeTaxHistory.h"
#include "guild/siege/PopupSiegeTeleportMap.h"
#include "guild/siege/SiegeTables.h"
#include "guild/siege/SiegeUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Success and LowGuildLevel have no entry because the reply handler treats them in cases of their
// own; the level message also needs a number, which this table cannot carry.
constexpr ResultText kDeclareFailures[] = {
    {kSiege_Entry_JoinRequest_Result_AlreadyEntryGuild, "Msg_SiegeUI_Declar_AlreadyJoin"},
    {kSiege_Entry_JoinRequest_Result_NotEnoughGuildPoint, "Msg_SiegeUI_Declar_NotCost"},
    {kSiege_Entry_JoinRequest_Result_NotGuildManager, "Msg_SiegeUI_Declar_NotMaster"},
    {kSiege_Entry_JoinRequest_Result_MaxEntry, "Msg_SiegeUI_Declar_AlreadyMaximum"},
    {kSiege_Entry_JoinRequest_Result_OverTime, "Msg_SiegeUI_Enter_NotTime"},
};

// Brace initialisation admits only a conversion that cannot lose value, so the rate reaches the
// text as a plain int.
std::string TaxText(const SiegeInfo& castle) { return GetText("SiegeUI_Tax_Percent", int{castle._exchangeTax}); }

// Castle rows use this format and the phase text uses PhaseTime below, so a change to one
// countdown's look leaves the other alone.
std::string SiegeTime(int64_t seconds) { return SystemUtil::TimeStringParseForSiege(static_cast<double>(seconds)); }
std::string PhaseTime(int64_t seconds) { return SystemUtil::TimeStringParse(static_cast<double>(seconds)); }

void ShowAll(const std::vector<Ref<Widget>>& widgets, bool isShown) {
    for (const Ref<Widget>& widget : widgets) widget->SetActive(isShown);
}

// Requires a live SiegeUI, since the instance is dereferenced unchecked. Code that may run without
// the window has to test SiegeUI::Instance first, as OnClick_CastleSlot does.
SiegeUI& Window() { return *SiegeUI::Instance; }

}  // namespace

void SiegeCastleSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_ClickFX, Label_CastleName, Label_GuildName, Label_GuildMaster, Label_Tax, Label_SiegeTimePrevText,
                Label_SiegeTime, SL_Tax, SL_Own_Guild, SL_Own_GuildMaster);
    VOSK_METHODS(OnClick_CastleSlot);
}

void SiegeCastleSlotUI::OnCreate() {
    SL_Tax->SetText(GetText("SiegeUI_Tax"));
    SL_Own_Guild->SetText(GetText("SiegeUI_Own_Guild"));
    SL_Own_GuildMaster->SetText(GetText("SiegeUI_Own_GuildMaster"));
}

// Hands over the row's 1-based index as the castle id. A row that was never filled still holds -1,
// which SelectCastle ignores.
void SiegeCastleSlotUI::OnClick_CastleSlot() {
    if (SiegeUI::Instance && SiegeUI::Instance->siegepageui) SiegeUI::Instance->siegepageui->SelectCastle(sSlotIdx);
}

// A null table row hides the slot and leaves its old texts in place; the index is stored either
// way. Names, tax and times come from the server's record, while the castle's own name comes from
// the table.
void SiegeCastleSlotUI::SetSlotData(const SiegeTableData* Data, const SiegeInfo& cSiegeInfo, int idx) {
    _tableData = Data;
    sSlotIdx = idx;
    if (!Data) {
        SetActive(false);
        return;
    }
    Label_CastleName->SetText(Data->Name);
    Label_GuildName->SetText(cSiegeInfo._guildName);
    Label_GuildMaster->SetText(cSiegeInfo._guildMasterNickname);
    Label_Tax->SetText(TaxText(cSiegeInfo));
    // The caption names the countdown shown: the start's, or the end's of the siege that runs.
    const bool isStartShown = cSiegeInfo._siegeEndTimeSeconds == -1;
    // An end time of -1 means that no siege end is being counted. With start 3600 and end -1 the
    // row shows the day-count caption over 3600 seconds; with end 900 it shows the end caption
    // over 900.
    Label_SiegeTimePrevText->SetText(GetText(isStartShown ? "SiegeUI_DayCount" : "SiegeUI_TimeTag_End"));
    Label_SiegeTime->SetText(
        SiegeTime(isStartShown ? cSiegeInfo._siegeStartTimeSeconds : cSiegeInfo._siegeEndTimeSeconds));
}

// Switches the children and not Obj_ClickFX itself, so the holder's own active state is untouched.
void SiegeCastleSlotUI::SetFx(bool isOn) {
    for (SceneObject* child : Obj_ClickFX->Children()) child->SetActive(isOn);
}

// Overwrites the caption and time that SetSlotData wrote. The two must be passed as a matching
// pair, since nothing here checks that the caption fits the countdown.
void SiegeCastleSlotUI::SetTime(std::string_view caption, std::string_view time) {
    Label_SiegeTimePrevText->SetText(caption);
    Label_SiegeTime->SetText(time);
}

void SiegeAssultGuildSlot::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_GuildName, Label_Enemy, Label_Alliance, Label_Neutrality, Sprite_GuildBg, Sprite_GuildMark);
}

void SiegeAssultGuildSlot::OnCreate() {
    Label_Enemy->SetText(GetText("SiegeUI_Enemy"));
    Label_Alliance->SetText(GetText("SiegeUI_Alliance"));
    Label_Neutrality->SetText(GetText("SiegeUI_Neutrality"));
}

void SiegeAssultGuildSlot::SetSlotData(const SiegeEntryGuildInfo& Info, ScrollView* parent) {
    _info = Info;
    // Lets a drag that begins on this row move the list around it. GetOrAdd keeps a refilled row
    // from gaining a second drag component, and a null parent leaves the row without a new target.
    if (parent) Object().GetOrAdd<DragScrollView>().SetTarget(parent);
    Label_GuildName->SetText(Info._guildName);
    GuildUI::SetGuildEmblem(Info._guildMark, *Sprite_GuildBg, *Sprite_GuildMark);
    const MyCharacterInfo* me = MyCharacterInfo::Instance;
    // The enemy list is asked first, so a guild found in both lists counts as hostile. A guild in
    // neither list is neutral, and so is every guild while there is no MyCharacterInfo. One state
    // drives the three labels below, so exactly one of them shows.
    _state = me && me->ContainsEnemyGuildUID(Info._guildUID)      ? AllianceState::Hostile
             : me && me->ContainsAllianceGuildUID(Info._guildUID) ? AllianceState::Alliance
                                                                  : AllianceState::Neutral;
    Label_Enemy->SetActive(_state == AllianceState::Hostile);
    Label_Alliance->SetActive(_state == AllianceState::Alliance);
    Label_Neutrality->SetActive(_state == AllianceState::Neutral);
    SetActive(true);
}

void SiegePageUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Res_CastleSlot, Res_GuildSlot, Table_CastleList, Table_GuildList, ScrollView_CastleList,
                ScrollView_GuildList, Obj_LordEmblem, Obj_ContinuousOccupation, Label_LordGuildNothing,
                Sprite_LordGuildBg, Sprite_LordGuildMark, Btn_AssultDeclare, Btn_SiegeEntrance, Label_DeclareCost,
                Label_SiegeTimer, Label_SiegeTimerEmphasize, Label_Nothing, Label_CastleName, Label_CastleInfo,
                Label_CastleManageTariffValue, Label_CastleManageCollectTaxValue, Label_ContinuousOccupationValue,
                Label_AttendSiegeGuildCnt, Label_LordGuildName, Label_LordGuildMasterNickName, SL_CastleMaster,
                SL_Superintend, SL_Exchange_Tax, SL_Accumulation_Tax, SL_Win_Buff, SL_ContinuousOccupation,
                SL_Participation_Guild, SL_Proclamation, SL_Enter);
    VOSK_METHODS(OnClick_Btn_Close, OnClick_RefereshAssultGuildList, OnClick_SiegeDeclare, OnCliCk_SiegeEntrance,
                 OnClick_DetailTax, OnClick_DetailContinuousBuff);
}

void SiegePageUI::OnCreate() {
    sClickCastleTID = 1;
    // Gives each row list its template and the table that its rows go under, which has to happen
    // before rows are added.
    List_CastleSlot.Bind(Res_CastleSlot, Table_CastleList->Object());
    _entryRows.Bind(Res_GuildSlot, Table_GuildList->Object());
    // CenterCastleManageSetting switches these two groups against each other. A widget that
    // belongs to the lord panel must join the first group, or it stays visible when no castle is
    // known.
    List_ExistLordGrp = {Obj_LordEmblem, Label_LordGuildName, Label_LordGuildMasterNickName, Obj_ContinuousOccupation};
    List_NonExistLordGrp = {Label_LordGuildNothing};
    SL_CastleMaster->SetText(GetText("SiegeUI_CastleMaster"));
    SL_Superintend->SetText(GetText("SiegeUI_Superintend"));
    SL_Exchange_Tax->SetText(GetText("SiegeUI_Exchange_Tax"));
    SL_Accumulation_Tax->SetText(GetText("SiegeUI_Accumulation_Tax"));
    SL_Win_Buff->SetText(GetText("SiegeUI_Win_Buff"));
    SL_ContinuousOccupation->SetText(GetText("SiegeUI_ContinuousOccupation"));
    Label_Nothing->SetText(GetText("SiegeUI_NotPeriod"));
    SL_Participation_Guild->SetText(GetText("SiegeUI_Participation_Guild"));
    SL_Proclamation->SetText(GetText("SiegeUI_Proclamation"));
    SL_Enter->SetText(GetText("SiegeUI_Enter"));
    Label_LordGuildNothing->SetText(GetText("SiegeUI_LordGuildNothing"));
    VOSK_HANDLE(S2C_Siege_Entry_JoinRequest);
    VOSK_HANDLE(S2C_Siege_Entry_List);
}

// Both buttons start hidden because the phase decides which of them may be pressed;
// SiegeTimeSetting turns them on later.
void SiegePageUI::StartPage() {
    CastleTextSetting();
    Btn_SiegeEntrance->SetActive(false);
    Btn_AssultDeclare->SetActive(false);
    Label_SiegeTimerEmphasize->SetActive(false);
}

// The table's Name is shown as it stands, while ToolTip holds a text key and goes through GetText.
// Without a table row both labels are hidden, so the texts of the former castle do not linger.
void SiegePageUI::CastleTextSetting() {
    const SiegeTableData* castle = SiegeTable::GetDatasByGrpID(sClickCastleTID);
    Label_CastleName->SetActive(castle != nullptr);
    Label_CastleInfo->SetActive(castle != nullptr);
    if (!castle) return;
    Label_CastleName->SetText(castle->Name);
    Label_CastleInfo->SetText(GetText(castle->ToolTip));
}

// Opening the page goes back to castle 1, whatever was selected before. The id is set first
// because the text, countdown, request and highlight steps read it. The rows must exist before the
// countdown and the highlight are applied to them, and the layout comes last, when the rows have
// their content. The guild list is only requested here and arrives later.
void SiegePageUI::Show() {
    sClickCastleTID = 1;
    SetActive(true);
    OptiCastleList();
    CastleTextSetting();
    LeftCastleCreate();
    LeftCastleListTimeSetting();
    CenterCastleManageSetting();
    Send_C2S_Siege_Entry_Guild_List();
    SiegeTimeSetting();
    DeclareBtnSetting();
    ResetFx();
    ScrollView_CastleList->ResetPosition();
    Table_CastleList->Reposition();
}

void SiegePageUI::Hide() { SetActive(false); }

void SiegePageUI::OptiCastleList() { List_CastleSlot.Resize(0); }

// Pairs table rows with server records by position, not by id, so both must be in the same order.
// Rows with ID -1 are skipped without using up a record. With castles 1, 2, 3 in the table and two
// records, castles 1 and 2 get a row and the loop stops before 3. Without records the list is left
// empty.
void SiegePageUI::LeftCastleCreate() {
    List_CastleSlot.Resize(0);
    const std::vector<SiegeInfo>& castles = Window().List_SiegeInfo;
    if (castles.empty()) return;
    // A castle shows only with both its row and its record.
    size_t k = 0;
    for (const SiegeTableData& row : SiegeTable::TableList()) {
        if (row.ID == -1) continue;
        if (k == castles.size()) break;
        // The index given is k + 1 because a tap sends it back as the castle id; this holds as
        // long as ids run 1, 2, 3 in table order.
        List_CastleSlot.Add().SetSlotData(&row, castles[k], static_cast<int>(k + 1));
        ++k;
    }
    ScrollView_CastleList->ResetPosition();
    Table_CastleList->Reposition();
}

void SiegePageUI::LeftCastleListSetting() {
    LeftCastleCreate();
    LeftCastleListTimeSetting();
}

// Row i stands for castle i + 1, so selected id 2 lights the row at index 1 and turns the others
// off. It works on the rows that exist, so it has to run after the list is built.
void SiegePageUI::ResetFx() {
    for (size_t i = 0; i < List_CastleSlot.size(); ++i) {
        List_CastleSlot[i].SetFx(sClickCastleTID == static_cast<int>(i + 1));
    }
}

// Updates only the selected castle's row; the others keep the time they were filled with. An empty
// list is built first, so this can be called before the rows exist.
void SiegePageUI::LeftCastleListTimeSetting() {
    if (List_CastleSlot.empty()) LeftCastleCreate();
    const SiegeInfo* castle = Window().SelectedSiegeInfo();
    if (!castle) return;
    // Id 1 is row 0. An id below 1 becomes a huge unsigned number here and fails the bounds check
    // that follows.
    const size_t row = static_cast<size_t>(sClickCastleTID - 1);
    if (row >= List_CastleSlot.size()) return;
    const int64_t start = castle->_siegeStartTimeSeconds, end = castle->_siegeEndTimeSeconds;
    // A siege counts as running once its start has gone negative while its end is still ahead.
    // Start -1 with end 600 counts down 600 under the end caption; start 7200 with end -1 counts
    // down 7200 under the day-count caption.
    const bool isRunning = start < 0 && end > 0;
    List_CastleSlot[row].SetTime(GetText(isRunning ? "SiegeUI_TimeTag_End" : "SiegeUI_DayCount"),
                                 GetText("SiegeUI_TimeTag_Defense02", SiegeTime(isRunning ? end : start)));
}

// The choice between the two groups depends on whether a castle record exists, not on whether its
// guild name is filled. Without a record the tax values are emptied too, as they belong to neither
// group.
void SiegePageUI::CenterCastleManageSetting() {
    const SiegeInfo* castle = Window().SelectedSiegeInfo();
    ShowAll(List_ExistLordGrp, castle != nullptr);
    ShowAll(List_NonExistLordGrp, castle == nullptr);
    if (!castle) {
        Label_CastleManageTariffValue->SetText("");
        Label_CastleManageCollectTaxValue->SetText("");
        return;
    }
    GuildUI::SetGuildEmblem(castle->_guildMark, *Sprite_LordGuildBg, *Sprite_LordGuildMark);
    Label_LordGuildName->SetText(castle->_guildName);
    Label_LordGuildMasterNickName->SetText(castle->_guildMasterNickname);
    // D2 pads the count to two digits, so 3 consecutive wins read as 03 before the rounds text.
    Label_ContinuousOccupationValue->SetText(Format("{0:D2}", castle->_cwc) + GetText("SiegeUI_Rounds"));
    Label_CastleManageTariffValue->SetText(TaxText(*castle));
    Label_CastleManageCollectTaxValue->SetText(FormatAmount(castle->_curTax));
}

void SiegePageUI::SiegeTimeSetting() {
    SiegeUI& window = Window();
    const SiegeInfo* castle = window.SelectedSiegeInfo();
    const SiegeTableData* row = window.SelectedCastleRow();
    if (!castle || !row) {
        // Without the castle there is no phase to tell, and nothing to press.
        Btn_SiegeEntrance->SetActive(false);
        Btn_AssultDeclare->SetActive(false);
        Label_SiegeTimer->SetText("");
        Label_SiegeTimerEmphasize->SetText("");
        Label_Nothing->SetActive(false);
        return;
    }
    const int64_t playerGuild = SiegeUI::GuildRecordUID();
    const bool isLord = IsLordGuild(playerGuild, *castle);
    const int64_t start = castle->_siegeStartTimeSeconds, end = castle->_siegeEndTimeSeconds;
    // Sets both buttons and the timer text together, so that a phase change cannot leave a button
    // from the phase before.
    const auto show = [&](bool isEntrance, bool isDeclare, const std::string& text) {
        Btn_SiegeEntrance->SetActive(isEntrance);
        Btn_AssultDeclare->SetActive(isDeclare);
        Label_SiegeTimer->SetText(text);
        Label_SiegeTimerEmphasize->SetText("");
    };
    switch (window.eSiegePhase) {
        case SiegePhase::PrevDeclare:
            // Counts down to the opening of the declaration window, which lies DeclareSeconds
            // before the start. With 10000 seconds to the start and a window of 3600, the text
            // shows 6400.
            show(false, false,
                 GetText(isLord ? "SiegeUI_TimeTag_Defense03" : "SiegeUI_TimeTag_Ready",
                         PhaseTime(start - DeclareSeconds(*row))));
            break;
        case SiegePhase::DefenceEnterAndDeclar:
            // The lord guild may enter and everyone else may declare, so exactly one button shows.
            // Players without a guild see the declare button too; OnClick_SiegeDeclare turns them
            // away.
            show(isLord, !isLord,
                 GetText(isLord ? "SiegeUI_TimeTag_Defense" : "SiegeUI_TimeTag_Declar", PhaseTime(start)));
            break;
        case SiegePhase::OffensiveEnterAndCombat:
            // Any player with a guild gets the entrance, whether or not that guild has declared;
            // that is not looked up here. A player without one sees just the time left.
            show(isLord || IsGuildUID(playerGuild), false, GetText("SiegeUI_TimeTag_End") + " " + PhaseTime(end));
            break;
        case SiegePhase::None:
            show(false, false,
                 GetText("SiegeUI_TimeTag_NextTime01") + " " + GetText("SiegeUI_TimeTag_NextTime02", PhaseTime(start)));
            break;
        default:
            // Any other phase leaves the buttons, texts and Label_Nothing as they were.
            return;
    }
    Label_Nothing->SetActive(window.eSiegePhase == SiegePhase::None);
}

// Fills in the price only. Whether the declare button shows is decided in SiegeTimeSetting.
void SiegePageUI::DeclareBtnSetting() {
    const SiegeTableData* castle = Window().SelectedCastleRow();
    Label_DeclareCost->SetText(castle ? FormatAmount(castle->DeclarCost_GuildPoint) : "");
}

void SiegePageUI::ResetGuildList() { _entryRows.Resize(0); }

void SiegePageUI::Send_C2S_Siege_Entry_Guild_List() {
    Network::Request(PacketHelper::C2S_Siege_Entry_List_Send, sClickCastleTID);
}

// A tap on the castle already selected does nothing, not even a new request. The id is stored
// before the redraw and the request, since both use it.
void SiegePageUI::SelectCastle(int castleTID) {
    if (castleTID == sClickCastleTID || castleTID < 1) return;
    sClickCastleTID = castleTID;
    ShowSelectedCastle();
    RightAttendListSetting();
}

// The phase is redrawn through the window because eSiegePhase is kept there. Calling
// SiegeTimeSetting directly would draw the new castle with whatever phase the window last held.
void SiegePageUI::ShowSelectedCastle() {
    ResetFx();
    CastleTextSetting();
    CenterCastleManageSetting();
    DeclareBtnSetting();
    Window().RedrawPhase();
}

// Only the lack of a guild is caught before sending. Rank, guild points, level, time and the entry
// limit come back as result codes in the reply.
void SiegePageUI::OnClick_SiegeDeclare() {
    if (!IsGuildUID(SiegeUI::GuildRecordUID())) return Toast("Msg_SiegeUI_Declar_NotParticipationGuild");
    Network::Request(PacketHelper::C2S_Siege_Entry_JoinRequest_Send, sClickCastleTID);
}

void SiegePageUI::OnCliCk_SiegeEntrance() { Window().popupsiegeteleportmap->Show(); }

void SiegePageUI::OnClick_DetailTax() { Window().popupsiegedtaxhistory->Show(); }

void SiegePageUI::OnClick_DetailContinuousBuff() { Window().SelectTab(SiegeUI::TabType::tariffAndBuff); }

// Rebuilds the rows from nothing, so calling it again with the same list adds no duplicates. The
// count text sets the number of entries against the castle's maximum, for example 3 and 10.
void SiegePageUI::ShowEntries(const SiegeTableData& castle, const std::vector<SiegeEntryGuildInfo>& entries) {
    _entryRows.Resize(0);
    for (const SiegeEntryGuildInfo& entry : entries) _entryRows.Add().SetSlotData(entry, ScrollView_GuildList.Get());
    Label_AttendSiegeGuildCnt->SetText(
        GetText("SiegeUI_Guild_Count", static_cast<int64_t>(entries.size()), castle.GuildCount_Maximum));
    Table_GuildList->Reposition();
    ScrollView_GuildList->ResetPosition();
}

// The new id is stored before the comparison's result is used, so ShowSelectedCastle already works
// with it. With castle 1 shown, a reply for 2 redraws the page for 2 and then lists its guilds,
// while a reply for 1 only renews the list.
void SiegePageUI::Recv_S2C_Siege_Entry_List(int32_t siegeTID,
                                            const std::vector<SiegeEntryGuildInfo>& siegeEntryGuildInfoList) {
    // The reply selects its castle, but only a castle that exists.
    const SiegeTableData* castle = SiegeTable::GetDatasByGrpID(siegeTID);
    if (!castle) return;
    // A list of another castle than the one shown selects it, and the page then shows that castle, as a tap does: a
    // declaration must go to the castle that the page names.
    if (std::exchange(sClickCastleTID, siegeTID) != siegeTID) ShowSelectedCastle();
    ShowEntries(*castle, siegeEntryGuildInfoList);
}

void SiegePageUI::Recv_S2C_Siege_Entry_JoinRequest(uint8_t result, int32_t siegeTID,
                                                   const std::vector<SiegeEntryGuildInfo>& siegeEntryGuildInfoList) {
    const SiegeTableData* castle = SiegeTable::GetDatasByGrpID(siegeTID);
    // An id without a table row ends here, before the result is looked at, because both the guild
    // count and the level message need that row.
    if (!castle) return ToastText("Join Failed, Siege ID Error");
    switch (result) {
        case kSiege_Entry_JoinRequest_Result_Success:
            ShowEntries(*castle, siegeEntryGuildInfoList);
            // The declaration has cost guild points: the top bar asks for them again.
            if (TopInfoUI::Instance) TopInfoUI::Instance->ShowGuildPoint(true);
            Toast("Msg_SiegeUI_Declar_Complete");
            break;
        // Kept apart from the failure table because its message names the castle's minimum guild
        // level.
        case kSiege_Entry_JoinRequest_Result_LowGuildLevel:
            Toast("Msg_SiegeUI_Declar_NotGuildLevel", castle->GuildLevel_Min);
            break;
        default:
            ToastResult(kDeclareFailures, result);
            break;
    }
}

}  // namespace vosk
