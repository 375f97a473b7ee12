/*
 * Draws one honour row through the drawing steps inherited from RankRowUI and adds the honour
 * points. SetSlot also looks up the buff of the rank and keeps it, and OnClick_BuffIcon later
 * opens the tooltip from what was kept.
 */
#include "social/ranking/PVPFameRankingSlotUI.h"

#include "engine/text/Format.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/ranking/RankingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"

namespace vosk {

void PVPFameRankingSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Honor);
    VOSK_METHODS(OnClick_BuffIcon);
}

void PVPFameRankingSlotUI::SetSlot(const HonorRankInfo& info, ScrollView* scrollView, bool isAllRanking, Type type) {
    _rankInfo = info;
    _type = type;
    ShowRank(info._rank);
    ShowChange(info._rank, info._prevRank, GetText("SL_NewFluctuate"));
    ShowClass(info._chrTID);
    ShowNames(info._nickname, info._guildUID, info._guildMark, info._guildName);
    Label_Honor->SetText(FormatAmount(info._honorPoint));
    // Both pointers are written at each call and at most one is non-null, so a refilled row cannot
    // keep the buff of its former entry.
    _rankBuffData = isAllRanking && type == Type::PVP_RANKUI ? RankBuffTable::GetData(info._rank) : nullptr;
    _honorBuffData = isAllRanking && type == Type::PVP_FAMEUI ? HonorRankBuffTable::GetData(info._rank) : nullptr;
    // The cast gives both branches the base type; pointers to two sibling structs have no common
    // type of their own.
    ShowBuffIcon(_rankBuffData ? static_cast<const RankBuffData*>(_rankBuffData) : _honorBuffData, isAllRanking);
    BindScrollView(scrollView);
}

void PVPFameRankingSlotUI::OnClick_BuffIcon() {
    const RankBuffData* buff =
        _type == Type::PVP_FAMEUI ? static_cast<const RankBuffData*>(_honorBuffData) : _rankBuffData;
    if (!buff) return;
    // The row serves two windows, so the tooltip opens in the active one; the ranking window wins
    // if both are active.
    if (RankingUI::Instance && RankingUI::Instance->IsActiveInHierarchy()) {
        RankingUI::Instance->ShowBuffTooltip(buff->BuffID);
    } else if (PVPContentsUI::Instance && PVPContentsUI::Instance->IsActiveInHierarchy()) {
        PVPContentsUI::Instance->ShowBuffTooltip(buff->BuffID);
    }
}

}  // namespace vosk
