/*
 * Shows the player's honour level, the honour a death would cost and the list of levels, and
 * handles the paid reset of the drop penalty. The list is built once at creation from the honour
 * level table. Each `Show` reads the player's current honour, finds its level, fills the labels
 * and marks that level in the list. `myData` keeps the level found, and the reset takes its price
 * from there; a successful reset calls `Show` again.
 */
#include "social/pvp/PVPFameUI.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/text/Format.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/pvp/HonorLevelTable.h"
#include "social/pvp/PVPContentsUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Only failures are listed, because success is handled before the lookup. The second text key is
// spelt differently from its enumerator, so the strings cannot be derived from the names.
constexpr ResultText kResetFailures[] = {
    {kHonor_DropPenaltyReset_Result_CantRestPenaltyZero, "kHonor_DropPenaltyReset_Result_CantRestPenaltyZero"},
    {kHonor_DropPenaltyReset_Result_NotEnoughDia, "kHonor_DropPenaltyReset_Result_NotEnoughDIa"}};

std::string LevelText(const HonorLevelTableData& row) { return Format("{0} {1}", GetText("Lv."), row.Level); }

}  // namespace

void PVPFameGradeSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Grade, Label_Honor, Label_Absor, Label_Penalty, Obj_Select);
}

void PVPFameGradeSlotUI::Set(const HonorLevelTableData& row, ScrollView* scrollView) {
    ID = row.ID;
    Label_Grade->SetText(LevelText(row));
    // The list shows the lower end of the range, the honour at which the level begins.
    Label_Honor->SetText(FormatAmount(row.Honor_Min));
    Label_Absor->SetText(Format("{0}%", row.HonorAbsorptionRate));
    Label_Penalty->SetText(Format("{0}%", row.DefaultDropRate));
    // Points the row's drag handlers at the list, so that a drag begun on a row scrolls it.
    for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
}

void PVPFameGradeSlotUI::Selected(int32_t id) { Obj_Select->SetActive(id == ID); }

void PVPFameUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_MyHonorGrade, Label_MyNowHonor, Label_MyDropHonor, Label_MyAbsorHonor, SL_BtnReset, _scrollView,
                _table_Grades, Res_HonorGradeSlotUI);
    VOSK_METHODS(OnClickFameReset);
}

void PVPFameUI::OnCreate() {
    SetActive(false);
    _slotList.Bind(Res_HonorGradeSlotUI, _table_Grades->Object());
    for (const HonorLevelTableData& row : HonorLevelTable::TableList()) _slotList.Add().Set(row, _scrollView);
    // The rows must be in place before they are laid out and the scroll position is reset.
    _table_Grades->Reposition();
    _scrollView->ResetPosition();
}

void PVPFameUI::OnStart() { VOSK_HANDLE(S2C_Honor_DropPenaltyReset); }

int64_t PVPFameUI::DropEstimate(int32_t honor, int32_t dropRate, int32_t penaltyRate) {
    // The penalty gives way, not the level's rate: 70 and 50 become 70 and 30.
    if (dropRate + penaltyRate > 100) penaltyRate = 100 - dropRate;
    // The product may pass the range of 32 bits; the share is taken in single precision.
    const int64_t product = int64_t{honor} * (int64_t{dropRate} + penaltyRate);
    // Honour 1001 at 10 percent gives the product 10010, then 100.1, then 101. Single precision
    // holds whole numbers exactly only up to 16,777,216, so a change to double could alter the
    // result for larger products.
    return SaturatingCast<int64_t>(std::ceil(static_cast<float>(product) / 100.0f));
}

void PVPFameUI::Show() {
    SetActive(true);
    const MyCharacterInfo& me = *MyCharacterInfo::Instance;
    const int32_t honor = me.HonorPoint;
    // Null when no range covers the honour. The labels and marks then keep what they showed, and
    // the reset button does nothing.
    myData = HonorLevelTable::GetHonorLevelFromExp(honor);
    if (myData) {
        const int32_t dropRate = myData->DefaultDropRate;
        // The same limit as in `DropEstimate`, applied here too so that the percentages printed
        // beside the amount are the ones it was worked out from.
        const int32_t penaltyRate = std::min(me.HonorDropPenaltyRate, 100 - dropRate);
        Label_MyHonorGrade->SetText(LevelText(*myData));
        Label_MyNowHonor->SetText(FormatAmount(honor));
        Label_MyDropHonor->SetText(
            Format("{0}({1}%+{2}%)", FormatAmount(DropEstimate(honor, dropRate, penaltyRate)), dropRate, penaltyRate));
        Label_MyAbsorHonor->SetText(Format("{0}%", myData->HonorAbsorptionRate));
        // Each row compares the id with its own, so the mark of an earlier level goes out in the
        // same pass.
        for (const Ref<PVPFameGradeSlotUI>& slot : _slotList) slot->Selected(myData->ID);
    }
    if (PVPContentsUI::Instance) {
        PVPContentsUI& window = *PVPContentsUI::Instance;
        // The history dot goes out only if the history has been shown, while the honour dot goes
        // out at once because this panel shows the honour.
        if (window.IsView_PVPHistory) window.HideRedDot(PVPContentsUI::PVPRedDotType::History);
        window.HideRedDot(PVPContentsUI::PVPRedDotType::Honor);
    }
}

void PVPFameUI::OnClickFameReset() {
    if (!myData) return;
    // The server checks the payment.
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kPayment,
         .title = GetText("SL_BtnHonorReset"),
         .text = GetText("kHonor_DropPenaltyReset_Check"),
         .payment = {myData->Reset_CostItemTID, myData->Reset_CostItemCount},
         .confirm = [] { Network::Request(PacketHelper::C2S_Honor_DropPenaltyReset_Send); }});
}

void PVPFameUI::Recv_S2C_Honor_DropPenaltyReset(uint8_t result) {
    if (result != kHonor_DropPenaltyReset_Result_Success) {
        ToastResult(kResetFailures, result);
        return;
    }
    Toast("kHonor_DropPenaltyReset_Result_Success");
    // Must come before `Show`, which reads the penalty from here for the new estimate.
    MyCharacterInfo::Instance->HonorDropPenaltyRate = 0;
    Show();
}

}  // namespace vosk
