/*
 * Shows the tax and buff tab for the selected castle. The lord guild sees the collected tax, the
 * rate toggles and its current win buff, other players see placeholders, and the list of buff
 * steps is the same for both. Show collects the widget groups and builds the step rows, Hide drops
 * them again, and the time left for a rate change can be redrawn in between. A rate change goes
 * out as a request, and a successful reply is written into the SiegeUI window's castle records,
 * which Show reads.
 */
#include "guild/siege/SiegeTaxBuffPageUI.h"

#include "combat/buffs/BuffTable.h"
#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/buffs/GuildBuffLines.h"
#include "guild/siege/SiegeTables.h"
#include "guild/siege/SiegeUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/GuildContentMessages.h"

namespace vosk {
namespace {

constexpr std::string_view kStepLead = "* ";

// Success is missing because the reply handler deals with it before this table is consulted.
constexpr ResultText kTaxChangeRefusals[] = {
    {kSiege_ChangeExchangeTaxRate_Result_SiegeProgress, "Msg_SiegeUI_Tax_RateSetting_SiegeProgress"},
    {kSiege_ChangeExchangeTaxRate_Result_NotSiegeOwner, "Msg_SiegeUI_Tax_RateSetting_Failed"},
    {kSiege_ChangeExchangeTaxRate_Result_ChangeCountOver, "Msg_SiegeUI_Tax_RateSetting_ChangeCountOver"},
    {kSiege_ChangeExchangeTaxRate_Result_TimeOver, "Msg_SiegeUI_Tax_RateSetting_OverTime"},
};

// Accepts null, so the result of StepOf can be passed on unchecked. Null comes back for a missing
// step, row or buff, and Show then draws a blank icon and text.
const BuffTableData* BuffOfStep(const SiegeBuffTableData* step) {
    const SiegeBuffTableData* row = step ? SiegeBuffTable::GetDatasByGrpID(step->ID) : nullptr;
    return row ? BuffTable::GetDataFromID(row->BuffTID) : nullptr;
}

}  // namespace

void SiegeBuffInfoSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Icon, Label_Step, Label_Name, Label_Description);
}

// Keeps a pointer to the table row, which therefore has to outlive this slot. A step whose buff is
// not found still shows its number, with the icon, name and description empty.
void SiegeBuffInfoSlotUI::SetData(const SiegeBuffTableData& data) {
    _tableData = &data;
    const BuffTableData* buff = BuffTable::GetDataFromID(data.BuffTID);
    Sprite_Icon->SetSpriteName(buff ? std::string_view(buff->BuffIcon) : "");
    Label_Step->SetText(std::to_string(data.ID));
    Label_Name->SetText(buff ? std::string_view(buff->Name) : "");
    Label_Description->SetText(buff ? GuildBuffLines(*buff, kStepLead) : "");
}

void SiegeTaxBuffPageUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_TaxRate, Label_CollectedTaxValue, Label_TaxChangeTime_upper, Label_TaxChangeTime,
                Label_ContinuousOccupation, Label_BuffInfo, Label_Nothing, Label_ExchangeTaxRateNothing,
                Label_TaxAlertTip, Sprite_BuffIcon, Btn_ChangeTaxRate, Btn_Distribution, Table_BuffSlot,
                ScrollView_BuffSlot, Obj_SiegeBuffSlot);
    VOSK_METHODS(OnClick_ChangeExchangeTaxRate);
}

void SiegeTaxBuffPageUI::OnCreate() {
    Instance = *this;
    VOSK_HANDLE(S2C_Siege_ChangeExchangeTaxRate);
    // The distribution has no request of its own.
    Btn_Distribution->SetActive(false);
}

bool SiegeTaxBuffPageUI::CheckOccupationGuild() {
    const SiegeInfo* castle = SiegeUI::SelectedCastle();
    return castle && IsLordGuild(SiegeUI::GuildRecordUID(), *castle);
}

// Both ends of a range count as inside. With ranges 1 to 2 and 3 to 5, a count of 3 gives the
// second row and 0 gives null. The loop does not stop at a match, so where ranges overlap the last
// row in table order wins.
const SiegeBuffTableData* SiegeTaxBuffPageUI::StepOf(int32_t cwc) {
    const SiegeBuffTableData* found = nullptr;
    for (const SiegeBuffTableData& row : SiegeBuffTable::TableList()) {
        if (row.ContinuityWinCount_Start <= cwc && cwc <= row.ContinuityWinCount_End) found = &row;
    }
    return found;
}

void SiegeTaxBuffPageUI::Show() {
    SetActive(true);
    // Filled anew on each call, because Hide empties both groups.
    List_CastellanGrp = {Label_BuffInfo->Object(),      Label_ContinuousOccupation->Object(),
                         Sprite_BuffIcon->Object(),     Label_TaxChangeTime_upper->Object(),
                         Label_TaxChangeTime->Object(), Label_TaxAlertTip->Object()};
    for (const Ref<Toggle>& toggle : Toggle_TaxRate) List_CastellanGrp.emplace_back(toggle->Object());
    // The confirm button goes with the rates.
    List_CastellanGrp.emplace_back(Btn_ChangeTaxRate->Object());
    List_NoneCastellanGrp = {Label_Nothing->Object(), Label_ExchangeTaxRateNothing->Object()};

    const SiegeInfo* castle = SiegeUI::SelectedCastle();
    // Without a castle neither group is switched and no step rows are built.
    if (!castle) return;
    const bool isLord = CheckOccupationGuild();
    for (const Ref<SceneObject>& part : List_CastellanGrp) part->SetActive(isLord);
    for (const Ref<SceneObject>& part : List_NoneCastellanGrp) part->SetActive(!isLord);
    if (isLord) {
        Label_CollectedTaxValue->SetText(FormatNumber(castle->_curTax, "#,##0"));
        const SiegeBuffTableData* step = StepOf(castle->_cwc);
        const BuffTableData* buff = BuffOfStep(step);
        Sprite_BuffIcon->SetSpriteName(buff ? std::string_view(buff->BuffIcon) : "");
        // A win count outside every range is shown as step 0. The number is the step's ID, not the
        // count of wins.
        Label_ContinuousOccupation->SetText(step ? GetText("SiegeUI_Continuous", FormatNumber(step->ID, "##0"))
                                                 : GetText("SiegeUI_Continuous", 0));
        Label_BuffInfo->SetText(buff ? GuildBuffLines(*buff, kStepLead) : "");
        // A stored rate of 0 selects the first toggle, as rate 1 does. Toggle i stands for rate i
        // + 1, so rate 3 turns on the toggle at index 2 and the others off.
        const int rate = castle->_exchangeTax == 0 ? 1 : castle->_exchangeTax;
        for (size_t i = 0; i < Toggle_TaxRate.size(); ++i) Toggle_TaxRate[i]->SetValue(static_cast<int>(i) + 1 == rate);
        // Has to follow the group switch above: that turns both time labels on, and this may hide
        // them again.
        DrawTaxChangeTime(castle->_changeTaxEndTimeSeconds);
    } else {
        Label_CollectedTaxValue->SetText("-");
    }
    // Rows left from an earlier Show are reused, so showing the page twice without Hide does not
    // double the list.
    if (_buffRows.empty()) {
        for (const SiegeBuffTableData& row : SiegeBuffTable::TableList()) {
            SiegeBuffInfoSlotUI& slot = Instantiate(Obj_SiegeBuffSlot, &Table_BuffSlot->Object());
            slot.SetActive(true);
            slot.SetData(row);
            _buffRows.push_back(slot);
        }
    }
    ScrollView_BuffSlot->ResetPosition();
    Table_BuffSlot->Reposition();
}

// The rows go before the table is laid out again, so that it is arranged without them.
void SiegeTaxBuffPageUI::Hide() {
    SetActive(false);
    List_CastellanGrp.clear();
    List_NoneCastellanGrp.clear();
    ClearBuffRows();
    Table_BuffSlot->Reposition();
    ScrollView_BuffSlot->ResetPosition();
}

// The exchange empties _buffRows before the first row is destroyed, so the member never refers to
// destroyed rows.
void SiegeTaxBuffPageUI::ClearBuffRows() {
    for (const Ref<SiegeBuffInfoSlotUI>& row : std::exchange(_buffRows, {})) row->Object().DestroyNow();
}

void SiegeTaxBuffPageUI::SiegeTimeSetting(int64_t Time) { DrawTaxChangeTime(Time); }

// Only members of the lord guild see the change window, however their guild's record reads.
void SiegeTaxBuffPageUI::DrawTaxChangeTime(int64_t seconds) {
    // Membership is judged by IdentityGuildUID, whereas CheckOccupationGuild uses GuildRecordUID.
    // The two can disagree, so the time labels may be hidden while the rest of the lord's group
    // shows.
    const SiegeInfo* castle = SiegeUI::SelectedCastle();
    if (!castle || !IsLordGuild(SiegeUI::IdentityGuildUID(), *castle)) {
        Label_TaxChangeTime_upper->SetActive(false);
        Label_TaxChangeTime->SetActive(false);
        Label_TaxChangeTime_upper->SetText("");
        return;
    }
    Label_TaxChangeTime_upper->SetActive(true);
    // Negative seconds mean that the change window has passed: the caption says so and the
    // countdown is hidden. Zero still counts as open and is drawn as a time.
    if (seconds < 0) {
        Label_TaxChangeTime->SetActive(false);
        Label_TaxChangeTime_upper->SetTextKey("SiegeUI_Tax_RateSetting_CurrentRound_OverTime");
        return;
    }
    Label_TaxChangeTime->SetActive(true);
    Label_TaxChangeTime->SetText(SystemUtil::TimeStringParse(static_cast<double>(seconds)));
    Label_TaxChangeTime_upper->SetTextKey("SiegeUI_TaxChange_Time");
}

// Returns the toggle's index, not the rate; the caller adds 1. With the third toggle on, this
// gives 2 and the request carries 3. With none on it gives 0, which is sent as rate 1.
uint8_t SiegeTaxBuffPageUI::FindTaxRate() const {
    for (size_t i = 0; i < Toggle_TaxRate.size(); ++i) {
        if (Toggle_TaxRate[i]->Value()) return static_cast<uint8_t>(i);
    }
    return 0;
}

// The grade, the lord and the time are the server's to check.
void SiegeTaxBuffPageUI::OnClick_ChangeExchangeTaxRate() {
    const SiegeInfo* castle = SiegeUI::SelectedCastle();
    if (!castle) return;
    Network::Request(PacketHelper::C2S_Siege_ChangeExchangeTaxRate_Send, castle->_tid,
                     static_cast<uint8_t>(FindTaxRate() + 1));
}

// Success updates each record with this id in the window's list, so the next Show selects the new
// rate. The toggles themselves are not redrawn here. If the window is gone, the message still
// appears.
void SiegeTaxBuffPageUI::Recv_S2C_Siege_ChangeExchangeTaxRate(uint8_t result, int32_t siegeTID, uint8_t changeTaxRate) {
    if (result != kSiege_ChangeExchangeTaxRate_Result_Success) {
        ToastResult(kTaxChangeRefusals, result);
        return;
    }
    if (SiegeUI::Instance) {
        for (SiegeInfo& castle : SiegeUI::Instance->List_SiegeInfo) {
            if (castle._tid == siegeTID) castle._exchangeTax = changeTaxRate;
        }
    }
    Toast("Msg_SiegeUI_Tax_RateSetting_Succeed", static_cast<int>(changeTaxRate));
}

}  // namespace vosk
